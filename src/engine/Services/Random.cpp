/*
 * Forwards each static draw to the RandomService of the current engine, looked up anew at every
 * call, so no stream is held here: the integer, float, value and rotation draws share the gameplay
 * stream, and Effects returns the other.
 */
#include "engine/Services/Random.h"

#include "engine/Services/RandomService.h"

namespace engine {

namespace {
RandomService& Service() {
    return Engine::Current().Get<RandomService>();
}
}  // namespace

int Random::Range(int a, int b) {
    return Service().Gameplay().Range(a, b);
}
float Random::Range(float a, float b) {
    return Service().Gameplay().Range(a, b);
}
float Random::Value() {
    return Service().Gameplay().Value();
}
Quat Random::Rotation() {
    return Service().Gameplay().Rotation();
}
IRandomSource& Random::Effects() {
    return Service().Effects();
}

}  // namespace engine
