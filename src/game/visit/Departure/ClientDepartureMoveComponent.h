#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityCharacterType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

class AbstractEntityModel;
class AudioSystemProvider;
class ESpineComponent;
class LauncherSkeletonAnimation;

// The departure's thanks and drive away: the car starts its engine, the client thanks the mechanic as the start
// ends, the car idles happily, reverses while the street scrolls back, and drives to its end position. From
// initialisation to the end of the visit the car's "Start_event" starts its engine and idle sounds and each
// "Obves_event" plays one boing.
class ClientDepartureMoveComponent : public AbstractModuleComponent {
public:
    // Scene values
    // Handed to SetPosition by the stage, which stores nothing: the car drives to _movePosition.
    engine::Vec3 StartPosition;
    engine::Vec3 _movePosition;
    // Seconds of the street's scroll back, and again of the drive away.
    float _movableSpeed = 2;
    engine::WeakRef<engine::Transform> _background;
    engine::Vec3 _bgStartPosition;
    engine::Vec3 _bgEndMovePosition;
    // Extra seconds given to the client's thanks.
    float _entityDialogDuration = 1.5f;

    // The thanks a client of that character may say; one is drawn per visit.
    static const std::vector<VoiceKey>& ComplimentLines(EntityCharacterType character);
    static const std::vector<AudioKey>& BoingSounds();

    void Initialize(AbstractModuleModel* module) override;
    // Kills both sequences without completing them and puts the street at _bgEndMovePosition.
    void Clear() override;
    virtual void MoveBackgroundAnimation(bool backwards);
    // Hides the back button and drives the car to _movePosition.
    virtual void MoveAnimation();
    virtual void SetPosition(engine::Vec3 movePos);
    // Silences the loop and car-engine sources, then ends the step.
    virtual void CompleteComponentLogic();

private:
    void AudioSystemInit(AbstractEntityModel& entity);
    void PlayBoing();
    AbstractModuleModel& Module() const;
    LauncherSkeletonAnimation& CarLauncher() const;

    engine::WeakRef<AudioSystemProvider> _audioSystem;
    VoiceKey _characterCompliment{};
    engine::WeakRef<ESpineComponent> _spineEntityComponent;
    engine::Sequence _myAnimateBG;
    engine::Sequence _entityMove;
};

}  // namespace game
