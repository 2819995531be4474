/*
 * Describes the wheel station's idle hints as five TutorStage records whose lambdas
 * IdleTutorComponent runs. A stage's Prepare finds the step's tools and ties the step's completion
 * to the tutorial, Show speaks the line and starts the ghost or the paw, and Release fades the
 * ghosts and tells the tool that the hint is over. What Prepare finds stays in members that the
 * later lambdas read. Ghost sprites are reached by index, so the code here and the builder's order
 * of sprites must change together.
 */
#include "game/stations/mechanical/wheel/RemoveTutorComponent.h"

#include <algorithm>

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubKeyTutorRotateComponent.h"
#include "game/stations/mechanical/wheel/SubRemoveTutorRotateWheelComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"

namespace game {

namespace {

// The ghost jack glides this far right of the car's jack points.
constexpr float kJackLead = 2;

EDiscardWheelComponent* Holder(const AbstractModuleModel* module) {
    return StationLinks::CarComponent<EDiscardWheelComponent>(module);
}

void SetScale(engine::SpriteRenderer* ghost, engine::Vec3 scale) {
    if (ghost) ghost->GetTransform().SetLocalScale(scale);
}

}  // namespace

// The position in this list is the stage number, so it must follow the values of TutorRemoveType,
// which SetTutor casts to an index. The stage functions only store lambdas; no scene object is
// touched until a stage runs.
RemoveTutorComponent::RemoveTutorComponent() {
    DeclareStages({JackStage(), WrenchStage(), BrokenWheelStage(), NewWheelStage(), BoltStage()});
}

void RemoveTutorComponent::SetTutor(TutorRemoveType type) {
    SetTutorStage(static_cast<int>(type));
}

// The handler that the jack stage added is removed before the base class clears the rest.
void RemoveTutorComponent::Clear() {
    if (SubDraggableJackComponent* jack = _jackDrag.Get())
        jack->OnComplete.Remove(this, &RemoveTutorComponent::NewJackStep);
    IdleTutorComponent::Clear();
}

// `first` chooses which permission counts: TutorVoice() for a stage's main line, _tutorVoiceSecond
// for the pump line, the one call that passes false.
void RemoveTutorComponent::Voice(VoiceKey key, bool first) {
    AudioSystemProvider* audio = AudioSystem();
    if (audio && (first ? TutorVoice() : _tutorVoiceSecond)) audio->PlayRandomVoice({key}, true, 1);
}

// Both callbacks go through Guarded here, so callers pass plain lambdas. Without the key part
// nothing turns and neither callback is called.
void RemoveTutorComponent::SetRotateKey(engine::Transform* trans, float delay, std::function<void()> onBegin,
                                        std::function<void()> onComplete) {
    if (auto* key = Part<SubKeyTutorRotateComponent>())
        key->SetRotateKey(trans, delay, Guarded(std::move(onBegin)), Guarded(std::move(onComplete)));
}

void RemoveTutorComponent::EndRotateKey() {
    if (auto* key = Part<SubKeyTutorRotateComponent>()) key->EndRotate();
}

void RemoveTutorComponent::RotateWheel() {
    if (auto* wheels = Part<SubRemoveTutorRotateWheelComponent>()) wheels->StartWheelRotate();
}

// Runs when the jack's drag completes; from the next showing on, the jack stage hints at pumping
// instead of sliding.
void RemoveTutorComponent::NewJackStep() {
    _firstJackStep = false;
}

// Blends ghost 0 from full size to _sizeDiscardWheel as t goes from 0 to 1. With a final size of
// 0.6, t = 0.5 gives 1 + (0.6 - 1) x 0.5 = 0.8.
void RemoveTutorComponent::SetWheelDiscardScale(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    SetScale(Ghost(0), engine::Vec3{1, 1, 1} + (_sizeDiscardWheel - engine::Vec3{1, 1, 1}) * t);
}

// The reverse blend, from the offered wheel's size to full size: from 0.5, the halfway point gives
// 0.75.
void RemoveTutorComponent::SetNewWheelScale(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    SetScale(Ghost(0), _sizeNewWheel + (engine::Vec3{1, 1, 1} - _sizeNewWheel) * t);
}

void RemoveTutorComponent::SetBoltDownScale(float u) {
    // Past 1 the scale is left as the last call set it. The bolt stage passes 2t, so the lower
    // part grows during the first half of the way and then keeps its size.
    if (u > 1) return;
    u = std::clamp(u, 0.0f, 1.0f);
    SetScale(Ghost(0), engine::Vec3{1, 1, 1} * u);
}

// Null without a current item, for an index outside its list or for a sprite that is gone, so
// callers can ask for a ghost that may not exist.
engine::SpriteRenderer* RemoveTutorComponent::Ghost(int index) const {
    const TutorItemInfo* item = CurrentItem();
    if (!item || index < 0 || index >= static_cast<int>(item->ItemRenders.size())) return nullptr;
    return item->ItemRenders[static_cast<size_t>(index)].Get();
}

// Switches the renderers on or off and leaves their alpha alone, so it works independently of
// ItemFade.
void RemoveTutorComponent::ShowGhosts(bool show) const {
    if (const TutorItemInfo* item = CurrentItem()) {
        for (const auto& ref : item->ItemRenders) {
            if (engine::SpriteRenderer* ghost = ref.Get()) ghost->SetEnabled(show);
        }
    }
}

// The usual start of one pass: the ghost fades in and the hint effect comes on. PassEnd undoes
// both.
std::function<void()> RemoveTutorComponent::PassBegin() {
    return [this] {
        ItemFade(true, -1);
        SetHint();
    };
}

std::function<void()> RemoveTutorComponent::PassEnd() {
    return [this] {
        ItemFade(false, -1);
        SetHintFade();
    };
}

// The bolts still to be placed, in the step's order. The list is rebuilt at each call, so an index
// into it holds only until another bolt is completed.
std::vector<SubBoltDragComponent*> RemoveTutorComponent::OpenBolts() const {
    std::vector<SubBoltDragComponent*> open;
    for (const auto& ref : _bolts) {
        SubBoltDragComponent* bolt = ref.Get();
        if (bolt && !bolt->CompleteBolt) open.push_back(bolt);
    }
    return open;
}

TutorStage RemoveTutorComponent::JackStage() {
    TutorStage stage;
    stage.Flag = "InstalJackRemove";
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        // The pump line is allowed only when the stored value is exactly 1; with nothing stored
        // the default 0 keeps it silent.
        _tutorVoiceSecond = Prefs::GetInt("PumpJackRemove", 0) == 1;
        InstallationJackComponent* step = GetModuleComponent<InstallationJackComponent>();
        if (!step) return nullptr;
        // This stage and the wrench stage assign the step's completion themselves and return null.
        // The other three return a pointer to the step's OnComplete instead.
        step->OnComplete = Guarded([this] { EndTutor(); });
        _jackDrag = step->GetJack();
        _tapToPump = step->GetPumpJack();
        if (EDiscardWheelComponent* holder = Holder(Module())) {
            _jackTargetEnd = holder->EndPosJackFrame;
            _jackTargetStart = holder->MiddlePosJackFrame;
        }
        // The end of the drag is not the end of the step: pumping follows, so this only switches
        // the kind of hint and leaves the tutorial running.
        if (SubDraggableJackComponent* jack = _jackDrag.Get())
            jack->OnComplete.Add(this, &RemoveTutorComponent::NewJackStep);
        return nullptr;
    };
    stage.Show = [this](int) { ShowJack(); };
    stage.Release = [this] { ReleaseJack(); };
    return stage;
}

// The stage has two phases, sliding the jack in and then tapping the pump. The tool to notify
// depends on the phase, so OnTutor is raised here and the stage has no Tutor lambda.
void RemoveTutorComponent::ShowJack() {
    // The phase is fixed for this showing. If the jack arrives while the slide hint is visible,
    // _firstJackStep changes, but ReleaseJack must still withdraw the slide hint.
    _showingPump = !_firstJackStep;
    // The ghost jack belongs to the slide only; during pumping the paw and its effect appear
    // alone.
    ShowGhosts(!_showingPump);
    if (_showingPump) {
        if (SubTapToPumpJackComponent* pump = _tapToPump.Get()) pump->OnTutor.Invoke();
        Voice(VoiceKey::murkosh_domcrat_tap, false);
        SubTapToPumpJackComponent* pump = _tapToPump.Get();
        if (engine::Transform* hint = pump ? pump->TargetHint.Get() : nullptr) {
            // Start and end are the same point, so the paw stays on the pump's hint spot instead
            // of travelling.
            SetEndPosition(*hint);
            SetStartPosition(*hint);
        }
        SetMove(
            kShowDelay, [this] { SetHint(); }, [this] { SetHintFade(); }, std::nullopt, nullptr);
        return;
    }
    if (SubDraggableJackComponent* jack = _jackDrag.Get()) jack->OnTutor.Invoke();
    Voice(VoiceKey::murkosh_domcrat_slide, true);
    if (engine::Transform* end = _jackTargetEnd.Get()) {
        // Both ends of the path are shifted by the same lead, so its length and direction stay
        // those of the car's two points: an end at x = 3 becomes 5, a start at x = 7 becomes 9.
        engine::Vec3 p = end->Position();
        SetEndPosition(p.x + kJackLead, p.y, p.z, false);
    }
    if (engine::Transform* start = _jackTargetStart.Get()) {
        engine::Vec3 p = start->Position();
        SetStartPosition(p.x + kJackLead, p.y, p.z, false);
    }
    SetMove(
        kShowDelay,
        [this] {
            // The ghost's wheels start turning when the pass begins, after the delay, so they do
            // not turn while the jack is still invisible.
            RotateWheel();
            ItemFade(true, -1);
            SetHint();
        },
        PassEnd(), std::nullopt, nullptr);
}

void RemoveTutorComponent::ReleaseJack() {
    ItemFade(false, -1);
    // Asks for the phase that was shown, not the current one, so OffTutor goes to the tool that
    // received OnTutor.
    if (_showingPump) {
        if (SubTapToPumpJackComponent* pump = _tapToPump.Get()) pump->OffTutor.Invoke();
        ShowGhosts(false);
        return;
    }
    if (SubDraggableJackComponent* jack = _jackDrag.Get()) jack->OffTutor.Invoke();
}

TutorStage RemoveTutorComponent::WrenchStage() {
    TutorStage stage;
    stage.Flag = "KeyRemove";
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        RemovableWheelComponent* step = GetModuleComponent<RemovableWheelComponent>();
        if (!step) return nullptr;
        step->OnComplete = Guarded([this] { EndTutor(); });
        _wrenchDrag = step->GetDrag();
        return nullptr;
    };
    // The wrench is tested here and in Show because this stage does not set NeedsCandidate.
    stage.Tutor = [this] {
        if (SubDraggableWrenchComponent* wrench = _wrenchDrag.Get()) wrench->OnTutor.Invoke();
    };
    stage.Show = [this](int) {
        Voice(VoiceKey::murkosh_twist_key, true);
        SubDraggableWrenchComponent* wrench = _wrenchDrag.Get();
        // The hint follows the wrench's own transform and runs in the key part, not in the mover,
        // so no start or end position is set.
        SetRotateKey(wrench ? &wrench->GetTransform() : nullptr, kShowDelay, PassBegin(), [this] {
            SetHintFade();
            ItemFade(false, -1);
        });
    };
    stage.Release = [this] {
        SubDraggableWrenchComponent* wrench = _wrenchDrag.Get();
        // A wrench already in the child's hand gets no OffTutor; the ghost is still stopped and
        // faded.
        if (wrench && !wrench->Drag) wrench->OffTutor.Invoke();
        EndRotateKey();
        ItemFade(false, -1);
    };
    return stage;
}

TutorStage RemoveTutorComponent::BrokenWheelStage() {
    TutorStage stage;
    stage.Flag = "DiscardRemove";
    stage.Ghosts = 1;
    // Tutor and Show use the wheel without a test. They rely on being run only when Candidates
    // gives 1, which takes an existing wheel that is active in the scene.
    stage.NeedsCandidate = true;
    stage.Prepare = [this]() -> std::function<void()>* {
        EDiscardWheelComponent* holder = Holder(Module());
        EDiscardWhellDragModel* wheel = holder ? holder->EDiscardWhellDragModel.Get() : nullptr;
        _discardWheelDrag = wheel;
        // Sprite j goes to ghost j, tyre then rim. A sprite without a matching ghost is skipped,
        // and without a wheel the loop does not run.
        for (size_t j = 0; wheel && j < wheel->TutorSprite.size(); ++j) {
            if (engine::SpriteRenderer* ghost = Ghost(static_cast<int>(j))) ghost->SetSprite(wheel->TutorSprite[j]);
        }
        DiscardWheelComponent* step = GetModuleComponent<DiscardWheelComponent>();
        return step ? &step->OnComplete : nullptr;
    };
    stage.Candidates = [this] {
        EDiscardWhellDragModel* wheel = _discardWheelDrag.Get();
        return wheel && wheel->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    };
    stage.Tutor = [this] { _discardWheelDrag->OnTutor.Invoke(); };
    stage.Show = [this](int) {
        Voice(VoiceKey::murkosh_wheel_to_trash, true);
        // The previous pass left the ghost shrunk, so it is set back to full size before it moves
        // again.
        SetScale(Ghost(0), {1, 1, 1});
        EDiscardWhellDragModel* wheel = _discardWheelDrag.Get();
        // No end position is set, because the builder already made the chest the end of this
        // stage's path.
        SetRandomMove(kShowDelay, &wheel->GetTransform(), 0, PassBegin(), PassEnd(),
                      [this](float t) { SetWheelDiscardScale(t); });
    };
    stage.Release = [this] {
        EDiscardWhellDragModel* wheel = _discardWheelDrag.Get();
        if (wheel && !wheel->Drag) wheel->OffTutor.Invoke();
        ItemFade(false, -1);
    };
    return stage;
}

TutorStage RemoveTutorComponent::NewWheelStage() {
    TutorStage stage;
    stage.Flag = "NewRemove";
    stage.Ghosts = 1;
    // The same precondition as for the old wheel: Tutor and Show need a wheel that exists and is
    // active.
    stage.NeedsCandidate = true;
    stage.Prepare = [this]() -> std::function<void()>* {
        EDiscardWheelComponent* holder = Holder(Module());
        ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr;
        _newWheelDrag = wheel;
        ETargetWheelComponent* outline = holder ? holder->ETargetWheelComponent.Get() : nullptr;
        _targetWheel = outline ? &outline->GetTransform() : nullptr;
        // Emptied first because the bolt stage fills the same list; leftovers would shift the
        // ghost indices computed in Show.
        _hole.clear();
        if (wheel) {
            for (EBoltHoleComponent* hole : wheel->GetBolt()) _hole.emplace_back(hole);
            if (engine::SpriteRenderer* ghost = Ghost(0)) ghost->SetSprite(wheel->TutorSprite);
        }
        NewWheelComponent* step = GetModuleComponent<NewWheelComponent>();
        return step ? &step->OnComplete : nullptr;
    };
    stage.Candidates = [this] {
        ENewWheelDragComponent* wheel = _newWheelDrag.Get();
        return wheel && wheel->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    };
    stage.Tutor = [this] { _newWheelDrag->OnTutor.Invoke(); };
    stage.Show = [this](int) {
        Voice(VoiceKey::murkosh_new_wheel, true);
        if (engine::Transform* target = _targetWheel.Get()) SetEndPosition(*target);
        ENewWheelDragComponent* wheel = _newWheelDrag.Get();
        // Read at each showing, since this is the size from which SetNewWheelScale grows the
        // ghost.
        _sizeNewWheel = wheel->GetTransform().LocalScale();
        SetScale(Ghost(0), _sizeNewWheel);
        for (size_t k = 0; k < _hole.size(); ++k) {
            EBoltHoleComponent* hole = _hole[k].Get();
            int i = static_cast<int>(k);
            // Ghost 0 is the tyre, so hole i uses 2i + 1 and 2i + 2, for example 3 and 4 for the
            // second hole. The sprites are fetched at each showing, so the ghost matches the holes
            // as they look now.
            if (engine::SpriteRenderer* nut = hole ? Ghost(2 * i + 1) : nullptr) nut->SetSprite(hole->SpriteNutBolt());
            if (engine::SpriteRenderer* pit = hole ? Ghost(2 * i + 2) : nullptr) pit->SetSprite(hole->SpriteHole());
        }
        SetRandomMove(kShowDelay, &wheel->GetTransform(), 0, PassBegin(), PassEnd(),
                      [this](float t) { SetNewWheelScale(t); });
    };
    stage.Release = [this] {
        ENewWheelDragComponent* wheel = _newWheelDrag.Get();
        if (wheel && !wheel->Drag) wheel->OffTutor.Invoke();
        ItemFade(false, -1);
    };
    return stage;
}

TutorStage RemoveTutorComponent::BoltStage() {
    TutorStage stage;
    stage.Flag = "BoltRemove";
    stage.Ghosts = 1;
    stage.NeedsCandidate = true;
    stage.Prepare = [this]() -> std::function<void()>* {
        // Both lists are rebuilt from the step and the wheel. If either is missing its list stays
        // empty, and without bolts there is no candidate to show.
        _bolts.clear();
        _hole.clear();
        BoltSetupComponent* step = GetModuleComponent<BoltSetupComponent>();
        EDiscardWheelComponent* holder = Holder(Module());
        ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr;
        _newWheelDrag = wheel;
        if (step) {
            for (SubBoltDragComponent* bolt : step->GetDrag()) _bolts.emplace_back(bolt);
        }
        if (wheel) {
            for (EBoltHoleComponent* hole : wheel->GetBolt()) _hole.emplace_back(hole);
        }
        return step ? &step->OnComplete : nullptr;
    };
    stage.Candidates = [this] { return static_cast<int>(OpenBolts().size()); };
    stage.Tutor = [this] {
        if (SubBoltDragComponent* first = _bolts.empty() ? nullptr : _bolts.front().Get()) first->OnTutor.Invoke();
    };
    stage.Show = [this](int pick) {
        Voice(VoiceKey::murkosh_new_bolt, true);
        // `pick` counts open bolts, not all of them: with bolt 1 of 0 to 3 already placed, pick 1
        // means bolt 2. It must be below the number that Candidates returned.
        SubBoltDragComponent* bolt = OpenBolts()[static_cast<size_t>(pick)];
        if (engine::SpriteRenderer* down = Ghost(0)) down->SetSprite(bolt->DownSprite());
        if (engine::SpriteRenderer* look = Ghost(1)) look->SetSprite(bolt->BoltSprite());
        for (const auto& ref : _hole) {
            EBoltHoleComponent* hole = ref.Get();
            // A bolt belongs in a hole of its own Type; the first match ends the search and
            // becomes the end of the path.
            if (!hole || hole->Type != bolt->Type) continue;
            SetEndPosition(hole->GetTransform());
            break;
        }
        // The lower part starts at nothing and the look at the bolt's present size, so the ghost
        // first appears just like the bolt it copies.
        SetScale(Ghost(0), {0, 0, 0});
        SetScale(Ghost(1), bolt->GetTransform().LocalScale());
        // Doubling t finishes the growth halfway: t = 0.25 gives scale 0.5, and t = 0.5 gives 1.
        SetRandomMove(kShowDelay, &bolt->GetTransform(), 0, PassBegin(), PassEnd(),
                      [this](float t) { SetBoltDownScale(2 * t); });
    };
    stage.Release = [this] {
        std::vector<SubBoltDragComponent*> open = OpenBolts();
        // One held bolt is enough to withhold OffTutor, even when the held bolt is not the first
        // open one.
        bool held = std::any_of(open.begin(), open.end(), [](const SubBoltDragComponent* b) { return b->Drag; });
        if (!open.empty() && !held) open.front()->OffTutor.Invoke();
        ItemFade(false, -1);
    };
    return stage;
}

}  // namespace game
