/*
 * Pins down how events, callbacks, enum names and text formatting behave at their edges. The event
 * tests change the handler list, or destroy an owner or emitter, around or inside an Invoke and
 * look at what still runs; those with components use a headless engine, whose Step carries out
 * pending destruction. The enum and format tests compare plain values and need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Core/Event.h"
#include "engine/Core/Format.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

TEST(EventTest, HandlersAddedOrRemovedDuringAnInvokeTakeEffectNextTime) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // second lives outside the handler, since a local Subscription would unsubscribe on
        // return. The new handler goes behind the third, hence "third 2" before "second 2".
        second = event.Add([&](int w) { calls.push_back("second " + std::to_string(w)); });
    });
    Subscription third = event.Add([&](int v) {
        calls.push_back("third " + std::to_string(v));
        // Runs in both invokes; the second time the subscription is already gone and nothing more
        // happens.
        first.Unsubscribe();
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third 2", "second 2"}));
}

TEST(EventTest, SubscriptionUnsubscribesWhenDestroyedUnlessReleased) {
    Event<> event;
    int count = 0;
    { Subscription scoped = event.Add([&] { ++count; }); }
    // Release lets the handler outlive its temporary Subscription, so of the two handlers only
    // this one counts.
    event.Add([&] { ++count; }).Release();
    event.Invoke();
    EXPECT_EQ(count, 1);
}

TEST(EventTest, ExceptionPropagatesToTheInvokerAndSkipsTheRest) {
    Event<> event;
    bool later = false;
    event.Add([] { throw std::runtime_error("x"); }).Release();
    event.Add([&] { later = true; }).Release();
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_FALSE(later);
}

class Listener : public Component {
public:
    int hits = 0;
    void OnHit(int) { ++hits; }
};

class EventOwners : public testing_support::HeadlessEngine {};

TEST_F(EventOwners, MethodHandlersRemoveByIdentityAndSkipDestroyedOwners) {
    Event<int> event;
    auto& a = Create("a").AddComponent<Listener>();
    auto& b = Create("b").AddComponent<Listener>();
    event.Add(&a, &Listener::OnHit);
    // Adding the same pair twice keeps both: two added and one removed leaves one call, so a.hits
    // is 1.
    event.Add(&a, &Listener::OnHit);
    event.Add(&b, &Listener::OnHit);
    event.Remove(&a, &Listener::OnHit);  // the last matching occurrence only
    event.Remove(&b, &Listener::OnHit);
    event.Remove(&b, &Listener::OnHit);  // absent: ignored
    event.Invoke(0);
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 0);

    event.Add(&b, &Listener::OnHit);
    Destroy(b.GetGameObject());
    Step();
    event.Invoke(0);  // b is gone: its handler is skipped, not called on freed memory
    EXPECT_EQ(a.hits, 2);
}

// Destroys the emitter's owner from inside a handler; the snapshot lets the invoke finish safely.
class Emitter : public Component {
public:
    Event<> Fired;
};

TEST_F(EventOwners, HandlerMayDestroyTheEmitterDuringEmission) {
    auto& emitter = Create("emitter").AddComponent<Emitter>();
    int after = 0;
    // Destroy only marks the object here, so the emitter still exists for the second handler and
    // goes in the Step below.
    emitter.Fired.Add([&] { Destroy(emitter.GetGameObject()); }).Release();
    emitter.Fired.Add([&] { ++after; }).Release();
    WeakRef<Emitter> ref(&emitter);
    emitter.Fired.Invoke();
    EXPECT_EQ(after, 1);
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(CallbackTest, EmptyCallbackDoesNothingAndACallbackMayReplaceItself) {
    Callback<> callback;
    callback.Invoke();
    int calls = 0;
    callback = [&] {
        ++calls;
        // Replaces the callback while its own body is running; the second Invoke then finds it
        // empty, so calls stays 1.
        callback = nullptr;
    };
    callback.Invoke();
    callback.Invoke();
    EXPECT_EQ(calls, 1);
}

enum class Sample : int { Zero = 0, Two = 2, Forty = 40 };
ENGINE_ENUM_NAMES(Sample, Zero, Two, Forty)

TEST(EnumNamesTest, RoundTripsNamesAndGivesNumbersForUnnamedValues) {
    EXPECT_EQ(EnumName(Sample::Forty), "Forty");
    EXPECT_EQ(EnumName(static_cast<Sample>(7)), "7");
    EXPECT_EQ(ParseEnum("Two", Sample::Zero), Sample::Two);
    EXPECT_EQ(ParseEnum("two", Sample::Zero), Sample::Zero);
    // Parsing takes exact names: number text gives the fallback although Two is 2, so the "7" that
    // EnumName yields does not parse back.
    EXPECT_EQ(ParseEnum("2", Sample::Zero), Sample::Zero);
    EXPECT_EQ(EnumValues<Sample>(), (std::vector<Sample>{Sample::Zero, Sample::Two, Sample::Forty}));
}

enum class NoValues : int {};
ENGINE_ENUM_NAMES(NoValues)

TEST(EnumNamesTest, AnEnumerationWithoutValuesHasAnEmptyTable) {
    EXPECT_TRUE(EnumValues<NoValues>().empty());
    EXPECT_EQ(EnumName(NoValues{}), "0");
    EXPECT_FALSE(TryParseEnum<NoValues>("").has_value());
}

TEST(FormatTest, InvariantTexts) {
    struct Row {
        std::string got, want;
    };
    // A whole float prints without a decimal part, doubled braces give single ones, and an index
    // with no argument, as {3} with one, stays as written.
    const Row rows[] = {
        {Format("{0} %", 75), "75 %"},
        {Format("{0}", 5.0f), "5"},
        {Format("{0}", 0.5f), "0.5"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}/{1}", true, false), "True/False"},
        {Format("{1}{0}", "a", "b"), "ba"},
        {Format("{{0}} {0}", 1), "{0} 1"},
        {Format("{3}", 1), "{3}"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want);
}

}  // namespace
