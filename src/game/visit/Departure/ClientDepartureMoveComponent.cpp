/*
 * Plays the talking and driving part of the departure. Initialize hooks the car's sounds and draws
 * the client's thanks, which must happen before MoveBackgroundAnimation builds the sequence that
 * speaks them. That sequence runs from the engine start through the thanks to the reversing, and
 * MoveAnimation later moves the car itself. Both finish in CompleteComponentLogic, which silences
 * the running sounds before it tells the module.
 */
#include "game/visit/Departure/ClientDepartureMoveComponent.h"

#include <map>

#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

using SpineCustom::Enum::Car_1_SkeletonData;

constexpr float kHappyIdleSeconds = 2;

}  // namespace

const std::vector<VoiceKey>& ClientDepartureMoveComponent::ComplimentLines(EntityCharacterType character) {
    using enum VoiceKey;
    static const std::map<EntityCharacterType, std::vector<VoiceKey>> lines = {
        {EntityCharacterType::King, {tsar_hvalyu, tsar_ugodil, tsar_hvalyu_depart}},
        {EntityCharacterType::Koshey, {kashchei_k_leshemu, kashchei_davno_zhivu, kashchei_s_veterkom}},
        {EntityCharacterType::Princess, {tsarevna_blagodariu, tsarevna_master_lapy, tsarevna_ah_ia_rada}},
        {EntityCharacterType::Yaga, {baba_yaga_spasibo, baba_yaga_izbushka_to, baba_yaga_blagodarstvuy}},
        {EntityCharacterType::Zmey, {gorynych_ty_smog, gorynych_troekratnoe_spasibo, gorynych_vse_dovolny}},
    };
    // As with the arrival's complaints, a character without a row throws std::out_of_range, here
    // already during Initialize.
    return lines.at(character);
}

const std::vector<AudioKey>& ClientDepartureMoveComponent::BoingSounds() {
    static const std::vector<AudioKey> sounds = {AudioKey::Boing_sound_4, AudioKey::cartoon_boing_jump_01,
                                                 AudioKey::SFX_Game_Jump};
    return sounds;
}

void ClientDepartureMoveComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _spineEntityComponent = &CarPart<ESpineComponent>(*module);
    // Has to follow the two assignments above, since it reads the module and the skeleton
    // component from them.
    AudioSystemInit(Required(module->Model, "client car"));
}

// The engine handler joins what the car holds; the boing replaces it.
void ClientDepartureMoveComponent::AudioSystemInit(AbstractEntityModel& entity) {
    AudioSystemProvider& audio = StageAudio(Module());
    _audioSystem = &audio;
    auto* car = dynamic_cast<EntityBaseModel*>(&entity);
    if (!car) throw std::runtime_error("The departure's client car has no car type");
    audio.SetEntity(car->EntityType);
    ESpineComponent& spine = Required(_spineEntityComponent, "car skeleton");
    spine.OnStartMotor.Add(&audio, &AudioSystemProvider::StartMotorAndIdlePlay);
    // Emptying the list first also means that a repeated Initialize on the same car leaves one
    // boing handler and not two.
    spine.OnObves.Clear();
    spine.OnObves.Add(this, &ClientDepartureMoveComponent::PlayBoing);
    // Drawn once and kept, so the line is settled before the sequence that plays it is built.
    _characterCompliment = DrawOne(ComplimentLines(CarPart<ESetterEntityComponent>(Module()).CharacterType));
}

// Called by the car's skeleton event and not by a sequence, so the sound follows the animation's
// own timing.
void ClientDepartureMoveComponent::PlayBoing() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayRandomEffect(BoingSounds(), 0.5f);
}

// The lengths of "Start" and "Idle_Happy_Talk" are read now; the car's event table plays the talking idle when
// "Start" ends, and the thanks begins at that moment.
void ClientDepartureMoveComponent::MoveBackgroundAnimation(bool backwards) {
    float start = AnimationDuration(CarLauncher(), Car_1_SkeletonData::Start);
    float talk = AnimationDuration(CarLauncher(), Car_1_SkeletonData::Idle_Happy_Talk);
    engine::Transform& background = Required(_background, "background");
    // With a "Start" of 1 s, a talk of 2 s and an _entityDialogDuration of 0.5 s, the thanks
    // begins at 1 s, the happy idle at 3.5 s and the reversing at 5.5 s. The step then lasts for
    // another _movableSpeed seconds of scrolling.
    _myAnimateBG = engine::Sequence::Create(*this)
                       .AppendCallback([this, start] {
                           PlayAnimation(CarLauncher(), Car_1_SkeletonData::Start, false);
                           if (AudioSystemProvider* audio = _audioSystem.Get()) {
                               // The voice call does not hold up the sequence. The wait that
                               // follows is made from the two animation lengths and
                               // _entityDialogDuration, not from the length of the clip.
                               audio->PlayVoiceDelay(_characterCompliment, start, false, 0.5f);
                           }
                       })
                       .AppendInterval(start + talk + _entityDialogDuration)
                       .AppendCallback([this] { PlayAnimation(CarLauncher(), Car_1_SkeletonData::Idle_Happy, true); })
                       .AppendInterval(kHappyIdleSeconds)
                       .AppendCallback([this] {
                           // The car stays where it is during this step: the looped animation
                           // turns its wheels while the background alone moves, and together they
                           // look like reversing.
                           PlayAnimation(CarLauncher(), Car_1_SkeletonData::Goes_Back, true);
                           if (AudioSystemProvider* audio = _audioSystem.Get()) audio->GoesBackPlay();
                       })
                       .Append(engine::Tween::Move(*this, background, backwards ? _bgStartPosition : _bgEndMovePosition,
                                                   _movableSpeed)
                                   .SetEase(engine::Ease::Linear));
    _myAnimateBG.OnComplete([this] { CompleteComponentLogic(); });
}

// Here the car's own transform moves and the background stands still. The linear ease keeps the
// speed even over the _movableSpeed seconds.
void ClientDepartureMoveComponent::MoveAnimation() {
    StageSettings(Module()).DisableBackButton();
    engine::Transform& car = Required(Module().Model, "client car").GetTransform();
    _entityMove = engine::Sequence::Create(*this).Append(
        engine::Tween::Move(*this, car, _movePosition, _movableSpeed).SetEase(engine::Ease::Linear));
    _entityMove.OnComplete([this] { CompleteComponentLogic(); });
}

void ClientDepartureMoveComponent::SetPosition(engine::Vec3) {}

void ClientDepartureMoveComponent::CompleteComponentLogic() {
    // The sounds stop before the module is told, so that this cannot cut off a sound started by
    // whatever the module does next. Either source may be null, and without an audio system the
    // step still ends.
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        if (IAudioSourceProvider* loop = audio->Loop()) loop->StopSourse();
        if (IAudioSourceProvider* engine = audio->CarEngine()) engine->StopSourse();
    }
    Module().CompleteComponents();
}

// The sequences are killed before the background is placed, because a scroll still running would
// move it away again. It ends at _bgEndMovePosition wherever the scroll had got to.
void ClientDepartureMoveComponent::Clear() {
    _myAnimateBG.Kill();
    _myAnimateBG = {};
    _entityMove.Kill();
    _entityMove = {};
    if (engine::Transform* background = _background.Get()) background->SetPosition(_bgEndMovePosition);
}

// Looked up through the weak references on each call, so the callbacks of a long sequence do not
// hold on to a launcher that has gone.
LauncherSkeletonAnimation& ClientDepartureMoveComponent::CarLauncher() const {
    return Required(Required(_spineEntityComponent, "car skeleton").LauncherAnimation, "car launcher");
}

AbstractModuleModel& ClientDepartureMoveComponent::Module() const {
    return Required(_module, "module");
}

}  // namespace game
