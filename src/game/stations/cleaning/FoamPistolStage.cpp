/*
 * Runs a foam stage from laying out its points to sending the pistol away. SetBubblePistolItem
 * sets everything up and hands each point EndBubble as its handler; those calls are counted in
 * _complete until the goal is reached, and the finish then runs once through to the hose's return.
 */
#include "game/stations/cleaning/FoamPistolStage.h"

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/WeakHandler.h"

namespace game {

void FoamPistolStage::SetBubblePistolItem() {
    BeginStage();
    SetHose();
    SetPistol(WeakHandler(*this, &FoamPistolStage::Arrived));
    SetPulsar();
    CompleteLogic();
    MicrobeSpawn();
    SetEffect();
    AfterStart();
}

// Every point waits clear at a random size, with a random foam picture.
void FoamPistolStage::CompleteLogic() {
    const auto& points = Points();
    _complete = 0;
    SetGoal(points.size());
    for (const auto& ref : points) {
        EFoamPointComponent* point = ref.Get();
        if (!point) continue;
        // The picture shown now and the one passed to Init are separate draws, so they may differ.
        point->SetVisuals(engine::Random::Range(_bubleScale.x, _bubleScale.y), DrawOne(_bubbleSprite), false);
        point->GetGameObject().SetActive(true);
        point->Init(WeakHandler(*this, &FoamPistolStage::EndBubble), DrawOne(_bubbleSprite));
        _pointList.emplace_back(point);
    }
}

void FoamPistolStage::EndBubble() {
    // Hits short of the goal end here; the rest is the finish.
    if (!CountHit(_complete)) return;
    bool goalLast = _finish == Finish::OpacityThenGoal;
    for (const auto& ref : _pointList) {
        if (EFoamPointComponent* point = ref.Get()) point->ColorFade(FoamType::Bubble, goalLast);
    }
    // The goal callback fires at one of two places: here, before the voice and the pistol's
    // return, for Full, or after EndPulsar for OpacityThenGoal.
    if (!goalLast) FireComplete();
    if (AudioSystemProvider* audio = Audio()) audio->PlaySupportVoice(1);
    EndHose(WeakHandler(*this, &FoamPistolStage::CompleteComponentLogic));
    EndBubbleEffect();
    MicrobeStop();
    EndPulsar();
    if (goalLast) FireComplete();
}

}  // namespace game
