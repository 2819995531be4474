#pragma once

namespace engine {
class Engine;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Tolmar::Timer {

class ActionsAfterTimer;
class BlockTimer;
class TimerModes;

// The block layer "Block" under `canvas`, hidden: a dim backdrop that takes every press and sets off `burst` where
// it lands, the chosen kid action's picture, and the extend control (five more minutes), which only the reminder
// mode shows.
engine::GameObject& BuildBlockScreen(engine::Engine& engine, engine::GameObject& canvas, BlockTimer& timer,
                                     ActionsAfterTimer& actions, TimerModes& modes, engine::ParticleSystem& burst);

}  // namespace Tolmar::Timer
