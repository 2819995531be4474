#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "engine/Skeleton/TrackEntry.h"
#include "support/HeadlessEngine.h"

// A headless engine with the test rig: "Once" (0.1 s, events at 0 and 0.1), "Loop" (0.1 s, events at 0.03 and
// 0.07), "Idle" (0.2 s), "Blink" and "Empty" (0 s). Frames are 0.02 s.
class SkeletonFixture : public testing_support::HeadlessEngine {
public:
    using HeadlessEngine::Engine;
    SkeletonFixture() { engine::SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS); }

    engine::SkeletonDataPtr Rig() { return engine::SkeletonLibrary::Of(Engine()).Load("test_rig"); }
    engine::SkeletonAnimation& NewSkeleton(const std::string& name) {
        auto& skeleton = Create(name).AddComponent<engine::SkeletonAnimation>();
        skeleton.SkeletonDataAsset = Rig();
        skeleton.Initialize(false);
        return skeleton;
    }

    // Plays on track 0 and records every callback of the entry as "<frame> <Kind> <object>:<animation>[ <event>]".
    engine::TrackEntry Play(engine::SkeletonAnimation& s, const std::string& animation, bool loop,
                            float timeScale = 1) {
        engine::TrackEntry entry = s.AnimationState().SetAnimation(0, animation, loop);
        entry.SetTimeScale(timeScale);
        std::string who = s.GetGameObject().Name() + ":" + animation;
        auto note = [this, who](const std::string& what) {
            calls.push_back(std::to_string(Engine().FrameCount()) + " " + what + " " + who);
        };
        entry.Start().Add([note](engine::TrackEntry) { note("Start"); }).Release();
        entry.Event()
            .Add([note](engine::TrackEntry, const engine::SkeletonEvent& e) { note("Event " + e.Name() + " of"); })
            .Release();
        entry.Complete().Add([note](engine::TrackEntry) { note("Complete"); }).Release();
        entry.End().Add([note](engine::TrackEntry) { note("End"); }).Release();
        return entry;
    }

    std::vector<std::string> calls;
};
