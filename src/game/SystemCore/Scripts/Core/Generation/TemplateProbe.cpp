/*
 * Lets a caller read values off a registered template without starting it: ProbeTemplate looks the
 * builder up, builds it under a holder that is already switched off, passes the root to the
 * callback and leaves the removal to DestroyAtExit.
 */
#include "game/SystemCore/Scripts/Core/Generation/TemplateProbe.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"

namespace game {

namespace {

// Destroys the object on every way out of the scope, exceptions included. Copying is deleted
// because a second copy would destroy the same object again.
class DestroyAtExit {
public:
    explicit DestroyAtExit(engine::GameObject& object) : _object(object) {}
    ~DestroyAtExit() { _object.GetEngine().Destroy(_object); }
    DestroyAtExit(const DestroyAtExit&) = delete;
    DestroyAtExit& operator=(const DestroyAtExit&) = delete;

private:
    engine::GameObject& _object;
};

}  // namespace

void ProbeTemplate(const std::string& pointer, const std::string& name,
                   const std::function<void(engine::GameObject& root)>& read) {
    const engine::TemplateBuilder* builder = engine::Templates::Find(name);
    if (!builder) RejectConfig(pointer, "no template is registered under the name \"" + name + "\"");
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& holder = engine.CreateGameObject("Template probe");
    holder.SetActive(false);
    // Declared before the build, so the holder is also removed when Instantiate throws.
    DestroyAtExit cleanup(holder);
    read(engine.Instantiate(*builder, &holder.GetTransform()));
}

}  // namespace game
