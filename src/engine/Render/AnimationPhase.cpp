/*
 * Updates registered components once per animation phase, animators before particles. The lists
 * hold weak references, so a destroyed component simply drops out at the next run.
 */
#include "engine/Render/AnimationPhase.h"

#include <algorithm>

namespace engine {

AnimationPhase::AnimationPhase(Engine& engine) : _engine(engine) {
    engine.AddPhaseHook(Phase::Animation, 100, [this] { Run(); });
}

void AnimationPhase::Add(Stage stage, Component& component) {
    auto& list = _lists[static_cast<int>(stage)];
    WeakRef<Component> ref(component);
    // A second Add for the same stage is ignored, so a component is not updated twice per run.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void AnimationPhase::Remove(Stage stage, Component& component) {
    auto& list = _lists[static_cast<int>(stage)];
    std::erase(list, WeakRef<Component>(component));
}

void AnimationPhase::Run() {
    RunList(_lists[static_cast<int>(Stage::Animators)]);
    RunList(_lists[static_cast<int>(Stage::Particles)]);
}

void AnimationPhase::RunList(std::vector<WeakRef<Component>>& list) {
    std::erase_if(list, [](const WeakRef<Component>& r) { return !r.Get(); });
    // A snapshot: an update may enable or disable other components.
    auto snapshot = list;
    float dt = _engine.DeltaTime();
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        // Checked per entry, because an earlier update in this loop may have disabled or destroyed
        // the component.
        if (!c || !c->IsActiveAndEnabled() || c->IsPendingDestroy()) continue;
        if (auto* a = dynamic_cast<Animated*>(c)) _engine.Guard("AnimationUpdate", c, [&] { a->AnimationUpdate(dt); });
    }
}

}  // namespace engine
