#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"
#include "engine/Services/AnalyticsEvent.h"

namespace Tolmar::Timer {
class ActionsAfterTimer;
class BlockTimer;
class TimerButtonAndIndicator;
}  // namespace Tolmar::Timer

namespace game {

class ParentControlWindow;

// The single object through which the game and the parental play-time timer talk: the game says when the timer
// may block play and records a parent's authorisation; the timer raises the facade's events when it blocks and
// lifts the block, when a parent extends the time and for its analytics.
class TimerFacade : public engine::Component, public engine::Singleton<TimerFacade> {
public:
    // Created before the scene's root initialises its systems: the module system subscribes to the block events.
    static constexpr int ExecutionOrder = -100;
    static constexpr std::string_view SoundStateKey = "SoundState";

    // Scene values
    engine::WeakRef<ParentControlWindow> _parentControlWindow;
    engine::WeakRef<Tolmar::Timer::ActionsAfterTimer> ActionsAfterTimer;
    engine::WeakRef<Tolmar::Timer::BlockTimer> BlockTimer;
    engine::WeakRef<Tolmar::Timer::TimerButtonAndIndicator> _buttonAndIndicator;
    bool _enabledTimerAnalyticLogs = true;

    engine::Event<> OnBlockTimer;
    engine::Event<> OnUnlockTimer;
    engine::Event<> OnPlayInTheGame;
    // Both start with a handler that does nothing, so the timer may raise them before anybody subscribed.
    engine::Event<float> OnExtendTimerTime;
    engine::Event<const std::string&, const engine::AnalyticsParams&> OnParentTimerAnalyticEvent;

    TimerFacade();
    void Awake() override;
    // Re-broadcasts the timer's analytics as "analyticEvent", hides the timer button, and enables or disables the
    // timer's sounds by the stored "SoundState" (1 when absent).
    void Start() override;
    // A parent's authorisation does not outlive a trip to the background.
    void OnApplicationPause(bool paused) override;

    bool TimerCanBlockGame() const { return _timerCanBlockGame; }
    bool EnabledTimerAnalyticLogs() const { return _enabledTimerAnalyticLogs; }
    bool ParentAuthorization() const { return _parentAuthorization; }
    // Records the authorisation and gives `value` back. Authorising while the timer blocks play also lifts the
    // block and opens the timer window.
    bool SetParentAuthorization(bool value);
    // Opens the parental gate when no parent is authorised; gives the authorisation.
    bool CheckParentAuthorization();
    // The timer blocks play now.
    bool IsGameBlocked() const;

    // Allowing raises OnPlayInTheGame, so a timer whose time is over blocks at once; forbidding raises nothing.
    void AllowBlockGame(bool canBlock);
    void HideTimerButton();
    // Opens the timer window for an authorised parent; without an authorisation the parental gate opens instead.
    void OpenTimer();
    // On the timer's sound player.
    void EnableSound();
    void DisableSound();
    void SetSoundVolume(float volume);

private:
    void ReBroadcastTimerEvent(const std::string& name, const engine::AnalyticsParams& parameters);

    bool _parentAuthorization = false;
    bool _timerCanBlockGame = true;
};

}  // namespace game
