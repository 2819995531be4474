#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Camera.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The draggable tool of a reveal task (the spray can, the grinder): the part on the tool's touch collider. IsUsed
// locks it: every pointer event is ignored while it is set. A press raises OnDragStart and shows the tool working;
// the tool then follows the finger, keeping where it was grabbed at first and sliding, over 1 / _fingerAttachSpeed
// seconds, until _fingerAttachPoint sits Lift() below the finger; a release shows it at rest and raises OnDragEnd.
// A release while locked is ignored entirely, so OnDrag keeps its value.
class RevealToolPart : public AbstractSubModuleComponent {
public:
    // Scene values
    // A child of the tool: the point that ends up under the finger.
    engine::WeakRef<engine::Transform> _fingerAttachPoint;
    // Units of the slide's parameter per second.
    float _fingerAttachSpeed = 3;

    // From an accepted press until its release.
    bool OnDrag = false;
    engine::Event<> OnDragEnd;
    engine::Event<> OnDragStart;

    // Locks (true) or unlocks the tool.
    virtual void SetUsedState(bool used) { IsUsed = used; }
    // The slide starts afresh; the tool shows at rest.
    void Clear() override;

    void Awake() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    // How far above the attach point the finger holds the tool.
    virtual engine::Vec3 Lift() const { return {}; }
    // The tool's working look (at a press) or its rest look (at a release and in Clear).
    virtual void ShowWorking(bool working) = 0;
    // An accepted release: the rest look, OnDragEnd, then OnDrag cleared.
    virtual void Release();

private:
    engine::Vec3 PointerWorld(const engine::PointerEvent& event) const;

    // The main camera, taken when the part awakes.
    engine::WeakRef<engine::Camera> _camera;
    engine::Vec3 _offset;
    float _counter = 0;
};

}  // namespace game
