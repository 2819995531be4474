/*
 * Passes a component's requests on to the engine, which owns the lifecycle and the routines.
 */
#include "engine/Core/Component.h"

#include "engine/Core/Engine.h"
#include "engine/Routine/RoutineRunner.h"

namespace engine {

Component::~Component() {
    if (Id()) GetEngine().Objects().Unregister(*this);
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before delivery, because DeliverEnable refuses a component whose flag is still off.
    _enabled = enabled;
    Engine& engine = GetEngine();
    if (enabled) {
        // On an inactive object only the flag changes; OnEnable follows when the object is
        // activated.
        if (_gameObject->ActiveInHierarchy()) engine.DeliverEnable(*this);
    } else {
        engine.DeliverDisable(*this);
    }
}

bool Component::IsPendingDestroy() const { return _marked || _gameObject->IsPendingDestroy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return GetEngine().Routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { GetEngine().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

}  // namespace engine
