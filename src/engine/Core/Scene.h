#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"

namespace engine {

// The root objects of one loaded scene. A scene that is not live (being built, or a template's staging area)
// runs no callbacks for its objects.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool live) : _name(std::move(name)), _buildIndex(buildIndex), _live(live) {}

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLive() const { return _live; }
    const std::vector<GameObject*>& Roots() const { return _roots; }

    // The first component of type T in hierarchy order; inactive objects only on request.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (GameObject* root : _roots) {
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Transform;
    std::string _name;
    int _buildIndex;
    bool _live;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
