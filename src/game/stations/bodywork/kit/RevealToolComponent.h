#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/kit/RevealToolHint.h"
#include "game/stations/bodywork/kit/RevealToolPart.h"
#include "game/stations/bodywork/kit/RevealToolPolicy.h"
#include "game/stations/bodywork/kit/RevealToolPulse.h"

namespace engine {
class Engine;
}

namespace game {

class AudioSystemProvider;

// Builds one dropped mask under `parent` and gives it; the object is the mask.
using RevealMaskTemplate = std::function<engine::SpriteMask&(engine::Engine&, engine::Transform& parent)>;

// The step component of a reveal tool (the spray can, the grinder) and its task:
// - ShowTool: the tool flies to _toolAppearPosition (in-out sine), the first-time voice and the highlight play,
//   it squashes and springs back, then it is unlocked and its idle pulse and hint paw start;
// - while it is dragged the loop sound plays, a mask drops at MaskPoint() every maskCreationRate seconds (at most
//   one a frame) and the targets it touches count; a release flies it back to its place, where the pulse and the
//   paw start again;
// - once the touched share reaches _completionThreshold the completion runs inside that touch: the loop stops,
//   the tool is locked and flies to _toolHidePosition, the masks dropped so far vanish 0.5 s later, and the step
//   ends.
// The share is a single-precision sum of 1 / TargetCount() per target. The policy holds what differs between the
// tools' tasks; the derived class holds their parts and targets.
class RevealToolComponent : public AbstractModuleComponent {
public:
    // Scene values
    RevealMaskTemplate _maskPrefab;
    engine::WeakRef<engine::ParticleSystem> _highlightParticle;
    engine::WeakRef<engine::Transform> _toolAppearPosition;
    engine::WeakRef<engine::Transform> _toolHidePosition;
    // Every move of the tool.
    float _toolAppearDuration = 1;
    // Least time between two dropped masks.
    float maskCreationRate = 0.03f;
    float _completionThreshold = 0.95f;

    // Run once at the next drag start, then forgotten.
    std::function<void()> FirstDragAction;

    void Initialize(AbstractModuleModel* module) override;
    // The tool's entrance and its task; the step ends at the threshold.
    void ShowTool();
    void OnFirstDragAction(std::function<void()> action) { FirstDragAction = std::move(action); }
    // Back to a fresh task: the share, the drag state, the tool's events, its parts and its targets; a flight under
    // way stops, the loop sound of a held tool stops and the dropped masks go. The tool keeps its place and its
    // lock.
    void Clear() override;
    void Update() override;

    float Progress() const { return _progress; }
    bool Dragging() const { return _derustToolOnDrag; }
    // Every mask dropped and not yet handed to the completion's delayed destroy.
    const std::vector<engine::WeakRef<engine::GameObject>>& Masks() const { return _masks; }

protected:
    explicit RevealToolComponent(const RevealToolPolicy& policy) : _policy(policy) {}

    // Takes the tool's parts from its initialised registry.
    virtual void FetchParts(SubModuleProvider& parts) = 0;
    // The parts, or null. Valid within the current call.
    virtual RevealToolPart* Tool() const = 0;
    virtual RevealToolPulse* Pulse() const = 0;
    virtual RevealToolHint* Hint() const = 0;
    // The targets' trigger: subscribe its reports (ShowTool), drop them (Clear), let it report or not (drag start
    // and end), and stop it at the completion.
    virtual void HookTargets() = 0;
    virtual void UnhookTargets() = 0;
    virtual void SetTargetsActive(bool active) = 0;
    virtual void StopTargets() = 0;
    // How many targets the car lists; each touched one adds 1 / TargetCount().
    virtual int TargetCount() const = 0;
    // Where a mask drops (world), and its look.
    virtual engine::Vec3 MaskPoint() const = 0;
    virtual void DressMask(engine::SpriteMask& /*mask*/) {}

    // A target touched: the share grows, and at the threshold the completion ends the step inside this call.
    void CountTouch();
    // The completion; `endStep` ends the step with it.
    void Completion(bool endStep);

    EntityBaseModel* Car() const { return _entity.Get(); }

private:
    void Arrived();
    void Ready();
    void PlayVoice();
    void DragStart();
    void DragEnd();
    void DropMask();
    void StopLoop();
    void DropMasks(float delay);

    RevealToolPolicy _policy;
    engine::WeakRef<EntityBaseModel> _entity;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    std::vector<VoiceKey> _voices;
    std::vector<engine::WeakRef<engine::GameObject>> _masks;
    float _progress = 0;
    // The entrance, or the flight back after a release.
    engine::Sequence _toolMoveSequence;
    // The tool is dragged (the same flag for every reveal tool).
    bool _derustToolOnDrag = false;
    // Since the last dropped mask.
    float _counter = 0;
    // The completion has run (guarded tools only).
    bool _cleared = false;
};

}  // namespace game
