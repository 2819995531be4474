#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "support/HeadlessEngine.h"

namespace testing_support {

// A module holding only a car; no game systems, so parts play no sound.
class BenchModule : public game::AbstractModuleModel {
public:
    void Initialized(game::AbstractEntityModel*, game::AbstarctSystemProvider*) override {}
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
};

// Parts on bare objects, listed in one provider that is initialised with a module whose car is "Car".
class PartsBench : public HeadlessEngine {
protected:
    PartsBench() {
        car = &Create("Car").AddComponent<game::EntityBaseModel>();
        module = &Create("Module").AddComponent<BenchModule>();
        module->Model = car;
        provider = &Create("Parts").AddComponent<game::SubModuleProvider>();
    }
    template <class T>
    T& Part(engine::GameObject& object, bool used = true) {
        T& part = object.AddComponent<T>();
        part._subProvider = provider;
        part.IsUsed = used;
        provider->Components.emplace_back(&part);
        return part;
    }
    void Init() { provider->Initialize(module); }
    int Frames(double seconds) { return static_cast<int>(seconds / 0.02 + 0.5); }
    // Frames stepped until `done` holds, the frame that made it hold counted; -1 after three seconds.
    int FramesUntil(const std::function<bool()>& done) {
        for (int frames = 0; frames < 150; ++frames) {
            if (done()) return frames;
            Step();
        }
        return -1;
    }

    // The events a test follows, each with the frame it came in, counted by StepCounting since ResetTrace.
    struct Raised {
        std::string name;
        int frame;
        bool operator==(const Raised&) const = default;
    };
    void Record(const std::string& name, engine::Event<>& event) {
        hooks.push_back(event.Add([this, name] { trace.push_back({name, frame}); }));
    }
    void Record(const std::string& name, engine::Event<int>& event) {
        hooks.push_back(event.Add([this, name](int i) { trace.push_back({name + " " + std::to_string(i), frame}); }));
    }
    void StepCounting(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Step();
        }
    }
    void ResetTrace() {
        trace.clear();
        frame = 0;
    }

    game::EntityBaseModel* car;
    BenchModule* module;
    game::SubModuleProvider* provider;
    std::vector<Raised> trace;
    std::vector<engine::Subscription> hooks;
    int frame = 0;
};

}  // namespace testing_support
