/*
 * Prepares, shows, resets and spins the slots held in _gears, passing over a slot whose gear is
 * gone. EnableGears resets the slots and draws the broken ones into BrokenList; ReplacementGears
 * works from that list, so it has an effect only after EnableGears has filled it. DisableGears
 * ignores the list and also shows gears that EnableGears(false) had hidden.
 */
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/engine/EGearComponent.h"

namespace game {

namespace {

void ShowGear(EGearComponent& gear, bool show) {
    gear.GetGameObject().SetActive(show);
    if (engine::Transform* dot = gear.Dot()) dot->GetGameObject().SetActive(show);
}

}  // namespace

EGearComponent* EEngineGearsSystemComponent::GearAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_gears.size())) return nullptr;
    return _gears[static_cast<size_t>(index)].Gear.Get();
}

void EEngineGearsSystemComponent::EnableGears(bool enable) {
    std::vector<int> free;
    BrokenList.clear();
    for (int i = 0; i < static_cast<int>(_gears.size()); ++i) {
        free.push_back(i);
        EGearComponent* gear = GearAt(i);
        if (!gear) continue;
        // This has to come before the draw below: it stores the looks that SetGearSprite picks
        // from.
        gear->SetColliderSize(i, _gears[static_cast<size_t>(i)].GearSprite, enable);
        gear->GetTransform().SetLocalPosition({0, 0, 0});
        gear->GetGameObject().SetActive(true);
        // Ends a wobble left from the visit before, so that SetBroken(true) below does not lay a
        // second one over it.
        gear->SetBroken(false);
    }
    for (int k = 0; k < _brokenGear && !free.empty(); ++k) {
        int pick = engine::Random::Range(0, static_cast<int>(free.size()));
        EGearComponent* gear = GearAt(free[static_cast<size_t>(pick)]);
        // Taking the entry out keeps the picks distinct. With free = {0, 1, 2, 3} and pick = 1,
        // slot 1 breaks and {0, 2, 3} is left, where position 1 now means slot 2.
        free.erase(free.begin() + pick);
        if (!gear) continue;
        gear->GetGameObject().SetActive(enable);
        gear->SetBroken(true);
        gear->SetGearSprite(enable ? GearType::Broken : GearType::Outline);
        BrokenList.emplace_back(gear);
    }
}

void EEngineGearsSystemComponent::DisableGears(bool disable) {
    for (const GearInfo& info : _gears) {
        if (EGearComponent* gear = info.Gear.Get()) ShowGear(*gear, !disable);
    }
}

void EEngineGearsSystemComponent::ReplacementGears() {
    for (const auto& ref : BrokenList) {
        EGearComponent* gear = ref.Get();
        if (!gear) continue;
        gear->GetTransform().SetLocalPosition({0, 0, 0});
        gear->GetTransform().SetLocalScale({1, 1, 1});
        gear->NewPart(false);
        gear->SetGearSprite(GearType::Outline);
    }
}

std::vector<engine::Transform*> EEngineGearsSystemComponent::GetGearTransform() const {
    std::vector<engine::Transform*> out;
    for (const GearInfo& info : _gears) {
        EGearComponent* gear = info.Gear.Get();
        if (!gear) continue;
        out.push_back(&gear->GetTransform());
        if (engine::Transform* dot = gear->Dot()) out.push_back(dot);
    }
    return out;
}

void EEngineGearsSystemComponent::RotateGears(float angle, float time) {
    for (const GearInfo& info : _gears) {
        EGearComponent* gear = info.Gear.Get();
        if (!gear) continue;
        engine::Vec3 to{0, 0, gear->Rotate ? -angle : angle};
        // Dot() is null for a gear without a dot, so the list can hold a null and is checked
        // inside the loop.
        for (engine::Transform* t : {&gear->GetTransform(), gear->Dot()}) {
            if (!t) continue;
            // Beyond360 keeps whole turns: from 0, an angle of 720 goes round twice instead of
            // ending where it began.
            engine::Tween::LocalRotate(*this, *t, to, time, engine::RotateMode::Beyond360)
                .SetEase(engine::Ease::InOutSine);
        }
    }
}

}  // namespace game
