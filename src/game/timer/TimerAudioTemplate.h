#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace Tolmar::Timer {

// Builds the timer's sound player under `parent`: the "TimerAudio" object with its three sources (SoundSource,
// ActionSource, VoiceSource, routed to the mixer's Sound group) and its eleven clips.
engine::GameObject& BuildTimerAudio(engine::Engine& engine, engine::Transform* parent);

}  // namespace Tolmar::Timer
