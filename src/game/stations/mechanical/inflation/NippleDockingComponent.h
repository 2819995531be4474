#pragma once

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

class AudioSystemProvider;
class EHoseInflatingDragComponent;
class EInflantingWheelComponent;
class EPumpCatModel;
class ESelectChangeModel;

// The wheel-inflation station's docking-and-pump step. A second after it starts, the dimmer fades in and the
// close-up window grows open with its mask on; the hose slides in and waits for the child to drop it on the valve
// (a wrong drop sends it back, with an error voice). Docked, the view with the cat slides in while the window moves
// away, and the pump goes live: each tap on the cat inflates the wheel a stage and straightens the car. 1.5 s after
// the cat's end animation began, the dimmer fades out, the view slides away and the step ends.
//
// The start callback the station gives (the tutorial's SetTutor) is called twice: when the hose has slid in and
// when the window has gone after the docking. OnComplete is raised when the hose is docked and when the pump ends.
class NippleDockingComponent : public AbstractModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> ParentContainer;

    // A single callback; the tutorial assigns its stop handler.
    std::function<void()> OnComplete;
    // From the step's start until Clear.
    bool Play = false;

    void Initialize(AbstractModuleModel* module) override;
    void SetNippelDocking(ESelectChangeModel* change, std::function<void()> onComplete);
    void SetPulsar();
    void EndPulsar();
    // 0: the hose's first-time voice ("InflatingHose", muffled); any other value: the pump's ("CatPump", not).
    void VoiceBegine(int type);
    // The hose is docked.
    void EndItem();
    // Shows the container, taking the group's object as it when given.
    void SetParentSetting(const EParentElementModel* parentContainer);
    // Hides the container and the station view, and ends the step.
    void CompleteComponentLogic();
    // The step's sequence killed; off; the container and the view hidden; EndItem unhooked from the hose; the
    // parts cleared.
    void Clear() override;

    // The hose the step took; null before the window opened. Valid within the current call.
    EHoseInflatingDragComponent* GetDrag() const;

private:
    template <class T>
    T* Part() const;
    EInflantingWheelComponent* Inflating() const;
    EPumpCatModel* Cat() const;
    void OnWindowOpen();
    void OnHoseReady();
    void OnWindowGone();
    void HookPump(EPumpCatModel& cat);
    void End();
    // `fn` bound to this step: it does nothing once the step is gone.
    std::function<void()> Bound(void (NippleDockingComponent::*fn)());

    engine::WeakRef<EHoseInflatingDragComponent> _drag;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::Sequence _sequence;
    std::function<void()> _onTutor;
    engine::WeakRef<ESelectChangeModel> _selectChange;
};

}  // namespace game
