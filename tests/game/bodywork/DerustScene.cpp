/*
 * Drives a grinder station the way a player would, through a simulated finger and single frames.
 * StartMade or a fixed route supplies the station, and Grinding finds it for the other helpers.
 * Hold presses on a tool and records the finger in _disc; MoveDisc leads it on from there and
 * LetGo lifts it at the same point, so they have to be called in that order.
 */
#include "DerustScene.h"

#include <stdexcept>

#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"

namespace paint_test {

using namespace game;

AbstractModuleModel& DerustScene::StartMade(const std::string& name) {
    AbstractModuleModel* made = nullptr;
    // The callback writes to a local variable, so it has to run before AddDynamicModule returns;
    // otherwise the check below throws.
    Modules().AddDynamicModule(name, [&made](AbstractModuleModel& m) { made = &m; });
    if (!made) throw std::logic_error("the station " + name + " was not added");
    _made = made;
    Modules().SetStage(*made, true);
    // Added after SetStage, so a completion raised during SetStage itself would not be counted.
    made->OnComplete.Add([this] { ++completions; }).Release();
    return *made;
}

AbstractModuleModel& DerustScene::Grinding() const {
    // The weak reference becomes null once the station is destroyed. The search then falls back to
    // the stage list, and throws if no grinder stage is there.
    if (AbstractModuleModel* made = _made.Get()) return *made;
    for (const auto& ref : Modules().GetListModule()) {
        AbstractModuleModel* stage = ref.Get();
        if (stage && (stage->Type == ModuleType::DerustModule || stage->Type == ModuleType::EliminationCorrosionModule))
            return *stage;
    }
    throw std::logic_error("no grinder station runs");
}

void DerustScene::SpreadStains(int count) {
    auto& calculator = *Car().GetEntityComponent<ERustPointCalculatorComponent>();
    calculator.RustPoints.clear();
    for (int i = 0; i < count; ++i) {
        // Ten positions to a row: i = 13 is column 3 of row 1, at x = -4 + 2.7 = -1.3 and y = -1 +
        // 0.9 = -0.1.
        calculator.RustPoints.push_back(
            {-4.0f + 0.9f * static_cast<float>(i % 10), -1.0f + 0.9f * static_cast<float>(i / 10), 0});
    }
}

void DerustScene::WaitForGrinder() {
    StepUntil([this] { return !GrinderPart().IsUsed; }, 10);
}

void DerustScene::GrabGrinder() {
    Hold(GrinderPart().GetTransform());
}

void DerustScene::Hold(engine::Transform& tool) {
    _disc = tool.Position();
    driver->PointerDownWorld(0, _disc);
    Step();
    // A tiny move spread over 25 frames, half a second at 0.02 s a frame, gives the tool time to
    // slide while the finger hardly leaves its place.
    MoveDisc(_disc + engine::Vec3{0.01f, 0, 0}, 25);
}

void DerustScene::MoveDisc(engine::Vec3 to, int frames) {
    engine::Vec3 from = _disc;
    for (int i = 1; i <= frames; ++i) {
        // Even steps from the old point, the last one landing on the target: with 2 frames the
        // finger is halfway, then there.
        _disc = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        driver->PointerMoveWorld(0, _disc);
        // Read before and after the frame, so only the change to locked sets the time; moves made
        // with the grinder already locked leave it alone.
        bool locked = GrinderPart().IsUsed;
        Step();
        if (!locked && GrinderPart().IsUsed) _lockedAt = Now();
    }
}

void DerustScene::LetGo() {
    driver->PointerUpWorld(0, _disc);
    Step();
}

int DerustScene::GrindStains(int most) {
    int visited = 0;
    // A copy, because the loop steps frames and the layer's own list can be emptied while the
    // station runs.
    RustPointList stains = *RustLayer().RustPoints;
    for (const auto& ref : stains) {
        if (visited >= most || GrinderPart().IsUsed) break;
        SubRustPointComponent* stain = ref.Get();
        if (!stain || stain->IsUsed) continue;
        MoveDisc(stain->GetTransform().Position());
        // The position is read again and held for one more frame, in case the stain moved during
        // the lead-up.
        MoveDisc(stain->GetTransform().Position(), 1);
        ++visited;
    }
    return visited;
}

int DerustScene::SprayAll() {
    int visited = 0;
    auto& layer = Part<PaintVisualStateComponent>();
    auto& can = *Part<PaintToolComponent>().PaintTool();
    std::vector<engine::WeakRef<SubPaintProgressPointComponent>> points = layer.Points();
    for (const auto& ref : points) {
        if (can.IsUsed) break;
        SubPaintProgressPointComponent* point = ref.Get();
        // Points that are gone or have their collider off are passed over and not counted.
        if (!point || !point->_collider->Enabled()) continue;
        MoveDisc(FingerFor(point->GetTransform().Position()));
        MoveDisc(FingerFor(point->GetTransform().Position()), 1);
        ++visited;
    }
    return visited;
}

int64_t DerustScene::StepUntilStepIs(int step, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 0.02) {
        // Taken before the step, so a caller can ask for the sounds started from that frame on. At
        // least one frame runs even if the station is already at the step, and a step entered and
        // left within one frame is missed.
        int64_t frame = Frame();
        Step();
        if (Grinding().CurrentStep() == step) return frame;
    }
    return -1;
}

int DerustScene::StainsCleaned() const {
    int cleaned = 0;
    for (const auto& ref : *RustLayer().RustPoints) {
        // Stains already destroyed do not count, so the result drops to 0 once the layer has been
        // reset.
        if (ref.Get() && ref->IsUsed) ++cleaned;
    }
    return cleaned;
}

}  // namespace paint_test
