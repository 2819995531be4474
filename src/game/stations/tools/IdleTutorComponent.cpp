/*
 * Runs the idle hints of a tool station: when the player pauses, it shows how the current stage's
 * tool is used. SetTutorStage selects a stage and arms the component, then Update asks the idle
 * watch on every frame whether to show, stop or wait. TutorPlay runs the stage's own callbacks,
 * which use the helpers below to move a ghost, fade a hint or play an effect, and TutorStop undoes
 * them. _type ties it together, as it picks the stage, its ghost item and the mover's index.
 * Optional parts are looked up at each use and skipped when absent.
 */
#include "game/stations/tools/IdleTutorComponent.h"

#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/stations/tools/SubTutorBgFadeComponent.h"
#include "game/stations/tools/SubTutorEffectComponent.h"
#include "game/stations/tools/SubTutorHintComponent.h"
#include "game/stations/tools/ToolHandle.h"
#include "game/visit/Hose/SubHoseRender.h"

namespace game {

namespace {

// Ghosts stay partly see-through at their strongest, so they do not pass for the real tool.
constexpr float kGhostAlpha = 0.58f;
constexpr float kGhostFade = 0.3f;

}  // namespace

void IdleTutorComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
}

// Gives null for a type outside the stage table, such as -1, so callers test the pointer instead
// of the range.
const TutorStage* IdleTutorComponent::Stage(int type) const {
    return type >= 0 && type < StageCount() ? &_stages[type] : nullptr;
}

AudioSystemProvider* IdleTutorComponent::AudioSystem() const {
    return _audioSystem.Get();
}

// Items share the stage's index but live in their own list, so a valid stage may still have no
// item.
const TutorItemInfo* IdleTutorComponent::CurrentItem() const {
    return _type >= 0 && _type < static_cast<int>(_item.size()) ? &_item[_type] : nullptr;
}

// Wraps a callback that may fire after this component is gone, so lambdas that capture this can be
// handed to tweens and tools. The wrapper itself is never empty, even around an empty function, so
// a receiver cannot use it to tell that no callback was given.
std::function<void()> IdleTutorComponent::Guarded(std::function<void()> fn) {
    return [self = engine::WeakRef<IdleTutorComponent>(this), fn = std::move(fn)] {
        if (self.Get() && fn) fn();
    };
}

// The flag is read here, before the step's tool has arrived and its introduction has stored the flag, so a
// stage's first run on a device hints silently and later runs speak at every showing.
void IdleTutorComponent::SetTutorStage(int type) {
    // Stored first, because SetTutorIndex and the later lookups of stage and item all read it.
    _type = type;
    AbstractModuleModel* module = _module.Get();
    _audioSystem = module ? &ModuleRoot(*module).GetSystem<AudioSystemProvider>() : nullptr;
    SetTutorIndex();
    // Lowers the items of all stages, since the one raised last may belong to the stage before
    // this one.
    LowerAll();
    const TutorStage* stage = Stage(type);
    // Prepare returns the address of a completion slot to be filled below, or null when the stage
    // offers none.
    std::function<void()>* onComplete = stage && stage->Prepare ? stage->Prepare() : nullptr;
    _tutorVoice = stage && !stage->Flag.empty() && Prefs::GetInt(stage->Flag, 0) == 1;
    // Replaces whatever the slot held, so finishing the stage's action ends the tutor without the
    // stage calling it.
    if (onComplete) *onComplete = Guarded([this] { EndTutor(); });
    // Comes last, so Update does nothing until the stage is fully set up.
    Play = true;
}

void IdleTutorComponent::Update() {
    if (!Play) return;
    // The watch only reports a change; the showing itself starts and ends in the two calls here.
    switch (_watch.Tick(_timeBeforeShowing)) {
        case IdleWatch::Step::Stop:
            TutorStop();
            break;
        case IdleWatch::Step::Show:
            TutorPlay();
            break;
        case IdleWatch::Step::Idle:
            break;
    }
}

void IdleTutorComponent::TutorPlay() {
    const TutorStage* stage = Stage(_type);
    // A stage without a Candidates callback counts as having 0, which matters only if it sets
    // NeedsCandidate.
    int count = stage && stage->Candidates ? stage->Candidates() : 0;
    if (!stage || (stage->NeedsCandidate && count == 0)) {
        // Nothing was shown, so the watch is told that this showing is over; otherwise it would go
        // on treating a hint as visible.
        _watch.EndShowing();
        return;
    }
    if (stage->RaiseGhosts) {
        // Raised before the stage's callbacks run, so they find the ghosts already at their
        // showing order and can adjust single ones with RaiseItem.
        if (const TutorItemInfo* item = CurrentItem()) item->Raise();
    }
    if (stage->Tutor) stage->Tutor();
    if (stage->Voice) Voice(*stage->Voice);
    // The value -1 tells Show that there was nothing to pick from, as happens for a stage that can
    // do without candidates.
    int pick = count > 0 ? engine::Random::Range(0, count) : -1;
    if (stage->Show) stage->Show(pick);
}

// Takes down all that a showing may have put up, without checking what the stage really used.
// EndTutor calls it too, whether or not a hint is visible at that moment.
void IdleTutorComponent::TutorStop() {
    if (const TutorItemInfo* item = CurrentItem()) item->Lower();
    _watch.EndShowing();
    const TutorStage* stage = Stage(_type);
    if (stage && stage->Release) stage->Release();
    if (auto* shade = Part<SubTutorBgFadeComponent>()) shade->EndBGFade();
    EndEffect();
    EndHint();
    EndMove();
}

void IdleTutorComponent::EndTutor() {
    TutorStop();
    // Stops the watching until the next SetTutorStage. Resetting the time makes that stage wait
    // from zero rather than inherit the idle time already counted.
    Play = false;
    _watch.ResetTime();
}

// Unlike EndTutor this does not call the stage's Release. It lowers every item, hides the
// container and leaves the parts' own cleanup to the provider.
void IdleTutorComponent::Clear() {
    Play = false;
    _watch.EndShowing();
    _watch.ResetTime();
    LowerAll();
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
}

void IdleTutorComponent::CompleteComponentLogic() {
    // Hidden before the module is told, so whatever the completion starts finds this container
    // already out of the way.
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void IdleTutorComponent::SetParentSetting(const EParentElementModel* parentContainer) {
    // A null argument keeps the container set earlier and merely shows it again.
    if (parentContainer) ParentContainer = parentContainer->ParentObject;
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(true);
}

void IdleTutorComponent::LowerAll() {
    for (const TutorItemInfo& item : _item) item.Lower();
}

// Puts one ghost picture at a chosen height above the item's top order: with OrderItemMax at 40
// and an offset of 2 it is drawn at 42. An index outside the item's list is ignored.
void IdleTutorComponent::RaiseItem(int renderer, int offset) {
    const TutorItemInfo* item = CurrentItem();
    if (!item || renderer < 0 || renderer >= static_cast<int>(item->ItemRenders.size())) return;
    if (engine::SpriteRenderer* render = item->ItemRenders[renderer].Get())
        render->SetSortingOrder(item->OrderItemMax + offset);
}

void IdleTutorComponent::Voice(VoiceKey key) {
    AudioSystemProvider* audio = AudioSystem();
    // The flag was fixed when the stage was set, so a value saved during the stage does not make
    // it speak midway.
    if (_tutorVoice && audio) audio->PlayRandomVoice({key}, true, 1);
}

void IdleTutorComponent::ItemFade(bool enable, int index) {
    const TutorItemInfo* item = CurrentItem();
    if (!item) return;
    for (int i = 0; i < static_cast<int>(item->ItemRenders.size()); ++i) {
        engine::SpriteRenderer* render = item->ItemRenders[i].Get();
        // A negative index fades every picture of the item; an index of 1 fades just the second.
        if (render && (index < 0 || index == i))
            engine::Tween::Fade(*this, *render, enable ? kGhostAlpha : 0.0f, kGhostFade);
    }
}

void IdleTutorComponent::SetHose() {
    if (auto* hose = Part<SubHoseRender>()) hose->SetHose();
}

void IdleTutorComponent::SetHint(std::function<void()> onComplete) {
    if (auto* hint = Part<SubTutorHintComponent>())
        hint->SetHintFade(onComplete ? Guarded(std::move(onComplete)) : nullptr);
}

void IdleTutorComponent::SetHintFade() {
    if (auto* hint = Part<SubTutorHintComponent>()) hint->SetHintFadeMin();
}

void IdleTutorComponent::EndHint() {
    if (auto* hint = Part<SubTutorHintComponent>()) hint->EndHintFade();
}

void IdleTutorComponent::SetEffect() {
    if (auto* effect = Part<SubTutorEffectComponent>()) effect->SetEffect(_type);
}

void IdleTutorComponent::EndEffect() {
    if (auto* effect = Part<SubTutorEffectComponent>()) effect->EndEffect();
}

void IdleTutorComponent::SetMove(float delay, std::function<void()> onBegin, std::function<void()> onComplete,
                                 SubTutorMoveComponent::Items items, std::function<void(engine::Vec3)> drag) {
    SubTutorMoveComponent* mover = Mover();
    if (!mover) return;
    // The begin and end callbacks are wrapped even when empty, which is harmless, while drag stays
    // null so the mover can tell that nobody follows the motion.
    mover->SetTutorMove(delay, Guarded(std::move(onBegin)), Guarded(std::move(onComplete)), std::move(items),
                        drag ? Guarded(std::move(drag)) : nullptr);
}

// A showing in which the tool itself travels: the caller supplies the start, and the end fades the
// hint and stops the effect. With no tool the items stay at their default.
void IdleTutorComponent::ShowCarrying(engine::Transform* tool, std::function<void()> onBegin) {
    SubTutorMoveComponent::Items items;
    if (tool) items = std::vector<engine::WeakRef<engine::Transform>>{tool};
    SetMove(
        kShowDelay, std::move(onBegin),
        [this] {
            SetHintFade();
            EndEffect();
        },
        items, nullptr);
}

void IdleTutorComponent::ReleaseTool(ToolHandle* handle) {
    // A handle the player is holding is left alone, so ending a hint does not disturb a real drag.
    if (handle && !handle->Drag()) handle->OffTutor.Invoke();
}

void IdleTutorComponent::SetRandomMove(float delay, engine::Transform* item, int index, std::function<void()> onBegin,
                                       std::function<void()> onComplete, std::function<void(float)> drag) {
    SubTutorMoveComponent* mover = Mover();
    if (!mover) return;
    mover->SetTutorRandomMove(delay, item, index, Guarded(std::move(onBegin)), Guarded(std::move(onComplete)),
                              drag ? Guarded(std::move(drag)) : nullptr);
}

// A showing in which a ghost travels in place of the item. The end mirrors the beginning, fading
// out the same pictures that were faded in; fade is captured by value because both callbacks run
// after this call has returned. The ghost index chooses what moves and fade what becomes visible,
// so the two may differ.
void IdleTutorComponent::ShowCarry(engine::Transform* item, int ghost, int fade, std::function<void(float)> drag) {
    SetRandomMove(
        kShowDelay, item, ghost,
        [this, fade] {
            ItemFade(true, fade);
            SetHint();
        },
        [this, fade] {
            ItemFade(false, fade);
            SetHintFade();
        },
        std::move(drag));
}

void IdleTutorComponent::SetStartPosition(const engine::Transform& trans) {
    if (SubTutorMoveComponent* mover = Mover()) mover->SetStart(trans);
}

void IdleTutorComponent::SetStartPosition(float x, float y, float z, bool enable) {
    if (SubTutorMoveComponent* mover = Mover()) mover->SetStart(x, y, z, enable);
}

void IdleTutorComponent::SetEndPosition(const engine::Transform& trans) {
    if (SubTutorMoveComponent* mover = Mover()) mover->SetEndPosition(trans);
}

void IdleTutorComponent::SetEndPosition(float x, float y, float z, bool enable) {
    if (SubTutorMoveComponent* mover = Mover()) mover->SetEndPosition(x, y, z, enable);
}

void IdleTutorComponent::EndMove() {
    if (SubTutorMoveComponent* mover = Mover()) mover->EndTutorMove();
}

void IdleTutorComponent::SetTutorIndex() {
    // Called on each stage change, so the mover and this component agree on the stage before any
    // movement is requested.
    if (SubTutorMoveComponent* mover = Mover()) mover->SetIndex(_type);
}

}  // namespace game
