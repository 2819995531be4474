/*
 * Loads registered scenes by treating each one's asset jobs and builder slices as one numbered run
 * of jobs. Requests only record what is wanted; the work happens in EndOfFrame, either whole
 * through Build or a few jobs a frame through AdvanceAsync. Both fill a scene that is not live and
 * hand it to the engine once every job has run, and discard it if a job's exception gets through.
 * _pendingLoad and _async stand for a single request between them, which CanStart enforces.
 * Templates keeps its own table, shared by the whole process.
 */
#include "engine/Core/SceneManager.h"

#include "engine/Core/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder, std::vector<LoadJob> assets) {
    std::vector<SceneBuilder> slices;
    slices.push_back(std::move(builder));
    Register(buildIndex, std::move(name), std::move(slices), std::move(assets));
}

void SceneManager::Register(int buildIndex, std::string name, std::vector<SceneBuilder> slices,
                            std::vector<LoadJob> assets) {
    _entries[buildIndex] = Entry{std::move(name), std::move(slices), std::move(assets)};
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    auto it = _entries.find(buildIndex);
    return it == _entries.end() ? nullptr : &it->second;
}

bool SceneManager::CanStart(int buildIndex) const {
    if (!Find(buildIndex)) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (IsLoading()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " not loaded: another scene load is under way");
        return false;
    }
    return true;
}

void SceneManager::LoadScene(int buildIndex) {
    if (CanStart(buildIndex)) _pendingLoad = buildIndex;
}

AsyncLoad SceneManager::LoadSceneAsync(int buildIndex) {
    if (!CanStart(buildIndex)) return {};
    const Entry& entry = *Find(buildIndex);
    _async = std::make_unique<InFlight>();
    _async->buildIndex = buildIndex;
    _async->scene = std::make_unique<Scene>(entry.name, buildIndex, false);
    _async->state = std::make_shared<AsyncLoad::State>();
    _async->state->jobsTotal = static_cast<int>(entry.assets.size() + entry.slices.size());
    // Keeps the total above zero for a scene with nothing to do. RunJob then gets job 0, finds no
    // slice for it and returns, so the load still completes by the usual path.
    if (_async->state->jobsTotal == 0) _async->state->jobsTotal = 1;
    return AsyncLoad(_async->state);
}

void SceneManager::EndOfFrame() {
    if (_async) {
        AdvanceAsync();
        return;
    }
    if (_pendingLoad < 0) return;
    int index = _pendingLoad;
    // Cleared before the build, so a builder or a callback during the switch can already request
    // the next load, and an exception leaves no stale request behind.
    _pendingLoad = -1;
    _engine.SwitchToScene(Build(index));
}

void SceneManager::RunJob(const Entry& entry, Scene& scene, int job) {
    size_t assets = entry.assets.size();
    if (static_cast<size_t>(job) < assets) {
        _engine.Guard("scene asset job", nullptr, [&] { entry.assets[job](_engine); });
        return;
    }
    // Jobs past the assets count on into the slices: with 2 assets, job 3 is slice 1.
    size_t slice = job - assets;
    if (slice >= entry.slices.size()) return;
    _engine.Guard("scene builder", nullptr,
                  [&] { _engine.BuildInto(scene, [&] { entry.slices[slice](_engine, scene); }); });
}

void SceneManager::AdvanceAsync() {
    const Entry& entry = *Find(_async->buildIndex);
    AsyncLoad::State& state = *_async->state;
    try {
        // With a budget of 4, ten jobs take three frames: 4, 4, then 2. Once all have run, later
        // frames skip the loop and only test allowActivation.
        for (int n = 0; n < _budget && state.jobsDone < state.jobsTotal; ++n) {
            RunJob(entry, *_async->scene, state.jobsDone);
            ++state.jobsDone;
        }
    } catch (...) {
        _engine.DiscardScene(*_async->scene);
        _async.reset();
        throw;
    }
    if (state.jobsDone < state.jobsTotal || !state.allowActivation) return;
    // Taken out of _async first, so IsLoading() is false during the switch and a load started from
    // there is not overwritten. The handle reads done only after the switch has returned.
    std::unique_ptr<InFlight> done = std::move(_async);
    _engine.SwitchToScene(std::move(done->scene));
    done->state->done = true;
}

void SceneManager::DiscardPending() {
    if (!_async || !_async->scene) return;
    // Loops over a copy, which stays valid whatever Destroy does to the root list.
    for (GameObject* root : std::vector<GameObject*>(_async->scene->Roots())) _engine.Destroy(*root);
}

std::unique_ptr<Scene> SceneManager::Build(int buildIndex) {
    const Entry& entry = *Find(buildIndex);
    auto scene = std::make_unique<Scene>(entry.name, buildIndex, false);
    try {
        for (int job = 0; job < static_cast<int>(entry.assets.size() + entry.slices.size()); ++job) {
            RunJob(entry, *scene, job);
        }
    } catch (...) {
        // A builder that throws under fail-fast leaves its objects in a scene that is never switched to: they go
        // with it.
        _engine.DiscardScene(*scene);
        throw;
    }
    return scene;
}

namespace {
std::map<std::string, TemplateBuilder, std::less<>>& TemplateMap() {
    // Built on first use, so registration from another file's static initialiser does not depend
    // on initialisation order.
    static std::map<std::string, TemplateBuilder, std::less<>> map;
    return map;
}
}  // namespace

void Templates::Register(std::string name, TemplateBuilder builder) {
    TemplateMap()[std::move(name)] = std::move(builder);
}

const TemplateBuilder* Templates::Find(std::string_view name) {
    auto& map = TemplateMap();
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace engine
