#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityMoveAnimationModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityCharacterType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

class AbstractEntityModel;
class AudioSystemProvider;
class ESelectParentElementComponent;
class ESpineComponent;
class SubClientArrivalSelectAnimation;

// The whole arrival: the car drives in, the background scrolls on while the car keeps driving, the car stops,
// the client complains, the cat is surprised and answers. While the arrival holds the car, the car's skeleton
// events "Goes_event", "End_event" and "Wheel_event" play its engine sounds.
class ClientArrivalMoveComponent : public AbstractModuleComponent {
public:
    // Scene values
    engine::WeakRef<LauncherSkeletonAnimation> _launcherSkeletonAnimation;
    engine::Vec3 _startPosition;
    // Seconds of the drive-in, and again of the background scroll.
    float _moveSpeed = 2;
    engine::WeakRef<engine::Transform> _background;
    engine::Vec3 _bgStartPosition;
    engine::Vec3 _bgEndMovePosition;

    // The complaints a client of that character may make, and the cat's replies: one of each is drawn per visit.
    static const std::vector<VoiceKey>& ComplaintLines(EntityCharacterType character);
    static const std::vector<VoiceKey>& ReplyLines();

    void Initialize(AbstractModuleModel* module) override;
    // Kills both sequences without completing them and unhooks the engine sounds; a second call finds nothing.
    void Clear() override;
    virtual void MoveBackgroundAnimation(bool backwards);
    // The flag is not used.
    virtual void MoveAnimation(bool backwardsRotation = false);
    virtual void SetPosition(engine::Vec3 movePos);
    virtual void CompleteComponentLogic();

    // The car and the background where the arrival starts.
    void MoveStartPositions();

private:
    void AudioSystemInit(AbstractEntityModel& entity);
    void PlayComplaint();
    void PlayReply();
    AbstractModuleModel& Module() const;
    LauncherSkeletonAnimation& CarLauncher() const;
    LauncherSkeletonAnimation& Cat() const;

    EntityMoveAnimationModel _itemSettings;
    engine::Vec3 _movePosition;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    VoiceKey _characterComplaint{};
    VoiceKey _murkoshVoice{};
    float _characterVoiceTime = 0;
    float _murkoshVoiceTime = 0;
    engine::WeakRef<SubClientArrivalSelectAnimation> _subSelectAnimation;
    engine::WeakRef<ESelectParentElementComponent> _defaultParentElementModel;
    engine::WeakRef<ESpineComponent> _spineEntityComponent;
    engine::Sequence _moveBackGround;
    engine::Sequence _moveCar;
};

}  // namespace game
