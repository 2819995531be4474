/*
 * Puts microbes on the car's rust stains and keeps their number up as they die. After Initialize,
 * CreateMicrobes takes the derust layer's shared stain list, and StartMicrobesMove makes the body
 * collider and passes both to the microbes through Wake. A death returns through the callback set
 * there to OnMicrobeKilled, which may place and wake a replacement in the same way.
 * StopNewMicrobesInstantiation breaks that cycle, and the three step methods finish by advancing
 * the station through EndStep.
 */
#include "game/stations/bodywork/derust/DerustMicrobeComponent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Engine.h"
#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

void DerustMicrobeComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _rustPointCalculatorComponent = StationLinks::CarComponent<ERustPointCalculatorComponent>(module);
    _audioSystem = StationLinks::Audio(module);
    _audioKeysDead = {AudioKey::Microb_1, AudioKey::Microb_2, AudioKey::Microb_3, AudioKey::Microb_4};
}

engine::Transform& DerustMicrobeComponent::BodyObject() const {
    ERustPointCalculatorComponent* calculator = _rustPointCalculatorComponent.Get();
    engine::SpriteRenderer* body = calculator ? calculator->TargetSpriteRenderer.Get() : nullptr;
    if (!body) throw std::logic_error("The rust microbes have no car body");
    return body->GetTransform();
}

void DerustMicrobeComponent::CreateMicrobes() {
    _instantateNewMicrobes = true;
    AbstractModuleModel* module = _module.Get();
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    auto* layer = components ? components->GetModuleComponent<DerustVisualStateComponent>() : nullptr;
    if (!layer) throw std::logic_error("The rust microbes have no derust layer");
    // Shares the layer's list rather than copying it, so changes on either side are seen by both.
    _rustPoints = layer->RustPoints;
    // Also guards the loop below: it draws until it has enough distinct indices and would never
    // finish with fewer stains than microbes.
    if (static_cast<int>(_rustPoints->size()) < _startMicrobesCount)
        throw std::runtime_error("Can't spawn that much of microbes");
    _currentMicrobeCount = _startMicrobesCount;
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < _startMicrobesCount) {
        int index = engine::Random::Range(0, static_cast<int>(_rustPoints->size()));
        // A repeated index is dropped and drawn again, so no two starting microbes share a stain.
        if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
    }
    for (int index : chosen) {
        SubRustPointComponent* stain = (*_rustPoints)[index].Get();
        // A stain that no longer exists is passed over, so fewer microbes than asked for may
        // appear.
        if (!stain) continue;
        SubMicrobeComponent& microbe = Place(*stain);
        microbe.GetGameObject().SetActive(false);
        _microbes.emplace_back(&microbe);
    }
    EndStep();
}

SubMicrobeComponent& DerustMicrobeComponent::Place(SubRustPointComponent& stain) {
    if (!microbePrefab) throw std::logic_error("The rust microbes have no microbe template");
    SubMicrobeComponent& microbe = microbePrefab(GetEngine(), BodyObject());
    // The microbe is made under the body but placed by the stain's own position, so it starts
    // exactly on the stain.
    microbe.GetTransform().SetPosition(stain.GetTransform().Position());
    return microbe;
}

void DerustMicrobeComponent::StartMicrobesMove() {
    engine::Transform& body = BodyObject();
    auto& outline = body.GetGameObject().AddComponent<engine::PolygonCollider2D>();
    if (auto* picture = body.GetGameObject().GetComponent<engine::SpriteRenderer>(); picture && picture->Sprite())
        outline.FromSpriteOutline(*picture->Sprite());
    // Must be set before the loop, because Wake reads the collider from this field.
    _collider = &outline;
    // Goes over a copy, so changes to _microbes made by a callback cannot invalidate the loop.
    for (const auto& ref : std::vector(_microbes)) {
        if (SubMicrobeComponent* microbe = ref.Get()) Wake(*microbe);
    }
    EndStep();
}

void DerustMicrobeComponent::Wake(SubMicrobeComponent& microbe) {
    microbe.Initialize(_module.Get(), _collider.Get(), _rustPoints,
                       [self = engine::WeakRef<DerustMicrobeComponent>(this)](SubMicrobeComponent& dead) {
                           if (DerustMicrobeComponent* manager = self.Get()) manager->OnMicrobeKilled(dead);
                       });
    microbe.OnKill.Add(this, &DerustMicrobeComponent::Squeak);
}

void DerustMicrobeComponent::Squeak() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayRandomEffect(_audioKeysDead, 1);
}

void DerustMicrobeComponent::StopNewMicrobesInstantiation() {
    // Turned off before the kills, so that the deaths they cause bring no replacements.
    _instantateNewMicrobes = false;
    for (const auto& ref : std::vector(_microbes)) {
        if (SubMicrobeComponent* microbe = ref.Get()) microbe->Kill();
    }
    EndStep();
}

// A replacement needs a rusty stain; with none left there is nothing to crawl to, and none comes.
void DerustMicrobeComponent::OnMicrobeKilled(SubMicrobeComponent& microbe) {
    std::erase(_microbes, engine::WeakRef<SubMicrobeComponent>(&microbe));
    // The dead microbe is already out of the count. Starting with three, the first two deaths
    // leave 2 against quotas of 3 and 2, so both are replaced and the quota falls to 1. The third
    // leaves 2 against 1 and is not replaced; the fourth leaves 1 and is, so the number stays at
    // two.
    if (static_cast<int>(_microbes.size()) > _currentMicrobeCount || !_instantateNewMicrobes || !_rustPoints) return;
    std::vector<SubRustPointComponent*> rusty;
    for (const auto& ref : *_rustPoints) {
        if (SubRustPointComponent* stain = ref.Get(); stain && !stain->IsUsed) rusty.push_back(stain);
    }
    if (rusty.empty()) return;
    // Other microbes are not considered, so a replacement may land on a stain that already has
    // one.
    SubMicrobeComponent& replacement = Place(*rusty[engine::Random::Range(0, static_cast<int>(rusty.size()))]);
    Wake(replacement);
    _microbes.emplace_back(&replacement);
    if (_currentMicrobeCount > 1) --_currentMicrobeCount;
}

void DerustMicrobeComponent::DestroyCollider() {
    if (engine::PolygonCollider2D* outline = _collider.Get()) engine::Destroy(*outline);
    // Resetting the reference makes a second call harmless, as when Clear follows an earlier
    // removal.
    _collider.Reset();
}

void DerustMicrobeComponent::Clear() {
    // The list is the layer's own, so this empties it there too.
    if (_rustPoints) _rustPoints->clear();
    _microbes = {};
    DestroyCollider();
}

void DerustMicrobeComponent::EndStep() {
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

}  // namespace game
