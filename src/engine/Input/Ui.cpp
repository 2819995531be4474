/*
 * Answers UI hit tests by forwarding them to the sink in UiInput. Pointer checks first look up the
 * pointer's state in InputSystem; a null state counts as not over the UI.
 */
#include "engine/Input/Ui.h"

#include "engine/Core/Engine.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/UiInput.h"

namespace engine {

namespace {
bool OverUi(const PointerState* p) {
    return p && !Ui::RaycastAll(p->Position).empty();
}
}  // namespace

bool Ui::IsPointerOverUi() {
    return OverUi(Engine::Current().Get<InputSystem>().Primary());
}

bool Ui::IsPointerOverUi(int pointerId) {
    return OverUi(Engine::Current().Get<InputSystem>().FindPointer(pointerId));
}

std::vector<WeakRef<GameObject>> Ui::RaycastAll(Vec2 screen) {
    auto* ui = Engine::Current().Find<UiInput>();
    if (!ui || !ui->sink) return {};
    return ui->sink->RaycastAll(screen);
}

}  // namespace engine
