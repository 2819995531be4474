#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/visit/Lift/ElevatorAnimationSettingModel.h"
#include "game/visit/Lift/ElevatorMoveType.h"

namespace game {

class AudioSystemProvider;

// The car lift of a stage or station: raises and lowers the client car with a support column that grows or
// shrinks and a platform that moves, and shows the between-stages curtain when the car leaves for a station.
//
// A move's end runs, in order: the owning module's CompleteComponents() when the scene sets that kind's flag (the
// next step may start inside it), the lift's own latch, the caller's callback, and after a DownUp or FastDownUp
// move the stop sound. No ease is set, so every tween of a move eases as single tweens do by default.
//
// Moves of one kind share a field: starting one while another runs leaves the first running to its end. Clear
// kills them all without their end handlers.
class ElevatorComponent : public AbstractModuleComponent {
public:
    // Scene values
    // One entry per kind of move the owner uses; a second entry of one kind fails Initialize.
    std::vector<ElevatorAnimationSettingModel> _elevatorAnimationSettingModels;
    // The support column, drawn sliced so that its width and height can be set.
    engine::WeakRef<engine::SpriteRenderer> _spriteSupportElevator;
    // The platform; its object moves.
    engine::WeakRef<engine::SpriteRenderer> _spriteElevetor;
    bool UseCompliteUp = false;
    // Also ends the step at the end of a FastDownUp move.
    bool UseCompliteDownUp = false;
    bool UseCompliteDown = false;
    // Ends the step when a loading-screen wait is over (the curtain's hand-over, LoadWindowModule::HandOverDelay
    // after the swap), including the wait the Up move starts at its threshold.
    bool UseCompliteLoad = false;
    // Where Clear puts the platform.
    engine::Vec3 _clearElevatorPos;
    // Whether the Up move shows the curtain at its threshold.
    bool _useLoadScreen = true;

    // Takes the module's car and the audio system, and maps the settings by kind. A second entry of one kind
    // throws std::invalid_argument (the module's registry logs it and throws on).
    void Initialize(AbstractModuleModel* module) override;
    // Kills every move and wait without their end handlers, puts the platform at _clearElevatorPos, forgets the
    // settings and shows the lift. The latch and the positions of car and support stay as they are.
    void Clear() override;

    // Runs one move; `onComplete` may be empty; `duration` is not used (callers pass -1). Up, Down and DownUp use
    // their own kind's settings, FastDownUp the DownUp ones; a kind without settings throws std::out_of_range.
    void ElevatorMove(ElevatorMoveType type, std::function<void()> onComplete = {}, float duration = -1);
    // The settings of that kind, or null. Valid until the next Initialize or Clear.
    const ElevatorAnimationSettingModel* GetSettingsElevator(ElevatorMoveType type) const;
    // An Up move with the Up settings, and a DownUp move with the DownUp settings, without a callback.
    void MoveUp();
    void MoveUpDown();
    // The platform to _clearElevatorPos.
    void ClearPosition();

    // Whether the running Up move has shown its threshold curtain. The ends of the Up, DownUp and FastDownUp moves
    // clear it; Clear leaves it.
    bool MoveUpLatched() const { return _moveUp; }

private:
    using Settings = ElevatorAnimationSettingModel;

    const Settings& SettingsOf(ElevatorMoveType type) const;
    void MoveUp(const Settings& s, std::function<void()> onComplete);
    void MoveDown(const Settings& s, std::function<void()> onComplete);
    void MoveDownUp(const Settings& s, std::function<void()> onComplete, float duration);
    void FastMoveDownUp(const Settings& s, std::function<void()> onComplete);
    void LoadWindow(std::function<void()> onComplete);
    void LoadScreen();
    void Complete();

    // The support from `fromHeight` to `toHeight` (at the start's width), joined by the platform and the car
    // moving to their targets, all over `duration`. `onHeight` sees every height applied.
    engine::Sequence Travel(const Settings& s, float fromHeight, float toHeight, engine::Vec2 platformTo,
                            engine::Vec2 carTo, float duration, std::function<void(float)> onHeight = {});
    engine::Transform& Platform() const;
    void PlayPlatformLoop();
    void PlayStopSound();

    std::map<ElevatorMoveType, Settings> _elevatorAnimationSettingDic;
    bool _moveUp = false;
    bool _moveDown = false;
    engine::WeakRef<AbstractEntityModel> _entity;
    engine::Sequence _moveUpSequence;
    engine::Sequence _moveDownSequence;
    engine::Sequence _moveDownUpSequence;
    engine::Sequence _loadingWindowSequence;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
