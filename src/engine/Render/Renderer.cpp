/*
 * Supplies the fallback bounds for renderers that do not override Bounds.
 */
#include "engine/Render/Renderer.h"

#include "engine/Core/Transform.h"

namespace engine {

engine::Bounds Renderer::Bounds() const { return {GetTransform().Position(), {}}; }

}  // namespace engine
