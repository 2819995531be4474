#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// The car's skeleton launcher, and the callbacks that the car skeleton's custom events raise through the car's
// event table: "Goes_event" OnGoes, "Goes_Back_event" OnGoesBack, "End_event" OnStopMotor, "Wheel_event" OnWheel,
// "Idle_event" OnIdle, "Start_event" OnStartMotor, "Obves_event" OnObves.
class ESpineComponent : public AbstractEntityComponent {
public:
    // Scene values
    engine::WeakRef<LauncherSkeletonAnimation> LauncherAnimation;

    engine::Event<> OnGoes;
    engine::Event<> OnGoesBack;
    engine::Event<> OnStopMotor;
    engine::Event<> OnWheel;
    engine::Event<> OnIdle;
    engine::Event<> OnStartMotor;
    engine::Event<> OnObves;
};

}  // namespace game
