/*
 * Takes a snapshot of the game by asking its window system, module system, preferences, timer and
 * panel objects. Read fills a fresh PlayState and sends no input. Describe turns it into one line
 * of text, which PlayCoverage uses to tell distinct states apart.
 */
#include "support/PlayState.h"

#include <algorithm>
#include <utility>

#include "engine/Core/EnumNames.h"
#include "engine/Services/PreferenceService.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/timer/ActionsAfterTimer.h"
#include "support/LiveGame.h"

namespace testing_support {

namespace {

// The panels that cover a screen, by the object that shows while each is open.
const std::pair<const char*, const char*> kPanels[] = {
    {"settings", "GameScene/Windows/Canvas/GameControls/SettingsPanel"},
    {"rate-us", "GameScene/Windows/Canvas/RateUs/View"},
    {"timer settings", "Timer/Canvas/TimerWindow/SettingPanel"},
    {"timer running", "Timer/Canvas/TimerWindow/RunningPanel"},
    {"block", "Timer/Canvas/Block"},
    {"captcha", "Timer/Canvas/ParentControl/Window"},
};

// The cursor can stand outside the list, so it is checked before the cast to size_t, which would
// turn a negative index into a huge one. An entry in the list may also have lost its object, hence
// the null test.
std::string CurrentStage(const game::ModuleSystem& modules) {
    const auto& list = modules.GetListModule();
    int index = modules.GetCurrentModuleIndex();
    if (index < 0 || index >= static_cast<int>(list.size())) return "past the last stage";
    const game::AbstractModuleModel* module = list[static_cast<size_t>(index)].Get();
    return module ? module->GetGameObject().Name() : "a destroyed stage";
}

// Open or closed is asked of the gate's component, not judged by its object being found, so the
// gate is not in kPanels.
bool GateOpen(LiveGame& game) {
    engine::GameObject* go = game.Driver().Find("GameScene/Windows/Canvas/ParentGate");
    auto* gate = go ? go->GetComponent<game::ParentControlWindow>() : nullptr;
    return gate && gate->ParentControlWindowIsActive();
}

}  // namespace

bool PlayState::HasPanel(const std::string& panel) const {
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// Screen, stage, marks and panels come in a fixed order, so the same situation gives the same
// text, for example "GameWindow ClientArrivalModule (ending) + settings".
std::string PlayState::Describe() const {
    std::string text = screen.empty() ? "start-up" : screen;
    if (!stage.empty()) text += " " + stage;
    if (visitEnding) text += " (ending)";
    if (blocked) text += " (blocked)";
    for (const std::string& panel : panels) text += " + " + panel;
    return text;
}

// Each source may be absent, as during start-up; its fields then keep their defaults and the rest
// is still read.
PlayState PlayState::Read(LiveGame& game) {
    PlayState state;
    if (game::WindowsSystem* windows = game.Windows()) state.screen = engine::EnumName(windows->GetCurrentScreen());
    if (game::ModuleSystem* modules = game.Modules()) {
        state.visitRunning = modules->IsStartGame();
        // IsEnding() counts only while a visit runs, so visitEnding implies visitRunning.
        state.visitEnding = modules->IsStartGame() && modules->IsEnding();
        if (state.visitRunning) state.stage = CurrentStage(*modules);
        // Unlike stage, the first stage is filled in whether or not a visit runs, as long as the
        // list has entries.
        if (!modules->GetListModule().empty()) {
            if (const game::AbstractModuleModel* first = modules->GetListModule().front().Get())
                state.firstStage = first->GetGameObject().Name();
        }
    }
    const auto& prefs = game.Engine().Get<engine::PreferenceService>();
    state.visitsStarted = prefs.GetInt("StartsGlobal", 0);
    state.wins = prefs.GetInt("FinishGlobal", 0);
    engine::GameObject* timer = game.Driver().Find("Timer/ActionsAfterTimer");
    auto* actions = timer ? timer->GetComponent<Tolmar::Timer::ActionsAfterTimer>() : nullptr;
    state.blocked = actions && actions->BlockEnabled();
    // The gate comes first, then the open panels in table order, which keeps Describe's text
    // stable.
    if (GateOpen(game)) state.panels.push_back("gate");
    for (const auto& [name, path] : kPanels) {
        if (game.Driver().Find(path)) state.panels.push_back(name);
    }
    return state;
}

}  // namespace testing_support
