#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/AsyncLoad.h"
#include "engine/Core/Engine.h"

namespace engine {

// One step of loading a scene's assets (decoding a catalog, reading a config) before its objects are built.
using LoadJob = std::function<void(Engine&)>;

// Scenes by build index (0: start-up, 1: game), each with a name, its asset jobs and a builder that may come in
// slices. Loading replaces the active scene at the end of a frame: the old scene's objects are destroyed
// (persistent ones kept) and the new scene's objects are awoken.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : _engine(engine) {}

    struct Entry {
        std::string name;
        std::vector<SceneBuilder> slices;
        std::vector<LoadJob> assets;
    };
    void Register(int buildIndex, std::string name, SceneBuilder builder, std::vector<LoadJob> assets = {});
    void Register(int buildIndex, std::string name, std::vector<SceneBuilder> slices, std::vector<LoadJob> assets);
    const Entry* Find(int buildIndex) const;

    // Replaces the active scene at the end of the current frame; an unknown index, or a load already under way,
    // logs an error.
    void LoadScene(int buildIndex);
    // Loads over several frames: the asset jobs, then the builder slices, run on the main thread at the end of
    // each frame, at most LoadBudget() jobs a frame. An unknown index, or a load already under way, logs an
    // error and gives an empty handle.
    AsyncLoad LoadSceneAsync(int buildIndex);
    // Jobs per frame for asynchronous loads (at least 1).
    void SetLoadBudget(int jobsPerFrame) { _budget = jobsPerFrame < 1 ? 1 : jobsPerFrame; }
    int LoadBudget() const { return _budget; }
    bool IsLoading() const { return _pendingLoad >= 0 || _async != nullptr; }

    // Called by the engine after the destruction pass.
    void EndOfFrame();
    // Called by the engine's teardown: marks the objects of a scene still loading for destruction.
    void DiscardPending();

private:
    struct InFlight {
        int buildIndex;
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncLoad::State> state;
    };
    bool CanStart(int buildIndex) const;
    std::unique_ptr<Scene> Build(int buildIndex);
    void RunJob(const Entry& entry, Scene& scene, int job);
    void AdvanceAsync();

    Engine& _engine;
    std::map<int, Entry> _entries;
    int _pendingLoad = -1;
    std::unique_ptr<InFlight> _async;
    int _budget = 4;
};

// Template builders by name; configuration assets refer to templates by these names.
class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static const TemplateBuilder* Find(std::string_view name);
};

}  // namespace engine
