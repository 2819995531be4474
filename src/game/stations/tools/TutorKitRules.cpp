/*
 * Checks that the idle tutors under a root have the ghosts, records and parts their stages need.
 * For each tutor, TutorProblems finds the provider and then runs three checks in turn: ghost
 * tools, mover records and optional parts. They append to one shared list, so a breach in one does
 * not hide those of the next. CheckTutorKits puts the tutor's path in front of each line.
 */
#include "game/stations/tools/TutorKitRules.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/IdleTutorComponent.h"
#include "game/stations/tools/SubTutorBrushRotateComponent.h"
#include "game/stations/tools/SubTutorEffectComponent.h"
#include "game/stations/tools/SubTutorMoveComponent.h"
#include "game/stations/tools/SubTutorWaterLineComponent.h"

namespace game {

namespace {

using Problems = std::vector<std::string>;

// The first part of class T the provider lists, or null. Valid within the current call.
template <class T>
const T* Listed(const SubModuleProvider& provider) {
    for (const auto& ref : provider.Components) {
        if (auto* part = dynamic_cast<const T*>(ref.Get())) return part;
    }
    return nullptr;
}

// True for an empty list, so a caller that needs entries has to test the count as well.
template <class T>
bool AllSet(const std::vector<engine::WeakRef<T>>& list) {
    for (const auto& ref : list) {
        if (!ref.Get()) return false;
    }
    return true;
}

std::string Stage(int type) {
    return "stage " + std::to_string(type);
}

void CheckRecord(const TutorKit::TutorHintAnimationInfo& record, const TutorStage& stage, int type, Problems& out) {
    // One line covers all four references, whichever is missing, and the ghost test below still
    // runs.
    if (!record.PathSpline.Get() || !record.StartTransform.Get() || !record.EndTransform.Get() ||
        !record.HintTrans.Get()) {
        out.push_back("the mover's record of " + Stage(type) + " lacks its path, its start, its end or the hand");
    }
    // The count printed is the list's size, gone entries included: two entries with one gone, for
    // a stage that moves two, read as 2 against 2. Hence the "some missing?" in the text.
    if (static_cast<int>(record.ItemTrans.size()) < stage.Ghosts || !AllSet(record.ItemTrans)) {
        out.push_back("the mover's record of " + Stage(type) + " has " + std::to_string(record.ItemTrans.size()) +
                      " ghosts (some missing?) where the stage moves " + std::to_string(stage.Ghosts));
    }
}

void CheckMover(const IdleTutorComponent& tutor, const SubTutorMoveComponent* mover, Problems& out) {
    if (!mover) {
        out.push_back("its provider lists no mover (SubTutorMoveComponent)");
        return;
    }
    // Has to come before the loop, which indexes _animation by stage: with one record for two
    // stages, _animation[1] would be out of range. Records beyond the stage count are not looked
    // at.
    if (static_cast<int>(mover->_animation.size()) < tutor.StageCount()) {
        out.push_back("the mover has " + std::to_string(mover->_animation.size()) + " records for " +
                      std::to_string(tutor.StageCount()) + " stages");
        return;
    }
    // The tutor's Stage result is dereferenced unchecked, so it must not be null for any type from
    // 0 to StageCount() - 1.
    for (int type = 0; type < tutor.StageCount(); ++type)
        CheckRecord(mover->_animation[type], *tutor.Stage(type), type, out);
}

void CheckGhostTools(const IdleTutorComponent& tutor, Problems& out) {
    // Guards the indexing of _item below in the same way; too few ghost tools give one line and
    // end this check.
    if (static_cast<int>(tutor._item.size()) < tutor.StageCount()) {
        out.push_back("it has " + std::to_string(tutor._item.size()) + " ghost tools (_item) for " +
                      std::to_string(tutor.StageCount()) + " stages");
        return;
    }
    for (int type = 0; type < tutor.StageCount(); ++type) {
        const auto& renders = tutor._item[type].ItemRenders;
        // AllSet accepts an empty list, so a stage that moves ghosts is tested for emptiness too.
        // A stage with no ghosts may have no renderers.
        if (!AllSet(renders) || (tutor.Stage(type)->Ghosts > 0 && renders.empty()))
            out.push_back("the ghost tool of " + Stage(type) + " lacks renderers");
    }
}

void CheckParts(const IdleTutorComponent& tutor, const SubModuleProvider& provider, Problems& out) {
    const auto* effect = Listed<SubTutorEffectComponent>(provider);
    // The three parts checked here are optional: one that is not listed or not in use is no
    // breach.
    if (effect && effect->IsUsed &&
        (static_cast<int>(effect->_effects.size()) < tutor.StageCount() || !AllSet(effect->_effects))) {
        out.push_back("the hint particles have " + std::to_string(effect->_effects.size()) +
                      " effects (some missing?) for " + std::to_string(tutor.StageCount()) + " stages");
    }
    const auto* jet = Listed<SubTutorWaterLineComponent>(provider);
    if (jet && jet->IsUsed &&
        (jet->_lineRenderer.size() < 2 || !AllSet(jet->_lineRenderer) || jet->_lineRenderer[0]->PositionCount() < 2)) {
        out.push_back("the ghost jet needs two lines or more, the first with two points or more");
    }
    const auto* brush = Listed<SubTutorBrushRotateComponent>(provider);
    if (brush && brush->IsUsed && (brush->_brushSprites.empty() || !brush->_brushRender.Get())) {
        out.push_back("the ghost brush needs its renderer and frames");
    }
    // Kept apart from the test above so that frames are still checked when the renderer is
    // missing. Each missing frame gives its own line: three null frames, three lines.
    if (brush && brush->IsUsed) {
        for (const engine::Sprite* frame : brush->_brushSprites) {
            if (!frame) out.push_back("a frame of the ghost brush is missing");
        }
    }
}

Problems TutorProblems(const IdleTutorComponent& tutor) {
    Problems out;
    const SubModuleProvider* provider = tutor._subProvider.Get();
    // The parts are looked up through the provider, so without one this is the only line reported
    // for the tutor.
    if (!provider) return {"it has no part provider"};
    CheckGhostTools(tutor, out);
    // A mover that is not listed arrives as null, and CheckMover reports it.
    CheckMover(tutor, Listed<SubTutorMoveComponent>(*provider), out);
    CheckParts(tutor, *provider, out);
    return out;
}

}  // namespace

std::vector<std::string> CheckTutorKits(engine::GameObject& root) {
    Problems problems;
    for (const IdleTutorComponent* tutor : root.GetComponentsInChildren<IdleTutorComponent>(true)) {
        for (const std::string& problem : TutorProblems(*tutor))
            problems.push_back(tutor->GetGameObject().Path() + ": IdleTutorComponent: " + problem);
    }
    return problems;
}

}  // namespace game
