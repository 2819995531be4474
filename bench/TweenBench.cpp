/*
 * Measures what advancing 10,000 endless tweens costs and sets it against a hand-written loop that
 * does the same arithmetic. Scene builds the objects and, unless told not to, hangs the tweens on
 * them; one benchmark then times the tween phase alone and another the whole engine step. HandLoop
 * takes a Scene without tweens, copies start and end values into records, and computes each value
 * from one accumulated time. Durations, end values and eases are written out twice, in
 * Scene::AddTween and in HandLoop, so a change to one needs the same change in the other or the
 * comparison no longer holds.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Engine.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenManager.h"

using namespace engine;

namespace {

// Has no behaviour of its own: a single instance is passed as the owner of every tween and
// sequence in the scene.
class Owner : public Component {};

class Tint : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

private:
    Color _color;
};

// 10,000 endless tweens on 8,000 objects under 100 parents: 7,500 single tweens of eight kinds (moves, scale,
// rotation, fade, float, jump, shake) and 500 eased, yoyo-looping sequences of five tweens each.
struct Scene {
    Engine engine;
    // Split in halves so that no two tweens share a slot: the float tweens use 0 to 999 (i / 8),
    // the sequences 1000 to 1999 (1000 + i / 8). Tweens and records keep raw pointers into it, so
    // it must not be resized after construction.
    std::vector<float> floats = std::vector<float>(2000);
    std::vector<Transform*> targets;
    // Indexed like the objects; an entry stays null unless i % 8 is 4, the fading kind.
    std::vector<Tint*> tints = std::vector<Tint*>(8000, nullptr);

    // Without tweens, the same objects for the hand loop.
    explicit Scene(bool tweens = true) {
        Owner& owner = engine.CreateGameObject("owner").AddComponent<Owner>();
        std::vector<Transform*> parents;
        for (int i = 0; i < 100; ++i) {
            GameObject& p = engine.CreateGameObject("parent");
            p.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
            parents.push_back(&p.GetTransform());
        }
        for (int i = 0; i < 8000; ++i) {
            GameObject& go = engine.CreateGameObject("o", parents[i % 100]);
            targets.push_back(&go.GetTransform());
            // Must come before AddTween, which looks the Tint up on the object for its fade.
            if (i % 8 == 4) tints[i] = &go.AddComponent<Tint>();
            if (tweens) AddTween(owner, go, i);
        }
        engine.Step();  // every tween has captured its start
    }

    void AddTween(Owner& owner, GameObject& go, int i) {
        Transform& t = go.GetTransform();
        // Runs from 0 to 16, so end points differ between objects of the same kind: i = 8 gives 8,
        // i = 24 gives 7.
        const float f = static_cast<float>(i % 17);
        switch (i % 8) {
            case 0:
                Tween::Move(owner, t, {f, 2, 0}, 1.3f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tween::LocalMoveX(owner, t, f, 0.7f).SetLoops(-1, LoopType::Restart);
                break;
            case 2:
                Tween::Scale(owner, t, 1.5f, 0.9f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 3:
                Tween::LocalRotate(owner, t, {0, 0, -360}, 1.0f).SetRelative().SetLoops(-1);
                break;
            case 4:
                Tween::Fade(owner, *go.GetComponent<Tint>(), 0.0f, 0.6f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 5: {
                float* value = &floats[i / 8];
                Tween::Float(
                    owner, [value] { return *value; }, [value](float v) { *value = v; }, 5, 1.1f)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            }
            case 6:
                Tween::Jump(owner, t, {f, 0, 0}, 1, 2, 0.8f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 7:
                // Within this case i % 16 is either 7 or 15, so the 1,000 objects split evenly
                // into 500 shakes and 500 sequences.
                if (i % 16 == 7) {
                    Tween::ShakePosition(owner, t, 1.2f, 0.3f).SetLoops(-1);
                } else {
                    float* value = &floats[1000 + i / 8];
                    // Steps last 0.4, 0.3 and 0.2 s, 0.9 s in all; the joined scale fills the
                    // first step with two legs of 0.2 s. ApplySequence has these offsets as
                    // literals.
                    Sequence::Create(owner)
                        .Append(Tween::LocalMove(owner, t, {f, 1, 0}, 0.4f))
                        .Join(Tween::Scale(owner, t, 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo))
                        .Append(Tween::LocalRotate(owner, t, {0, 0, 15}, 0.3f))
                        .Join(Tween::Float(
                            owner, [value] { return *value; }, [value](float v) { *value = v; }, 1, 0.3f))
                        .Append(Tween::LocalMoveX(owner, t, -f, 0.2f))
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo);
                }
                break;
        }
    }
};

// One tween phase: every running tween advanced by one 60 fps frame.
void BM_TweenUpdate10000(benchmark::State& state) {
    Scene scene;
    TweenManager& manager = scene.engine.Get<TweenManager>();
    for (auto _ : state) manager.Update();
    // Counts 7,500 single tweens plus 5 for each of the 500 sequences; the sequences themselves
    // are not counted.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TweenUpdate10000)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the same tweens, for scale.
void BM_FrameWith10000Tweens(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Tweens)->Unit(benchmark::kMicrosecond);

// The peer: the same values written to the same properties by a hand loop over plain records, with the same
// eases, loops and sequence timing, and none of the tween engine around them.
struct HandLoop {
    // One animated object. Which fields matter depends on the kind: start and end for vectors,
    // from and to for single numbers, waypoints for the shake, and the seq fields and last for the
    // sequence. The pointers lead into the scene held by the same HandLoop.
    struct Record {
        int kind;
        Transform* target;
        Tint* tint;
        float* value;
        float* seqValue;
        Vec3 start, end;
        float from = 0, to = 0;
        std::vector<Vec3> waypoints;
        double last[5] = {-1, -1, -1, -1, -1};  // the sequence's nested tweens: where each was written last
        Vec3 seqRotateStart;
    };
    Scene scene{false};
    std::vector<Record> records;
    double time = 0;

    HandLoop() {
        for (int i = 0; i < 8000; ++i) records.push_back(MakeRecord(i));
    }

    // Reads the live start values, so it has to run before the first Frame moves anything; the
    // constructor sees to that.
    Record MakeRecord(int i) {
        Transform& t = *scene.targets[i];
        const float f = static_cast<float>(i % 17);
        Record r{};
        r.kind = i % 8, r.target = &t, r.tint = scene.tints[i];
        r.value = &scene.floats[i / 8], r.seqValue = &scene.floats[1000 + i / 8];
        switch (r.kind) {
            case 0:
                r.start = t.Position(), r.end = {f, 2, 0};
                break;
            case 1:
                r.from = t.LocalPosition().x, r.to = f;
                break;
            case 2:
                r.start = t.LocalScale(), r.end = {1.5f, 1.5f, 1.5f};
                break;
            case 3:
                // The tween is relative, so its end is the start plus a full turn back, not -360
                // itself.
                r.start = t.LocalEulerAngles(), r.end = r.start + Vec3{0, 0, -360};
                break;
            case 4:
                r.from = r.tint->GetColor().a, r.to = 0;
                break;
            case 5:
                r.from = *r.value, r.to = 5;
                break;
            case 6:
                r.start = t.Position(), r.end = {f, 0, 0};
                break;
            case 7:
                if (i % 16 == 7) {
                    // Kind 8 never comes from i % 8; it marks the shake so that Apply can tell it
                    // from the sequence, which stays 7.
                    r.kind = 8;
                    // Thirteen points bound twelve segments, alternating between the home position
                    // and 0.3 to its side. The first and last are both home, so the restart does
                    // not jump.
                    for (int k = 0; k <= 12; ++k) r.waypoints.push_back(t.LocalPosition() + Vec3{0.3f * (k % 2), 0, 0});
                } else {
                    r.start = t.LocalPosition(), r.end = {f, 1, 0};
                    r.seqRotateStart = t.LocalEulerAngles();
                }
                break;
        }
        return r;
    }

    // Eased progress of an endless loop of `d` seconds at `time`.
    static float Loop(double time, double d, bool yoyo, const Ease& ease) {
        // The whole part numbers the leg and the fraction is the progress within it. With d = 1.3
        // and time = 2.0, legs is about 1.54: leg 1 is odd, so a yoyo turns 0.54 into 0.46.
        // Mirroring before the ease makes the way back retrace the way out.
        const double legs = time / d;
        const int64_t leg = static_cast<int64_t>(legs);
        double x = legs - static_cast<double>(leg);
        if (yoyo && (leg & 1)) x = 1 - x;
        return static_cast<float>(ease.Evaluate(x));
    }

    // Not inlined, so instruction counters (callgrind) can tell a frame of it apart.
    [[gnu::noinline]] void Frame(double dt) {
        time += dt;
        for (Record& r : records) Apply(r);
    }

    // Writes the value for the current time outright instead of adding to the last one. The single
    // kinds use OutQuad, matching tweens that set no ease of their own, except the shake, which
    // runs linearly.
    void Apply(Record& r) {
        Transform& t = *r.target;
        switch (r.kind) {
            case 0:
                t.SetPosition(LerpUnclamped(r.start, r.end, Loop(time, 1.3, true, Ease::OutQuad)));
                break;
            case 1: {
                // The current position is read back so that only x changes, as in a tween of x
                // alone.
                Vec3 p = t.LocalPosition();
                p.x = LerpUnclamped(r.from, r.to, Loop(time, 0.7, false, Ease::OutQuad));
                t.SetLocalPosition(p);
                break;
            }
            case 2:
                t.SetLocalScale(LerpUnclamped(r.start, r.end, Loop(time, 0.9, true, Ease::OutQuad)));
                break;
            case 3:
                t.SetLocalEulerAngles(LerpUnclamped(r.start, r.end, Loop(time, 1.0, false, Ease::OutQuad)));
                break;
            case 4: {
                float a = LerpUnclamped(r.from, r.to, Loop(time, 0.6, true, Ease::OutQuad));
                r.tint->SetColor(r.tint->GetColor().WithAlpha(a));
                break;
            }
            case 5:
                *r.value = LerpUnclamped(r.from, r.to, Loop(time, 1.1, true, Ease::OutQuad));
                break;
            case 6: {
                const float e = Loop(time, 0.8, true, Ease::OutQuad);
                Vec3 p = LerpUnclamped(r.start, r.end, e);
                // Two arcs per leg: k is the progress within an arc and s maps it to -1..1, so 1 -
                // s * s is 0 at both ends and 1 in the middle. At e = 0.25, k is 0.5 and s is 0,
                // the top of the first arc.
                const float arcs = e * 2, k = e == 1.0f ? 1.0f : arcs - std::floor(arcs), s = 2 * k - 1;
                p.y += 1 * (1 - s * s);
                t.SetPosition(p);
                break;
            }
            case 7:
                ApplySequence(r);
                break;
            case 8: {
                const float s = Loop(time, 1.2, false, Ease::Linear) * 12;
                // Progress just below 1 can round to 1.0f, making s 12; the cap keeps segment + 1
                // at the last waypoint, index 12.
                const int segment = std::min(static_cast<int>(s), 11);
                t.SetLocalPosition(LerpUnclamped(r.waypoints[segment], r.waypoints[segment + 1], s - segment));
                break;
            }
        }
    }

    // Local time of a nested tween, or -1 when it was not moved since its last write.
    static double Nested(double playhead, double start, double full, double& last) {
        // Clamping parks a tween at exactly 0 or full outside its span, so the exact comparison
        // below recognises it as unmoved. Since last begins at -1, which no clamped time equals,
        // the first call always writes. For start 0.4 and full 0.3, a playhead of 0.2 gives 0 once
        // and then -1 until it passes 0.4.
        const double local = std::clamp(playhead - start, 0.0, full);
        if (local == last) return -1;
        last = local;
        return local;
    }

    void ApplySequence(Record& r) {
        Transform& t = *r.target;
        // The ease bends the playhead of the whole sequence, in seconds from 0 to 0.9; each nested
        // tween then applies its own OutQuad on top.
        const double p = 0.9 * Loop(time, 0.9, true, Ease::InOutSine);
        const float f = r.end.x;
        auto eased = [](double local, double d) { return static_cast<float>(Ease::OutQuad.Evaluate(local / d)); };
        if (double l = Nested(p, 0, 0.4, r.last[0]); l >= 0)
            t.SetLocalPosition(LerpUnclamped(r.start, r.end, eased(l, 0.4)));
        if (double l = Nested(p, 0, 0.4, r.last[1]); l >= 0) {
            // Past 0.2 s the scale is on its second, returning leg: l = 0.3 becomes x = 0.1, which
            // eases to 0.75 and gives a scale of 1.15.
            const bool back = l > 0.2;
            const double x = back ? (0.4 - l) : l;
            t.SetLocalScale(LerpUnclamped(Vec3::One(), Vec3{1.2f, 1.2f, 1.2f}, eased(x, 0.2)));
        }
        if (double l = Nested(p, 0.4, 0.3, r.last[2]); l >= 0) {
            t.SetLocalEulerAngles(LerpUnclamped(r.seqRotateStart, Vec3{0, 0, 15}, eased(l, 0.3)));
        }
        if (double l = Nested(p, 0.4, 0.3, r.last[3]); l >= 0) *r.seqValue = LerpUnclamped(0.0f, 1.0f, eased(l, 0.3));
        if (double l = Nested(p, 0.7, 0.2, r.last[4]); l >= 0) {
            // Runs after the move above and keeps the y and z it wrote. It starts from f, the x at
            // which that move ends, so the two join without a jump.
            Vec3 q = t.LocalPosition();
            q.x = LerpUnclamped(f, -f, eased(l, 0.2));
            t.SetLocalPosition(q);
        }
    }
};

void BM_HandLoopWriting10000Transforms(benchmark::State& state) {
    HandLoop loop;
    // An unmeasured first frame, in which all five nested tweens of each sequence write because
    // none has a last time yet; later frames skip the parked ones.
    loop.Frame(0.02);
    for (auto _ : state) loop.Frame(0.02);
    // Uses the tween count, not the 8,000 records, so that items per second compare directly with
    // the tween benchmarks.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_HandLoopWriting10000Transforms)->Unit(benchmark::kMicrosecond);

}  // namespace
