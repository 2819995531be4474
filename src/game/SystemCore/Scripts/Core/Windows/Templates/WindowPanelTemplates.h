#pragma once

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"

namespace game {

class ScrollWindow;
class ShieldInfoWindow;
class SettingsWindow;
class RateUsWindow;
class ParentControlWindow;
class LoadWindow;
class LoadWindowModule;
class LoadStartWindow;

// Builders of the panels under the windows' canvas, each a child of `canvas` covering it. The references are
// valid while the objects live.
ScrollWindow& BuildMainMenu(engine::Engine& engine, engine::GameObject& canvas);
ShieldInfoWindow& BuildShield(engine::Engine& engine, engine::GameObject& canvas);
SettingsWindow& BuildGameControls(engine::Engine& engine, engine::GameObject& canvas);
RateUsWindow& BuildRateUs(engine::Engine& engine, engine::GameObject& canvas);
ParentControlWindow& BuildParentGate(engine::Engine& engine, engine::GameObject& canvas);
LoadWindow& BuildEndOfVisitCurtain(engine::Engine& engine, engine::GameObject& canvas);
LoadWindowModule& BuildBetweenStagesCurtain(engine::Engine& engine, engine::GameObject& canvas);
LoadStartWindow& BuildOpeningCurtain(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace game
