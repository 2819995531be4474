/*
 * Runs a car lift's moves as tween sequences. Initialize must come first: it takes the module, car
 * and audio system and copies the scene's settings into a map by kind. For a travel, ElevatorMove
 * looks up an entry and hands it to a move method, which builds its sequence through Travel and
 * attaches its own end handler. The Up move can start the curtain wait midway, as a separate
 * sequence beside the travel. Clear empties the map, so another Initialize is needed before the
 * next travel.
 */
#include "game/visit/Lift/ElevatorComponent.h"

#include <stdexcept>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindowModule.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/visit/Lift/LiftTravelSequence.h"

namespace game {

void ElevatorComponent::Initialize(AbstractModuleModel* module) {
    if (!module) throw std::invalid_argument("The lift " + GetGameObject().Name() + " was given no module");
    _module = module;
    _entity = module->Model;
    _audioSystem = &ModuleRoot(*module).GetSystem<AudioSystemProvider>();
    for (const Settings& s : _elevatorAnimationSettingModels) {
        // emplace keeps the first entry and reports the second. Only Clear empties the map, so a
        // repeated Initialize without it meets its own earlier entries here and throws as well.
        if (!_elevatorAnimationSettingDic.emplace(s.Type, s).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        engine::EnumName(s.Type));
        }
    }
}

void ElevatorComponent::Clear() {
    // Killed first, so that these tweens cannot move the platform off the position ClearPosition
    // gives it.
    for (engine::Sequence* sequence :
         {&_moveUpSequence, &_moveDownSequence, &_moveDownUpSequence, &_loadingWindowSequence}) {
        sequence->Kill();
    }
    ClearPosition();
    _elevatorAnimationSettingDic.clear();
    GetGameObject().SetActive(true);
}

void ElevatorComponent::ElevatorMove(ElevatorMoveType type, std::function<void()> onComplete, float /*duration*/) {
    switch (type) {
        case ElevatorMoveType::Up:
            MoveUp(SettingsOf(ElevatorMoveType::Up), std::move(onComplete));
            break;
        case ElevatorMoveType::Down:
            MoveDown(SettingsOf(ElevatorMoveType::Down), std::move(onComplete));
            break;
        case ElevatorMoveType::DownUp: {
            const Settings& s = SettingsOf(ElevatorMoveType::DownUp);
            MoveDownUp(s, std::move(onComplete), s.DurationAniamation);
            break;
        }
        case ElevatorMoveType::LoadWindow:
            LoadWindow(std::move(onComplete));
            break;
        case ElevatorMoveType::FastDownUp:
            FastMoveDownUp(SettingsOf(ElevatorMoveType::DownUp), std::move(onComplete));
            break;
    }
}

const ElevatorAnimationSettingModel* ElevatorComponent::GetSettingsElevator(ElevatorMoveType type) const {
    auto it = _elevatorAnimationSettingDic.find(type);
    return it == _elevatorAnimationSettingDic.end() ? nullptr : &it->second;
}

const ElevatorAnimationSettingModel& ElevatorComponent::SettingsOf(ElevatorMoveType type) const {
    const Settings* s = GetSettingsElevator(type);
    if (!s)
        throw std::out_of_range("The given key '" + engine::EnumName(type) + "' was not present in the dictionary.");
    return *s;
}

void ElevatorComponent::MoveUp() {
    MoveUp(SettingsOf(ElevatorMoveType::Up), [] {});
}

void ElevatorComponent::MoveUpDown() {
    const Settings& s = SettingsOf(ElevatorMoveType::DownUp);
    MoveDownUp(
        s, [] {}, s.DurationAniamation);
}

void ElevatorComponent::ClearPosition() {
    Platform().SetPosition(_clearElevatorPos);
}

void ElevatorComponent::MoveUp(const Settings& s, std::function<void()> onComplete) {
    PlayPlatformLoop();
    // With an end height of 12 and a CofficientTime of 2 the threshold is 6, so the curtain comes
    // at the first applied height above 6. With 1 it is 12, which a travel that stops at 12 does
    // not pass.
    const float threshold = s.EndSupportPos.y / s.CofficientTime;
    auto onHeight = [this, threshold](float height) {
        // The handler runs for every applied height; the latch lets only the first one above the
        // threshold swap the screen, and the end handler clears it for the next Up move.
        if (height > threshold && !_moveUp) {
            _moveUp = true;
            LoadScreen();
        }
    };
    // Only the support is given a start height. Platform and car set off from where they stand, so
    // they must already be at the entry's start positions to stay on the column.
    _moveUpSequence = Travel(s, s.StartSupportPos.y, s.EndSupportPos.y, s.EndElevatorPos, s.EndEntityPos,
                             s.DurationAniamation, onHeight)
                          .OnComplete([this, onComplete = std::move(onComplete)] {
                              if (UseCompliteUp) Complete();
                              _moveUp = false;
                              if (onComplete) onComplete();
                          });
}

// Plays the entry backwards, from its End values to its Start values: one with heights 0.4 and 12
// shrinks the support from 12 to 0.4.
void ElevatorComponent::MoveDown(const Settings& s, std::function<void()> onComplete) {
    PlayPlatformLoop();
    _moveDownSequence =
        Travel(s, s.EndSupportPos.y, s.StartSupportPos.y, s.StartElevatorPos, s.StartEntityPos, s.DurationAniamation)
            .OnComplete([this, onComplete = std::move(onComplete)] {
                if (UseCompliteDown) Complete();
                _moveDown = false;
                if (onComplete) onComplete();
            });
}

// Reads the entry forwards, unlike MoveDown, and first puts car and platform at the start, because
// their tweens carry only a target. The duration is a parameter so that FastMoveDownUp can use the
// same path and end handler with 0.
void ElevatorComponent::MoveDownUp(const Settings& s, std::function<void()> onComplete, float duration) {
    if (AbstractEntityModel* car = _entity.Get()) car->GetTransform().SetPosition(engine::Vec3(s.StartEntityPos, 0));
    Platform().SetPosition(engine::Vec3(s.StartElevatorPos, 0));
    _moveDownUpSequence = Travel(s, s.StartSupportPos.y, s.EndSupportPos.y, s.EndElevatorPos, s.EndEntityPos, duration)
                              .OnComplete([this, onComplete = std::move(onComplete)] {
                                  if (UseCompliteDownUp) Complete();
                                  _moveUp = false;
                                  if (onComplete) onComplete();
                                  PlayStopSound();
                              });
}

// Its tweens last 0 s, so car and platform land on the end positions at the next tween update, not in this call.
void ElevatorComponent::FastMoveDownUp(const Settings& s, std::function<void()> onComplete) {
    MoveDownUp(s, std::move(onComplete), 0);
}

// The screen is swapped within this call; the sequence only times the wait after it. A module that
// is gone is an error here, since the window system is reached through it, while Complete lets
// that pass.
void ElevatorComponent::LoadWindow(std::function<void()> onComplete) {
    AbstractModuleModel* module = _module.Get();
    if (!module) throw std::logic_error("The lift " + GetGameObject().Name() + " has no module");
    ModuleRoot(*module).GetSystem<WindowsSystem>().SwapScreen(WindowScreenType::LoadWindowModule);
    _loadingWindowSequence = engine::Sequence::Create(*this)
                                 .AppendInterval(LoadWindowModule::HandOverDelay)
                                 .OnComplete([this, onComplete = std::move(onComplete)] {
                                     if (UseCompliteLoad) Complete();
                                     if (onComplete) onComplete();
                                 });
}

// The callback is empty because the Up move's own one belongs to the end of the travel and would
// otherwise run twice.
void ElevatorComponent::LoadScreen() {
    if (_useLoadScreen) LoadWindow({});
}

void ElevatorComponent::Complete() {
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

engine::Sequence ElevatorComponent::Travel(const Settings& s, float fromHeight, float toHeight, engine::Vec2 platformTo,
                                           engine::Vec2 carTo, float duration, std::function<void(float)> onHeight) {
    // The car is resolved once, when the travel is built; a null car only leaves out its tween.
    AbstractEntityModel* car = _entity.Get();
    return LiftTravelSequence(*this, _spriteSupportElevator.Get(), Platform(), car ? &car->GetTransform() : nullptr,
                              s.StartSupportPos.x, fromHeight, toHeight, platformTo, carTo, duration,
                              std::move(onHeight));
}

// A missing platform stops a travel with an exception, whereas LiftTravelSequence tolerates a
// missing support.
engine::Transform& ElevatorComponent::Platform() const {
    engine::SpriteRenderer* platform = _spriteElevetor.Get();
    if (!platform) throw std::logic_error("The lift " + GetGameObject().Name() + " has no platform");
    return platform->GetTransform();
}

void ElevatorComponent::PlayPlatformLoop() {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundLoop(AudioKey::platform_down_02_MainMenu, 0.15f, 1);
}

// Played once, it replaces the platform loop on the loop source.
void ElevatorComponent::PlayStopSound() {
    AudioSystemProvider* audio = _audioSystem.Get();
    // Without an audio system or a loop source the move ends silently.
    if (IAudioSourceProvider* loop = audio ? audio->Loop() : nullptr) {
        loop->PlayAudioSource(AudioKey::Stop_7_MainMenu, false, 0.5f);
    }
}

}  // namespace game
