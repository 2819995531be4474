#include "engine/Core/SceneManager.h"

#include "engine/Core/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    _entries[buildIndex] = Entry{std::move(name), std::move(builder)};
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    auto it = _entries.find(buildIndex);
    return it == _entries.end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("No scene with build index " + std::to_string(buildIndex));
        return;
    }
    _pendingLoad = buildIndex;
}

void SceneManager::EndOfFrame() {
    if (_pendingLoad < 0) return;
    int index = _pendingLoad;
    _pendingLoad = -1;
    _engine.SwitchToScene(Build(index));
}

std::unique_ptr<Scene> SceneManager::Build(int buildIndex) {
    const Entry* entry = Find(buildIndex);
    auto scene = std::make_unique<Scene>(entry->name, buildIndex, false);
    _engine.BuildInto(*scene, [&] { entry->builder(_engine, *scene); });
    return scene;
}

namespace {
std::map<std::string, TemplateBuilder, std::less<>>& TemplateMap() {
    static std::map<std::string, TemplateBuilder, std::less<>> map;
    return map;
}
}  // namespace

void Templates::Register(std::string name, TemplateBuilder builder) { TemplateMap()[std::move(name)] = std::move(builder); }

const TemplateBuilder* Templates::Find(std::string_view name) {
    auto& map = TemplateMap();
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace engine
