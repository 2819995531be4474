/*
 * Exercises the string-named broadcast channel: typed delivery, type mismatches, listener lifetime
 * and listeners that change the list or throw during a broadcast. Listeners append to the
 * fixture's shared call list, so comparing that list checks both what ran and in which order.
 * AddListener returns a Subscription token that owns the registration, so a test must keep the
 * token for as long as the listener is to be called.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Services/Broadcaster.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Broadcasts : public testing_support::HeadlessEngine {
protected:
    std::vector<std::string> calls;
};

TEST_F(Broadcasts, DeliversZeroOneOrTwoTypedArguments) {
    Subscription a = Broadcaster::AddListener("hideBlock", [&] { calls.push_back("hide"); });
    Subscription b = Broadcaster::AddListener("timerWindowOnOff", [&](bool ok) { calls.push_back(ok ? "on" : "off"); });
    // The broadcast below passes a string literal for the name, which still reaches a const
    // std::string& listener. The map is spelled out with its type because a bare braced list gives
    // a template nothing to deduce from.
    Subscription c = Broadcaster::AddListener(
        "analyticEvent", [&](const std::string& name, const std::map<std::string, std::string>& params) {
            calls.push_back(name + " " + params.at("timer_type"));
        });
    Broadcaster::Broadcast("hideBlock");
    Broadcaster::Broadcast("timerWindowOnOff", true);
    Broadcaster::Broadcast("analyticEvent", "parents_timer", std::map<std::string, std::string>{{"timer_type", "5"}});
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "on", "parents_timer 5"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Broadcasts, ANameNobodyListensToDoesNothing) {
    Broadcaster::Broadcast("showBlock");
    Broadcaster::Broadcast("showBlock", 1, 2.0f);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(services.broadcasts.size(), 2u);
    // Arguments are recorded as text, so 2.0f appears as "2".
    EXPECT_EQ(services.broadcasts[1].args, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(services.broadcasts[1].listeners, 0);
}

TEST_F(Broadcasts, MismatchedTypesAreLoggedAndNotDelivered) {
    // The first listener fixes the name's argument types to (bool). The int listener is then
    // refused and gets an inactive token, although int converts to bool in C++.
    Subscription first = Broadcaster::AddListener("timerWindowOnOff", [&](bool) { calls.push_back("bool"); });
    Subscription second = Broadcaster::AddListener("timerWindowOnOff", [&](int) { calls.push_back("int"); });
    EXPECT_FALSE(second.IsActive());
    Broadcaster::Broadcast("timerWindowOnOff", 1);
    Broadcaster::Broadcast("timerWindowOnOff");
    EXPECT_TRUE(calls.empty());
    // One error each for the refused listener, the broadcast with an int and the broadcast without
    // arguments.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(log.Contains("Listener for \"timerWindowOnOff\" takes (int)"));
    EXPECT_TRUE(log.Contains("Broadcast of \"timerWindowOnOff\" with (int) but its listeners take (bool)"));
}

TEST_F(Broadcasts, ANameIsFreeForOtherTypesOnceItsLastListenerIsGone) {
    Subscription first = Broadcaster::AddListener("event", [&](int) { calls.push_back("int"); });
    // The name's types last as long as it has a listener; with this one gone, the same name can
    // take strings.
    Broadcaster::RemoveListener(first);
    Subscription second = Broadcaster::AddListener("event", [&](const std::string& s) { calls.push_back(s); });
    Broadcaster::Broadcast("event", "text");
    // A string_view is delivered to the std::string listener too, just like the literal before it.
    Broadcaster::Broadcast("event", std::string_view("view"));
    EXPECT_EQ(calls, (std::vector<std::string>{"text", "view"}));
}

TEST_F(Broadcasts, ListenersAreSnapshottedWhenABroadcastStarts) {
    // Declared ahead of the first listener because its lambda captures both by reference and acts
    // on them during the broadcast.
    Subscription late, second;
    Subscription first = Broadcaster::AddListener("tick", [&] {
        calls.push_back("first");
        // The second listener still runs in this round, as it was there when the broadcast
        // started. The late one is added now but waits for the next round, where the IsActive
        // check keeps it from being added again.
        second.Unsubscribe();
        if (!late.IsActive()) late = Broadcaster::AddListener("tick", [&] { calls.push_back("late"); });
    });
    second = Broadcaster::AddListener("tick", [&] { calls.push_back("second"); });
    Broadcaster::Broadcast("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    Broadcaster::Broadcast("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(Broadcasts, ADroppedTokenRemovesItsListener) {
    {
        // The token's destructor at the closing brace unsubscribes, so the second broadcast adds
        // nothing and the count falls to 0.
        Subscription scoped = Broadcaster::AddListener("tick", [&] { calls.push_back("scoped"); });
        Broadcaster::Broadcast("tick");
    }
    Broadcaster::Broadcast("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"scoped"}));
    EXPECT_EQ(Engine().Get<BroadcastService>().ListenerCount("tick"), 0);
}

TEST_F(Broadcasts, AThrowingListenerIsLoggedAndTheRestStillRun) {
    // With fail-fast off, the exception ends as a log line and the broadcast goes on to the next
    // listener.
    Engine().SetFailFast(false);
    Subscription a = Broadcaster::AddListener("tick", [] { throw std::runtime_error("boom"); });
    Subscription b = Broadcaster::AddListener("tick", [&] { calls.push_back("after"); });
    Broadcaster::Broadcast("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.Contains("Exception in broadcast \"tick\": boom"));
}

}  // namespace
