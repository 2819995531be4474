/*
 * Runs the lift's moves as tween sequences built from a map of settings. Initialize must come
 * first: it fills that map, keyed by kind of move, and takes the car and the audio system.
 * ElevatorMove then picks the entry, and Travel turns it into one sequence for column, platform
 * and car together; the loading-screen wait is a second sequence that can run beside an Up move.
 * The end handlers advance the station's step through Complete, if the flag for that kind is on,
 * before they run the caller's callback.
 */
#include "game/stations/bodywork/corrosion/DerustElevatorComponent.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/visit/Lift/LiftTravelSequence.h"

namespace game {

namespace {

// Seconds between showing the loading screen and the end of that wait. With the station template's
// settings the screen comes about 0.6 s into the Up move, so the wait ends about 2.1 s after the
// move began, later than the 1.5 s move itself.
constexpr float kLoadWait = 1.5f;

}  // namespace

void DerustElevatorComponent::Initialize(AbstractModuleModel* module) {
    if (!module) throw std::invalid_argument("The lift " + GetGameObject().Name() + " was given no module");
    _module = module;
    _entity = module->Model;
    _audioSystem = &ModuleRoot(*module).GetSystem<AudioSystemProvider>();
    for (const Settings& s : _elevatorAnimationSettingModels) {
        // emplace keeps the first entry and reports false for a second one of the same kind, so a
        // duplicate fails here instead of silently replacing the earlier settings.
        if (!_elevatorAnimationSettingDic.emplace(s.Type, s).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        engine::EnumName(s.Type));
        }
    }
}

void DerustElevatorComponent::ElevatorMove(DerustElevatorMoveType type, std::function<void()> onComplete) {
    switch (type) {
        case DerustElevatorMoveType::Up:
            MoveUp(SettingsOf(type), std::move(onComplete));
            break;
        case DerustElevatorMoveType::Down:
            MoveDown(SettingsOf(type), std::move(onComplete));
            break;
        case DerustElevatorMoveType::DownUp:
            MoveDownUp(SettingsOf(type), std::move(onComplete));
            break;
        case DerustElevatorMoveType::LoadWindow:
            // The only kind that needs no settings entry, so it works even when the map is empty.
            LoadWindow(std::move(onComplete));
            break;
    }
}

const DerustElevatorAnimationSettingModel& DerustElevatorComponent::SettingsOf(DerustElevatorMoveType type) const {
    auto it = _elevatorAnimationSettingDic.find(type);
    if (it == _elevatorAnimationSettingDic.end())
        throw std::out_of_range("The given key '" + engine::EnumName(type) + "' was not present in the dictionary.");
    return it->second;
}

void DerustElevatorComponent::MoveUp(const Settings& s, std::function<void()> onComplete) {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundLoop(AudioKey::platform_down_02_MainMenu, 0.15f, 1);
    // With an end height of 19.25 and a divisor of 1.5 this is about 12.83. It is captured by
    // value because Clear empties the map without stopping the move, so the handler must not read
    // the entry later.
    const float threshold = s.EndSupportPos.y / s.CofficientTime;
    auto onHeight = [this, threshold](float height) {
        // The height stays above the threshold for the rest of the move, so without the latch the
        // loading screen would be requested again at later height updates.
        if (height <= threshold || _moveUp) return;
        _moveUp = true;
        LoadScreen();
    };
    // Only targets are given for platform and car, and nothing is put at the start first: Up
    // carries on from where DownUp left them. The template keeps the two joined by ending DownUp
    // and starting Up at height 8.75.
    _move = Travel(s, s.StartSupportPos.y, s.EndSupportPos.y, s.EndElevatorPos, s.EndEntityPos, onHeight)
                .OnComplete([this, onComplete = std::move(onComplete)] {
                    if (UseCompliteUp) Complete();
                    // Released before the callback, so an Up move started from there can show its
                    // loading screen again.
                    _moveUp = false;
                    if (onComplete) onComplete();
                });
}

void DerustElevatorComponent::MoveDown(const Settings& s, std::function<void()> onComplete) {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundLoop(AudioKey::platform_down_02_MainMenu, 0.15f, 1);
    // Down plays its entry backwards, from the End values to the Start ones: an entry written as
    // 0.3 to 8.75 lowers the column from 8.75 to 0.3.
    _move = Travel(s, s.EndSupportPos.y, s.StartSupportPos.y, s.StartElevatorPos, s.StartEntityPos)
                .OnComplete([this, onComplete = std::move(onComplete)] {
                    if (UseCompliteDown) Complete();
                    _moveDown = false;
                    if (onComplete) onComplete();
                });
}

void DerustElevatorComponent::MoveDownUp(const Settings& s, std::function<void()> onComplete) {
    // A missing car is skipped and the lift travels empty, whereas a missing platform throws.
    if (engine::Transform* car = CarTransform()) car->SetPosition(engine::Vec3(s.StartEntityPos, 0));
    Platform().SetPosition(engine::Vec3(s.StartElevatorPos, 0));
    _move = Travel(s, s.StartSupportPos.y, s.EndSupportPos.y, s.EndElevatorPos, s.EndEntityPos)
                .OnComplete([this, onComplete = std::move(onComplete)] {
                    if (UseCompliteDownUp) Complete();
                    _moveUp = false;
                    if (onComplete) onComplete();
                    // Looked up again when the move ends, since the audio system is held weakly
                    // and may have gone during the travel.
                    AudioSystemProvider* audio = _audioSystem.Get();
                    if (IAudioSourceProvider* loop = audio ? audio->Loop() : nullptr)
                        loop->PlayAudioSource(AudioKey::Stop_7_MainMenu, false, 0.5f);
                });
}

void DerustElevatorComponent::LoadWindow(std::function<void()> onComplete) {
    AbstractModuleModel* module = _module.Get();
    if (!module) throw std::logic_error("The lift " + GetGameObject().Name() + " has no module");
    ModuleRoot(*module).GetSystem<WindowsSystem>().SwapScreen(WindowScreenType::LoadWindowModule);
    // Kept apart from _move, because an Up move is still travelling when it starts this wait.
    _wait = engine::Sequence::Create(*this).AppendInterval(kLoadWait).OnComplete(
        [this, onComplete = std::move(onComplete)] {
            if (UseCompliteLoad) Complete();
            if (onComplete) onComplete();
        });
}

void DerustElevatorComponent::LoadScreen() {
    // With no callback here, the end of this wait is noticed by the station only if
    // UseCompliteLoad is on.
    if (_useLoadScreen) LoadWindow({});
}

void DerustElevatorComponent::Complete() {
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void DerustElevatorComponent::ClearPosition() {
    // Searched directly, not through SettingsOf, so that clearing a lift without Up settings does
    // not throw.
    auto it = _elevatorAnimationSettingDic.find(DerustElevatorMoveType::Up);
    if (it == _elevatorAnimationSettingDic.end()) return;
    const Settings& up = it->second;
    Platform().SetPosition(engine::Vec3(up.StartElevatorPos, 0));
    if (engine::Transform* car = CarTransform()) car->SetPosition(engine::Vec3(up.EndEntityPos, 0));
    if (engine::SpriteRenderer* support = _spriteSupportElevator.Get()) support->SetSize(up.StartSupportPos);
}

void DerustElevatorComponent::Clear() {
    // Must run before the map is emptied, as it reads the Up entry. Emptying the map then lets the
    // next Initialize add the same kinds without a duplicate error.
    ClearPosition();
    _elevatorAnimationSettingDic.clear();
    GetGameObject().SetActive(true);
}

void DerustElevatorComponent::StopMoves() {
    // Both need killing: a wait begun by an Up move is a sequence of its own and could otherwise
    // still end a step afterwards.
    _move.Kill();
    _wait.Kill();
}

engine::Sequence DerustElevatorComponent::Travel(const Settings& s, float fromHeight, float toHeight,
                                                 engine::Vec2 platformTo, engine::Vec2 carTo,
                                                 std::function<void(float)> onHeight) {
    return LiftTravelSequence(*this, _spriteSupportElevator.Get(), Platform(), CarTransform(), s.StartSupportPos.x,
                              fromHeight, toHeight, platformTo, carTo, s.DurationAniamtion, std::move(onHeight));
}

engine::Transform& DerustElevatorComponent::Platform() const {
    engine::SpriteRenderer* platform = _spriteElevetor.Get();
    if (!platform) throw std::logic_error("The lift " + GetGameObject().Name() + " has no platform");
    return platform->GetTransform();
}

engine::Transform* DerustElevatorComponent::CarTransform() const {
    AbstractEntityModel* car = _entity.Get();
    return car ? &car->GetTransform() : nullptr;
}

}  // namespace game
