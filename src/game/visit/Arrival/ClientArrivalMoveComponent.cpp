/*
 * Plays the arrival as two tween sequences, each of which reports to the module when it completes.
 * Initialize has to run first: it looks up the car's parts, draws one complaint and one reply and
 * reads the lengths of their clips. MoveStartPositions and SetPosition then prepare the drive that
 * MoveAnimation builds, and MoveBackgroundAnimation times the scroll, the stop and the
 * conversation from the stored lengths. Clear kills both sequences and takes the sound handlers
 * off the car again.
 */
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"

#include <map>

#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/visit/Arrival/SubClientArrivalSelectAnimation.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

using SpineCustom::Enum::Cat_SkeletonData;

// Every line the arrival draws has a clip: the asset validator holds the voice list to that.
float VoiceLength(const AudioSystemProvider& audio, VoiceKey line) {
    engine::AudioClipPtr clip = audio.GetVoiceByName(line);
    // Both lengths are read while the component initializes, so a missing clip shows up before the
    // car moves and not in the middle of the conversation.
    if (!clip) throw std::runtime_error("The voice line " + engine::EnumName(line) + " has no clip");
    return clip->Length();
}

}  // namespace

const std::vector<VoiceKey>& ClientArrivalMoveComponent::ComplaintLines(EntityCharacterType character) {
    using enum VoiceKey;
    static const std::map<EntityCharacterType, std::vector<VoiceKey>> lines = {
        {EntityCharacterType::King, {tsar_bez_korety, tsar_ohoho, tsar_chto_sluchilos}},
        {EntityCharacterType::Koshey, {kashchei_hvostaty, kashchei_technika, kashchei_master}},
        {EntityCharacterType::Princess, {tsarevna_pushistik, tsarevna_pushistik_2, tsarevna_ne_edet}},
        {EntityCharacterType::Yaga, {baba_yaga_zaika, baba_yaga_pogoda, baba_yaga_beda}},
        {EntityCharacterType::Zmey, {gorynych_tri_golovy, gorynych_chto_za_beda, gorynych_zvuki}},
    };
    // A character without a row makes at() throw std::out_of_range, so a new character type needs
    // its lines here before it can arrive.
    return lines.at(character);
}

const std::vector<VoiceKey>& ClientArrivalMoveComponent::ReplyLines() {
    using enum VoiceKey;
    static const std::vector<VoiceKey> lines = {murkosh_polomka_po_plechu, murkosh_vse_popravim, murkosh_bystro,
                                                murkosh_vse_ispravim, murkosh_lapy};
    return lines;
}

void ClientArrivalMoveComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    SubModuleProvider& parts = Required(_subProvider, "part registry");
    parts.Initialize(module);
    // Starts from a fresh value so that no setting of an earlier visit's car survives.
    _itemSettings = {};
    _itemSettings.BaseParentMovement = &module->Model->GetGameObject();
    _defaultParentElementModel = &CarPart<ESelectParentElementComponent>(*module);
    _spineEntityComponent = &CarPart<ESpineComponent>(*module);
    _subSelectAnimation = parts.GetSubModuleComponent<SubClientArrivalSelectAnimation>();
    PlayAnimation(Cat(), Cat_SkeletonData::idle2, true);
    // Has to come last: it reads the module, and hooks its handlers to the skeleton component,
    // that were both stored above.
    AudioSystemInit(Required(module->Model, "client car"));
}

// Tells the audio system which car type is arriving, draws the two voice lines and hooks the
// engine sounds. An entity that is not an EntityBaseModel has no EntityType to pass on, hence the
// exception.
void ClientArrivalMoveComponent::AudioSystemInit(AbstractEntityModel& entity) {
    AudioSystemProvider& audio = StageAudio(Module());
    _audioSystem = &audio;
    auto* car = dynamic_cast<EntityBaseModel*>(&entity);
    if (!car) throw std::runtime_error("The arrival's client car has no car type");
    audio.SetEntity(car->EntityType);
    _characterComplaint = DrawOne(ComplaintLines(CarPart<ESetterEntityComponent>(Module()).CharacterType));
    // MoveBackgroundAnimation uses the two stored times as its waits, so they must be known before
    // that sequence is built.
    _characterVoiceTime = VoiceLength(audio, _characterComplaint);
    _murkoshVoice = DrawOne(ReplyLines());
    _murkoshVoiceTime = VoiceLength(audio, _murkoshVoice);
    ESpineComponent& spine = Required(_spineEntityComponent, "car skeleton");
    // Each handler added here has its matching Remove in Clear, with the same object and method.
    // Add a new one in both places, or the car keeps calling it after the stage is cleared.
    spine.OnGoes.Add(&audio, &AudioSystemProvider::GoesPlay);
    spine.OnStopMotor.Add(&audio, &AudioSystemProvider::StopMotorPlay);
    spine.OnWheel.Add(&audio, &AudioSystemProvider::WheelDeflatedPlay);
}

void ClientArrivalMoveComponent::MoveStartPositions() {
    Required(_itemSettings.BaseParentMovement, "car").GetTransform().SetPosition(_startPosition);
    Required(_background, "background").SetPosition(_bgStartPosition);
}

// Stores the target without moving the car. It has to be called before MoveAnimation, which hands
// the value to its tween.
void ClientArrivalMoveComponent::SetPosition(engine::Vec3 movePos) {
    _movePosition = movePos;
}

void ClientArrivalMoveComponent::MoveAnimation(bool) {
    Required(Required(_defaultParentElementModel, "car view").SpineModel, "car skeleton").SetActive(true);
    _moveCar = engine::Sequence::Create(*this);
    // Looped, because the drive and the scroll after it may outlast one pass of the animation; the
    // stop animation replaces it later.
    CarLauncher().PlayAnimations(Required(_subSelectAnimation, "animation choice").GetSideMoveWheel(), true, 1);
    engine::Transform& car = Required(_itemSettings.BaseParentMovement, "car").GetTransform();
    // _moveSpeed is a duration, so a longer way means a faster car. From the template's x of -19
    // to a stop at 2.6 the car covers 21.6 units in 2 seconds, which is 10.8 units per second.
    _moveCar.Append(engine::Tween::Move(*this, car, _movePosition, _moveSpeed).SetEase(engine::Ease::Linear))
        .OnComplete([this] { CompleteComponentLogic(); });
}

// The stop animation's length is read now, when the sequence is built.
void ClientArrivalMoveComponent::MoveBackgroundAnimation(bool backwards) {
    const SubClientArrivalSelectAnimation& names = Required(_subSelectAnimation, "animation choice");
    // The name is picked once and captured by the callback, so the animation that plays is the
    // same one whose length sets the wait after it.
    std::string stop = names.GetSideIdleWheel();
    float stopTime = AnimationDuration(CarLauncher(), stop);
    engine::Transform& background = Required(_background, "background");
    // With a scroll of 2 s, a stop animation of 1 s, a complaint of 3 s and a reply of 4 s, the
    // stop begins at 2 s, the complaint at 3 s and the reply at 6 s. The back button goes at 8 s,
    // halfway through the reply, and the step ends at 10 s.
    _moveBackGround = engine::Sequence::Create(*this)
                          .Append(engine::Tween::Move(*this, background,
                                                      backwards ? _bgStartPosition : _bgEndMovePosition, _moveSpeed)
                                      .SetEase(engine::Ease::Linear))
                          .AppendCallback([this, stop] {
                              CarLauncher().PlayAnimations(stop, false, 1);
                              PlayAnimation(Cat(), Cat_SkeletonData::Surprised, false);
                          })
                          .AppendInterval(stopTime)
                          .AppendCallback([this] { PlayComplaint(); })
                          .AppendInterval(_characterVoiceTime)
                          .AppendCallback([this] { PlayReply(); })
                          .AppendInterval(_murkoshVoiceTime / 2)
                          .AppendCallback([this] { StageSettings(Module()).DisableBackButton(); })
                          .AppendInterval(_murkoshVoiceTime / 2)
                          .AppendCallback([this] { PlayAnimation(Cat(), Cat_SkeletonData::idle, false); });
    _moveBackGround.OnComplete([this] { CompleteComponentLogic(); });
}

// If the audio system is gone the line is skipped, but the sequence still waits for its length, so
// the timing of the step stays the same.
void ClientArrivalMoveComponent::PlayComplaint() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayVoice(_characterComplaint, false, 0.5f);
}

// Both animations loop because the reply's length is not tied to theirs. The last callback of the
// sequence ends the cat's talking.
void ClientArrivalMoveComponent::PlayReply() {
    CarLauncher().PlayAnimations(Required(_subSelectAnimation, "animation choice").GetIdleWheel(), true, 1);
    PlayAnimation(Cat(), Cat_SkeletonData::Talk, true);
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayVoice(_murkoshVoice, false, 1);
}

void ClientArrivalMoveComponent::CompleteComponentLogic() {
    Module().CompleteComponents();
}

void ClientArrivalMoveComponent::Clear() {
    if (SubModuleProvider* parts = _subProvider.Get()) parts->Clear();
    // The callbacks capture this component and end module steps, so a sequence left running would
    // act on a stage that is already cleared.
    _moveBackGround.Kill();
    _moveBackGround = {};
    _moveCar.Kill();
    _moveCar = {};
    ESpineComponent* spine = _spineEntityComponent.Get();
    AudioSystemProvider* audio = _audioSystem.Get();
    // The handlers are removed by the address of the audio system, so without it, or without the
    // skeleton component, there is nothing to match.
    if (!spine || !audio) return;
    spine->OnGoes.Remove(audio, &AudioSystemProvider::GoesPlay);
    spine->OnStopMotor.Remove(audio, &AudioSystemProvider::StopMotorPlay);
    spine->OnWheel.Remove(audio, &AudioSystemProvider::WheelDeflatedPlay);
}

AbstractModuleModel& ClientArrivalMoveComponent::Module() const {
    return Required(_module, "module");
}

LauncherSkeletonAnimation& ClientArrivalMoveComponent::CarLauncher() const {
    return Required(Required(_spineEntityComponent, "car skeleton").LauncherAnimation, "car launcher");
}

LauncherSkeletonAnimation& ClientArrivalMoveComponent::Cat() const {
    return Required(_launcherSkeletonAnimation, "cat");
}

}  // namespace game
