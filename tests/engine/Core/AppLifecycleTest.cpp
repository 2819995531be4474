/*
 * Checks which components hear about application pause and quit, and in what order. Each listener
 * appends its object's name and the callback to a vector that the fixture owns and publishes
 * through g_calls; Take hands the entries over and empties it, so an expectation covers only what
 * happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services/PlayerPrefs.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

class AppListener : public Component {
public:
    void OnApplicationPause(bool paused) override { Record(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override {
        Record("quit");
        // Written during the quit notification, so finding it in the stored text proves that the
        // flush comes after the notifications.
        PlayerPrefs::SetInt("quit " + GetGameObject().Name(), 1);
    }
    void OnDisable() override { Record("OnDisable"); }
    void Record(const std::string& what) {
        if (g_calls) g_calls->push_back(GetGameObject().Name() + " " + what);
    }
};

class AppLifecycle : public testing_support::HeadlessEngine {
protected:
    AppLifecycle() { g_calls = &calls; }
    ~AppLifecycle() override {
        // Tears the engine down while calls still exists, because teardown sends OnDisable and
        // that records through g_calls.
        engine.reset();
        g_calls = nullptr;
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

TEST_F(AppLifecycle, NotificationsReachEnabledComponentsOfActiveObjectsInUpdateOrder) {
    Create("first").AddComponent<AppListener>();
    Create("hidden").AddComponent<AppListener>();
    Create("disabled").AddComponent<AppListener>().SetEnabled(false);
    Create("second").AddComponent<AppListener>();
    GameObject::Find("hidden")->SetActive(false);
    Step(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"disabled OnDisable", "hidden OnDisable"}))
        << "nothing is sent at start-up";

    Pause(true);
    Step(5);
    Pause(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first pause", "second pause", "first resume", "second resume"}));
    EXPECT_EQ(Engine().FrameCount(), 3) << "no frame runs while paused";
}

TEST_F(AppLifecycle, QuitNotifiesThenFlushesPreferencesThenTearsDown) {
    Create("timer").AddComponent<AppListener>();
    Step();
    Quit();
    // No OnDisable yet: Quit leaves the objects in place until the engine goes.
    EXPECT_EQ(Take(), (std::vector<std::string>{"timer quit"}));
    ASSERT_TRUE(services.prefs->Text());
    EXPECT_NE(services.prefs->Text()->find("quit timer"), std::string::npos);
    engine.reset();
    EXPECT_EQ(Take(), (std::vector<std::string>{"timer OnDisable"}));
}

}  // namespace
