#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Engine.h"

namespace engine {

// Scenes by build index (0: start-up, 1: game). Loading replaces the active scene at the end of a frame.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : _engine(engine) {}

    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    const Entry* Find(int buildIndex) const;
    // Replaces the active scene at the end of the current frame; an unknown index logs an error.
    void LoadScene(int buildIndex);
    // Called by the engine after the destruction pass.
    void EndOfFrame();

private:
    std::unique_ptr<Scene> Build(int buildIndex);

    Engine& _engine;
    std::map<int, Entry> _entries;
    int _pendingLoad = -1;
};

// Template builders by name; configuration assets refer to templates by these names.
class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static const TemplateBuilder* Find(std::string_view name);
};

}  // namespace engine
