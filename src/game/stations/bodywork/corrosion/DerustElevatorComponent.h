#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/bodywork/corrosion/DerustElevatorAnimationSettingModel.h"

namespace game {

class AudioSystemProvider;

// The corrosion station's own lift: a platform on a support column whose drawn height follows the platform, with
// the car on it. DownUp puts car and platform at their start at once and brings them up to the working height,
// then plays the stop sound; Up raises them out of the scene with the platform loop playing and, once the
// support passes EndSupportPos.y / CofficientTime, shows the loading screen (once a move); Down lowers them;
// LoadWindow shows the loading screen and waits 1.5 s.
//
// At every end the owner's step ends first (when that kind's UseComplite flag is on), then the callback runs.
// Clear does not stop a running move; StopMoves does, without its end.
class DerustElevatorComponent : public AbstractModuleComponent {
public:
    // Scene values
    // One entry per kind of move; a second entry of one kind fails Initialize.
    std::vector<DerustElevatorAnimationSettingModel> _elevatorAnimationSettingModels;
    engine::WeakRef<engine::SpriteRenderer> _spriteSupportElevator;
    engine::WeakRef<engine::SpriteRenderer> _spriteElevetor;
    bool UseCompliteUp = false;
    bool UseCompliteDownUp = false;
    bool UseCompliteDown = false;
    bool UseCompliteLoad = false;
    bool _useLoadScreen = true;

    // Takes the module's car and the audio system and adds the settings to the map (not emptied first): a kind
    // listed twice, here or in an earlier Initialize since the last Clear, throws std::invalid_argument.
    void Initialize(AbstractModuleModel* module) override;
    // A kind without settings throws std::out_of_range; a value outside the enumeration does nothing.
    void ElevatorMove(DerustElevatorMoveType type, std::function<void()> onComplete = {});
    // The loading-screen wait without a callback, when _useLoadScreen is on.
    void LoadScreen();
    // The owner's CompleteComponents().
    void Complete();
    // The platform at the Up start, the car at the Up end, the support at the Up start size; without Up settings
    // nothing moves.
    void ClearPosition();
    // ClearPosition, the map emptied, the lift shown.
    void Clear() override;
    // Kills the running moves and wait without their ends.
    void StopMoves();

    bool MoveUpLatched() const { return _moveUp; }

private:
    using Settings = DerustElevatorAnimationSettingModel;

    const Settings& SettingsOf(DerustElevatorMoveType type) const;
    void MoveUp(const Settings& s, std::function<void()> onComplete);
    void MoveDown(const Settings& s, std::function<void()> onComplete);
    void MoveDownUp(const Settings& s, std::function<void()> onComplete);
    void LoadWindow(std::function<void()> onComplete);
    engine::Sequence Travel(const Settings& s, float fromHeight, float toHeight, engine::Vec2 platformTo,
                            engine::Vec2 carTo, std::function<void(float)> onHeight = {});
    engine::Transform& Platform() const;
    engine::Transform* CarTransform() const;

    std::map<DerustElevatorMoveType, Settings> _elevatorAnimationSettingDic;
    bool _moveUp = false;
    bool _moveDown = false;
    engine::WeakRef<AbstractEntityModel> _entity;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    // The last move and the last wait started.
    engine::Sequence _move;
    engine::Sequence _wait;
};

}  // namespace game
