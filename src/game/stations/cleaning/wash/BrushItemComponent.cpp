/*
 * Collects the car's foam points, counts the ones scrubbed and closes the brush stage at the goal.
 * SetBrushItem prepares a run, and CompleteLogic gives each live point a callback to EndBrush,
 * which counts the reports. The goal leads to CompleteComponentLogic, which sends the brush away,
 * and Gone then lets the base class end the step. Stored point references are checked for null
 * before use.
 */
#include "game/stations/cleaning/wash/BrushItemComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EarlierStageLook.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/WeakHandler.h"
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"
#include "game/stations/tools/SubBrushComponent.h"
#include "game/stations/tools/SubBrushDragComponent.h"
#include "game/stations/tools/SubBrushEffectComponent.h"
#include "game/stations/tools/SubBrushPulsarComponent.h"
#include "game/stations/tools/SubBrushRotateComponent.h"

namespace game {

void BrushItemComponent::SetBrushItem() {
    BeginStage();
    MicrobeSpawn();
    SetDrag(WeakHandler(*this, &BrushItemComponent::VoiceBegin));
    CompleteLogic();
    SetRotate();
    SetEffect();
    SetPulsar();
}

void BrushItemComponent::CompleteLogic() {
    const auto& points = CarPart<ECreatStagePointComponent>().FoamPoints;
    // The count starts again from zero, so hits of an earlier run do not count towards the goal
    // set next.
    _complete = 0;
    SetGoal(points.size());
    const BubbleWashPistolItemComponent* foam = Stage<BubbleWashPistolItemComponent>();
    // A foam stage that exists but has not played counts the same as none: the points then get a
    // foam look before Init prepares them for the brush.
    bool foamed = foam && foam->Play;
    for (const auto& ref : points) {
        EFoamPointComponent* point = ref.Get();
        if (!point) continue;
        if (!foamed) ShowEarlierStageLook(*point, DrawOne(_bubbleSprite), FoamType::Bubble, kBodyStandaloneScale);
        point->Init(WeakHandler(*this, &BrushItemComponent::EndBrush), DrawOne(_soapSprite));
        _pointList.emplace_back(point);
    }
}

void BrushItemComponent::EndBrush() {
    // Reports below the goal end here, with nothing done beyond the count.
    if (!CountHit(_complete)) return;
    for (const auto& ref : _pointList) {
        if (EFoamPointComponent* point = ref.Get()) point->Brush();
    }
    CompleteComponentLogic();
}

void BrushItemComponent::CompleteComponentLogic() {
    FireComplete();
    if (AudioSystemProvider* audio = Audio()) audio->PlaySupportVoice(1);
    EndPulsar();
    Part<SubBrushComponent>().BrushEnd(WeakHandler(*this, &BrushItemComponent::Gone));
}

void BrushItemComponent::Gone() {
    // The class name is needed here: a plain call would run the override above again and never
    // reach the base finish.
    WashTargetStage::CompleteComponentLogic();
}

ToolHandle* BrushItemComponent::GetDrag() const {
    return FindPart<SubBrushDragComponent>();
}

void BrushItemComponent::VoiceBegin() {
    VoiceBegine("BrushWash", VoiceKey::murkosh_brush_tutorial);
}

void BrushItemComponent::SetDrag(std::function<void()> onArrived) {
    Part<SubBrushComponent>().SetDrag(std::move(onArrived));
}

void BrushItemComponent::SetRotate() {
    Part<SubBrushRotateComponent>().SetBrushRotate();
}

void BrushItemComponent::SetEffect() {
    Part<SubBrushEffectComponent>().SetBrushEffect();
}

void BrushItemComponent::SetPulsar() {
    Part<SubBrushPulsarComponent>().SetPulsar();
}

void BrushItemComponent::EndPulsar() {
    Part<SubBrushPulsarComponent>().EndPulsar();
}

void BrushItemComponent::MicrobeSpawn() {
    SpawnMicrobesOnce<SubWashMicrobeLogicComponent>();
}

}  // namespace game
