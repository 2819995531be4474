#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"
#include "game/stations/cleaning/MicrobeType.h"
#include "game/stations/tools/IdleTutorComponent.h"
#include "game/stations/tools/SubBrushDragComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/TutorStage.h"

namespace game {

// What the three wash tutors share: the idle-tutor machine with the washes' three kinds of stage, each stage
// taking over its step component's OnComplete and tool handle when it is armed.
// - A carried tool (foam pistol, air gun): the hand carries the real tool along the path; the ghost hose is shown
//   while the stage is armed.
// - The brush: the ghost brush fades in and spins while the hand shows the path.
// - A water pistol: the ghost jet and pistol follow 2 units above the hand, from a live microbe of the wash's kind
//   when there is one.
// The body tutor alone has a shade (SubTutorBgFadeComponent), laid at the start of every pass.
class WashTutorComponent : public IdleTutorComponent {
protected:
    template <class TStep>
    TutorStage CarriedToolStage(std::string flag, VoiceKey voice, engine::WeakRef<SubPistolDragComponent>& drag,
                                std::function<void()> showHose) {
        TutorStage stage = HandleStage<TStep>(std::move(flag), voice, drag, std::move(showHose));
        stage.Ghosts = 1;
        stage.Show = [this, &drag](int) { ShowCarried(drag.Get()); };
        return stage;
    }
    template <class TStep>
    TutorStage BrushStage(std::string flag, VoiceKey voice, engine::WeakRef<SubBrushDragComponent>& drag) {
        TutorStage stage = HandleStage<TStep>(std::move(flag), voice, drag, nullptr);
        stage.Show = [this](int) { ShowBrush(); };
        stage.Release = [this, &drag] {
            ReleaseTool(drag.Get());
            StopBrush();
        };
        return stage;
    }
    template <class TStep>
    TutorStage WaterStage(std::string flag, VoiceKey voice, engine::WeakRef<SubPistolDragComponent>& drag,
                          std::optional<MicrobeType> microbes) {
        TutorStage stage = HandleStage<TStep>(std::move(flag), voice, drag, nullptr);
        if (microbes) stage.Candidates = [this, kind = *microbes] { return CollectMicrobes(kind); };
        stage.Show = [this](int pick) { ShowWater(pick); };
        stage.Release = [this, &drag] {
            ReleaseTool(drag.Get());
            StopJet();
        };
        return stage;
    }

private:
    // Arming fetches the step and its handle and gives the step's OnComplete the stop handler; showing raises the
    // handle's OnTutor; stopping its OffTutor unless the child holds it.
    template <class TStep, class Handle>
    TutorStage HandleStage(std::string flag, VoiceKey voice, engine::WeakRef<Handle>& drag,
                           std::function<void()> onArm) {
        TutorStage stage;
        stage.Flag = std::move(flag);
        stage.Voice = voice;
        stage.Prepare = [this, &drag, onArm = std::move(onArm)]() -> std::function<void()>* {
            TStep* step = GetModuleComponent<TStep>();
            if (!step) return nullptr;
            drag = dynamic_cast<Handle*>(step->GetDrag());
            step->OnComplete = Guarded([this] { EndTutor(); });
            if (onArm) onArm();
            return nullptr;
        };
        stage.Tutor = [&drag] {
            if (Handle* handle = drag.Get()) handle->OnTutor.Invoke();
        };
        stage.Release = [this, &drag] { ReleaseTool(drag.Get()); };
        return stage;
    }

    void ShowCarried(SubPistolDragComponent* handle);
    void ShowBrush();
    void StopBrush();
    void ShowWater(int pick);
    void StopJet();
    // The start of every pass: the hand, the shade, the hint particles.
    void PassBegin();
    // The live microbes of `kind` on the car (a dying one until it is switched off); their count.
    int CollectMicrobes(MicrobeType kind);

    std::vector<engine::WeakRef<engine::Transform>> _microbes;
};

}  // namespace game
