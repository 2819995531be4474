/*
 * Builds the game scene around the parental timer and gives the timer tests their ways to drive
 * and read it. Load prepares the engine, starts recording analytics events and loads the scene;
 * Kill and Reinstall restart the engine first and then go through Load again. The remaining
 * methods act on the loaded scene, so Load has to come before them.
 */
#include "TimerScene.h"

#include <cmath>

#include "engine/Audio/Audio.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Services/AnalyticsEvent.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/Text.h"
#include "game/timer/TimerTemplate.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

TimerScene::TimerScene() {
    services.clockFollowsFrames = true;
}

void TimerScene::Load() {
    _driver = std::make_unique<GameDriver>(Engine());
    Screen::Of(Engine()).SetSize(1920, 1080);
    Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    Engine().Scenes().Register(1, "Game", [](engine::Engine& e, Scene&) {
        GameObject& cam = e.CreateGameObject("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetOrthographicSize(5.4f);
        auto& facade = e.CreateGameObject("TimerFacade").AddComponent<game::TimerFacade>();
        ParentalTimer timer = BuildParentalTimer(e);
        facade.ActionsAfterTimer = &timer.actions;
        facade.BlockTimer = &timer.blockTimer;
        facade._buttonAndIndicator = &timer.buttonAndIndicator;
    });
    // Recording starts before the scene loads, so events sent while the timer restores its state
    // are caught too. Events from an earlier load are dropped first.
    events.clear();
    _analyticEvents = Broadcaster::AddListener("analyticEvent", [this](std::string name, AnalyticsParams params) {
        std::string line;
        // The name parents_timer is left out of the line, which then starts with the first value;
        // other names lead it, as in "captcha Game True".
        if (name != "parents_timer") line = name;
        for (const auto& [key, value] : params) {
            if (!line.empty()) line += " ";
            line += std::visit([](const auto& v) { return ToInvariant(v); }, value);
        }
        events.push_back(line);
    });
    Engine().Scenes().LoadScene(1);
    Step(2);
}

void TimerScene::Kill(const std::function<void()>& whileDown) {
    Restart();
    // Runs between the restart and the load, so preferences or clock times changed here are what
    // the new start finds.
    if (whileDown) whileDown();
    Load();
}

void TimerScene::Reinstall() {
    Restart();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    double now = services.clock->UtcNow().SecondsSince2000Utc();
    // Rounds up to a full minute, so the clock never goes back: 61 s becomes 120 s, and exactly 60
    // s stays.
    services.clock->SetUtc(DateTime::FromSecondsSince2000Utc(std::ceil(now / 60) * 60));
    Load();
}

// Expects a closed window and the total block mode, since the window and the mode are both toggled
// and not set. The minutes go straight to the picker, so values without a button, such as 1, work
// too.
void TimerScene::StartTimer(int minutes, TimerMode mode, ActionName action) {
    Timer().TimerWindowOnOff();
    Step();
    Picker().UpdateTime(minutes);
    if (mode == TimerMode::tempBlock) Tap(kSettingBox + "ModeToggle");
    Tap(kSettingBox + "KidActions/" + EnumName(action));
    Tap(kSettingBox + "StartButton");
}

void TimerScene::PlayFor(double seconds) {
    constexpr float kLongFrame = 0.25f;
    float frame = Engine().FrameTime();
    // At 0.25 s a frame, 61 s takes 244 frames. The earlier frame time is put back afterwards for
    // the steps that follow.
    Engine().SetFrameTime(kLongFrame);
    StepSeconds(seconds);
    Engine().SetFrameTime(frame);
}

void TimerScene::PauseFor(double seconds, double wallShift) {
    Pause(true);
    services.clock->Advance(seconds);
    // The shift is added to the time already advanced: a pause of 60 s with a shift of 3600 s
    // leaves the wall clock 3660 s ahead.
    services.clock->SetUtc(services.clock->UtcNow().AddSeconds(wallShift));
    Pause(false);
}

bool TimerScene::Shown(const std::string& path) const {
    // A path that finds nothing also gives false, so a false result alone does not prove that the
    // object exists.
    GameObject* go = _driver->Find(path, true);
    return go && go->ActiveInHierarchy();
}

std::string TimerScene::TextOf(const std::string& path) const {
    GameObject* go = _driver->Find(path, true);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    // The path goes into the fallback text, so a failed comparison names the object that had no
    // text.
    return text ? text->GetText() : "<no text at " + path + ">";
}

}  // namespace timer_test
