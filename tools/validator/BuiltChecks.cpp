/*
 * Builds car templates and scene parts under the validator's holder and checks the finished
 * objects. CheckBuilt is the common step, looking over a built tree for unlisted sprites and
 * broken animation tables; rule checks for particular stations run beside it. Free helpers add
 * lines to a vector the caller owns, and the member functions pass these to Problem.
 * CheckCarTemplates must run before CheckSceneParts, because stations are checked against the
 * largest gear and puzzle part counts among the cars. Some helpers use Engine::Current(), so the
 * engine under validation has to be the current one.
 */
#include <algorithm>

#include "AssetValidator.h"
#include "BodyworkChecks.h"
#include "DerustChecks.h"
#include "InflationChecks.h"
#include "MechanicalChecks.h"
#include "PuzzleChecks.h"
#include "SkeletonNames.h"
#include "WashChecks.h"
#include "engine/Audio/Audio.h"
#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Ui/Image.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineAnimationDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineGraphicDataProvider.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceRules.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SoundList.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowsTemplate.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/stations/bodywork/puzzle/PuzzleRules.h"
#include "game/stations/mechanical/engine/EngineFluidsRules.h"
#include "game/timer/DurationPickersTemplate.h"
#include "game/timer/SelectItemSpriteController.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerAudioTemplate.h"
#include "game/timer/TimerSetterSettings.h"
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"
#include "game/visit/VisitStages.h"

namespace validator {

namespace {

// A new car template has to be added here to be built and checked.
const char* const kCarTemplates[] = {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck",
                                     "Car_SportCar"};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Passing true takes in inactive objects, which matters because the validator builds under a
// holder that is switched off.
template <class T>
std::vector<T*> AllOf(engine::GameObject& root) {
    return root.GetComponentsInChildren<T>(true);
}

// A table row whose animation the skeleton lacks fails the start of that animation; a name of the skeleton's
// enumeration without a row fails every caller that passes it.
void CheckTable(const std::string& where, const std::vector<game::AnimationReference>& rows,
                const engine::SkeletonDataPtr& data, std::vector<std::string>& problems) {
    // A provider without a skeleton ends up here too, since CheckBuilt passes null data for it.
    // There is nothing to compare the rows with.
    if (!data) {
        problems.push_back(where + ": the skeleton has no data");
        return;
    }
    std::vector<std::string> indexes;
    for (const game::AnimationReference& row : rows) {
        // The index counts as present even when its animation turns out missing, so one bad row
        // isn't reported a second time as having no row.
        indexes.push_back(row.Index);
        try {
            // Called for its exception alone: it throws when the skeleton lacks the animation the
            // row refers to.
            row.AssetState.Name();
        } catch (const std::exception&) {
            problems.push_back(where + ": the row " + Quoted(row.Index) + " names an animation the skeleton " +
                               Quoted(data->Name()) + " lacks");
        }
    }
    const SkeletonNames* names = SkeletonNamesOf(data->Name());
    if (!names) return;
    for (const std::string& animation : names->animations) {
        // An enumeration of Idle and Run with a single row for Idle gives one line, for Run. Rows
        // with an index outside the enumeration pass.
        if (std::find(indexes.begin(), indexes.end(), animation) != indexes.end()) continue;
        problems.push_back(where + ": no row for " + names->enumeration + "." + animation);
    }
}

void CheckClip(const std::string& where, const engine::AudioClipPtr& clip, std::vector<std::string>& problems) {
    // An empty clip slot is allowed here; CheckArrivalLines is stricter for the lines it covers.
    if (!clip) return;
    if (engine::Audio::Of(engine::Engine::Current()).Clips().ListedLength(clip->Name())) return;
    problems.push_back(where + ": the clip " + Quoted(clip->Name()) + " is not in audio/clips.json");
}

// The duration picker's presets as the timer window builds them, under a picker of its own.
engine::GameObject& BuildTimerPresets(engine::Engine& engine, engine::Transform& at,
                                      std::vector<std::string>& problems) {
    engine::GameObject& box = engine.CreateGameObject("TimerDurationPicker", &at);
    // The picker is added first because the presets are built against it, and its START_TIME_TIMER
    // goes into the check below.
    auto& picker = box.AddComponent<Tolmar::Timer::TimerSetterSettings>();
    auto& presets = Tolmar::Timer::BuildDurationPresets(engine, box, picker);
    // A broken preset rule becomes a problem line and the box is still returned, so its sprites
    // get checked as well.
    try {
        Tolmar::Timer::SelectItemSpriteController::CheckPresets(presets._selectItemSpriteModels,
                                                                picker.START_TIME_TIMER);
    } catch (const std::exception& e) {
        problems.push_back(presets.GetGameObject().Path() + ": " + e.what());
    }
    return box;
}

// The arrival times its dialogue by the listed lengths of the lines it draws, so each needs a listed clip.
void CheckArrivalLines(const std::string& where, const game::SoundList& list, std::vector<std::string>& problems) {
    using Arrival = game::ClientArrivalMoveComponent;
    // Held by value, because each character's complaints are appended to it. A line shared by two
    // characters is looked up twice, but Problem later drops the second, identical message.
    std::vector<game::VoiceKey> lines = Arrival::ReplyLines();
    for (game::EntityCharacterType character : engine::EnumValues<game::EntityCharacterType>()) {
        const std::vector<game::VoiceKey>& complaints = Arrival::ComplaintLines(character);
        lines.insert(lines.end(), complaints.begin(), complaints.end());
    }
    engine::AudioClipLibrary& clips = engine::Audio::Of(engine::Engine::Current()).Clips();
    for (game::VoiceKey line : lines) {
        auto row =
            std::find_if(list._voice.begin(), list._voice.end(), [line](const auto& r) { return r.Key == line; });
        // Three things must hold in turn: a row for the key, a clip in that row, and a listed
        // length for the clip. This order keeps an absent row or clip from being dereferenced.
        if (row != list._voice.end() && row->Clip && clips.ListedLength(row->Clip->Name())) continue;
        problems.push_back(where + ": the arrival's line " + engine::EnumName(line) +
                           " has no clip of a listed length to time the dialogue by");
    }
}

}  // namespace

void AssetValidator::CheckBuilt(engine::GameObject& root) {
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(_engine);
    // A null sprite passes: only a name that no catalog lists is a problem. kind tells apart
    // components on the same object.
    auto sprite = [&](const engine::Component& owner, const engine::Sprite* s, const char* kind) {
        if (s && !catalog.Contains(s->Name())) {
            Problem(owner.GetGameObject().Path() + ": " + kind + " draws the sprite " + Quoted(s->Name()) +
                    ", which no catalog lists");
        }
    };
    for (auto* r : AllOf<engine::SpriteRenderer>(root)) sprite(*r, r->Sprite(), "SpriteRenderer");
    for (auto* m : AllOf<engine::SpriteMask>(root)) sprite(*m, m->Sprite(), "SpriteMask");
    for (auto* i : AllOf<engine::Image>(root)) sprite(*i, i->Sprite(), "Image");
    for (auto* p : AllOf<engine::ParticleSystem>(root)) sprite(*p, p->ParticleSprite, "ParticleSystem");
    // CheckTable is a free function and cannot reach Problem, which is private, so its lines are
    // gathered here and handed over at the end.
    std::vector<std::string> problems;
    for (auto* data : AllOf<game::SpineAnimationDataProvider>(root)) {
        const engine::SkeletonAnimation* skeleton = data->RootSkeletonAnimation.Get();
        CheckTable(data->GetGameObject().Path() + ": SpineAnimationDataProvider.AnimationReferences",
                   data->AnimationReferences, skeleton ? skeleton->SkeletonDataAsset : nullptr, problems);
    }
    for (auto* data : AllOf<game::SpineGraphicDataProvider>(root)) {
        const engine::SkeletonGraphic* skeleton = data->RootSkeletonGraphic.Get();
        CheckTable(data->GetGameObject().Path() + ": SpineGraphicDataProvider.AnimationReferences",
                   data->AnimationReferences, skeleton ? skeleton->SkeletonDataAsset : nullptr, problems);
    }
    for (std::string& problem : problems) Problem(std::move(problem));
}

void AssetValidator::CheckCarTemplates(engine::GameObject& holder) {
    for (const char* name : kCarTemplates) {
        // Each car has its own guard, so a template that throws leaves the other cars checked.
        Guarded("car template \"" + std::string(name) + "\"", [&] {
            engine::GameObject* car = _engine.Instantiate(name, &holder.GetTransform());
            if (!car) return;
            CheckBuilt(*car);
            for (std::string& problem : CheckWashCar(*car)) Problem(std::move(problem));
            for (std::string& problem : CheckBodyworkCar(*car)) Problem(std::move(problem));
            for (std::string& problem : CheckMechanicalCar(*car)) Problem(std::move(problem));
            for (std::string& problem : game::CheckEngineFillers(*car)) Problem(std::move(problem));
            // Keeps the largest count over the cars: 2, 3 and 1 broken gears leave 3. An exception
            // earlier in this lambda skips the update, so that car doesn't count.
            _mostBrokenGears = std::max(_mostBrokenGears, BrokenGearsOf(*car));
            for (std::string& problem : game::CheckPuzzleCar(*car)) Problem(std::move(problem));
            _mostPuzzleParts = std::max(_mostPuzzleParts, game::PuzzlePartsOf(*car));
        });
    }
}

// The parts of the game scene other builders make, with the rules the scene must meet.
void AssetValidator::CheckSceneParts(engine::GameObject& holder) {
    engine::Transform* at = &holder.GetTransform();
    engine::GameObject& audio = game::BuildAudioSystem(_engine, at);
    CheckBuilt(audio);
    // Collects what the free checks find; the last loop passes it to Problem. CheckBuilt reports
    // on its own and adds nothing here.
    std::vector<std::string> problems;
    if (auto* system = audio.GetComponent<game::AudioSystemProvider>()) problems = game::CheckAudioSources(*system);
    if (auto* list = audio.GetComponent<game::SoundList>()) {
        std::string where = audio.Path() + ": SoundList.";
        for (const auto& row : list->_sounds) CheckClip(where + "_sounds", row.Clip, problems);
        for (const auto& row : list->_music) CheckClip(where + "_music", row.Clip, problems);
        for (const auto& row : list->_voice) CheckClip(where + "_voice", row.Clip, problems);
        CheckArrivalLines(where + "_voice", *list, problems);
    }
    engine::GameObject& timer = Tolmar::Timer::BuildTimerAudio(_engine, at);
    if (auto* player = timer.GetComponent<Tolmar::Timer::TimerAudio>()) {
        std::string where = timer.Path() + ": TimerAudio";
        // Pointers to the player's members let one loop cover the clips without copying them. A
        // clip added to TimerAudio is checked only once it is listed here.
        for (const auto* clip : {&player->_click, &player->_swipe, &player->_changeMode, &player->_default,
                                 &player->_toSleep, &player->_toEat, &player->_brushTeeth, &player->_clean,
                                 &player->_walk, &player->_washUp, &player->_onlyForParent}) {
            CheckClip(where, *clip, problems);
        }
    }
    game::WindowsSystem& windows = game::BuildWindows(_engine, at);
    CheckBuilt(windows.GetGameObject());
    for (auto* gate : AllOf<game::ParentControlWindow>(windows.GetGameObject())) {
        // Caught per gate, so one that breaks the rule doesn't end the rest of the scene checks.
        try {
            game::ParentControlWindow::CheckNumberModels(gate->_parentNumberModels);
        } catch (const std::exception& e) {
            problems.push_back(gate->GetGameObject().Path() + ": " + e.what());
        }
    }
    CheckBuilt(BuildTimerPresets(_engine, *at, problems));
    CheckBuilt(game::BuildGenerationSystem(_engine, at));
    auto& modules = _engine.CreateGameObject("ModuleSystem", at).AddComponent<game::ModuleSystem>();
    // The stages are made from named templates, which have to be registered before
    // BuildVisitStages asks for them.
    game::RegisterVisitStageTemplates();
    game::BuildVisitStages(_engine, modules, game::VisitStageTemplates());
    CheckBuilt(modules.GetGameObject());
    engine::GameObject& washTools = BuildWashToolSets(_engine, *at);
    CheckBuilt(washTools);
    for (std::string& problem : CheckWashToolSets(washTools)) problems.push_back(std::move(problem));
    for (engine::GameObject* station : BuildWashStations(_engine, *at)) {
        CheckBuilt(*station);
        for (std::string& problem : CheckWashStation(*station)) problems.push_back(std::move(problem));
    }
    for (engine::GameObject* station : BuildPuzzleStations(_engine, *at)) {
        CheckBuilt(*station);
        // Tested against the largest puzzle part count found by CheckCarTemplates, which is 0 if
        // no car got that far.
        for (std::string& problem : game::CheckPuzzleStation(*station, _mostPuzzleParts)) problems.push_back(problem);
    }
    engine::GameObject& bodywork = BuildBodyworkStations(_engine, *at);
    // holder goes in too: the cars built by CheckCarTemplates stand beneath it.
    for (std::string& problem : CheckDerustStations(_engine, bodywork, holder)) problems.push_back(std::move(problem));
    CheckBuilt(bodywork);
    for (std::string& problem : CheckBodyworkPalettes(bodywork)) problems.push_back(std::move(problem));
    engine::GameObject& inflation = BuildInflationStation(_engine, *at);
    CheckBuilt(inflation);
    for (std::string& problem : CheckInflationStation(inflation)) problems.push_back(std::move(problem));
    engine::GameObject& engineSteps = BuildMechanicalSteps(_engine, *at);
    CheckBuilt(engineSteps);
    // The gear count is the maximum over the cars, so the steps are judged by the most demanding
    // one.
    for (std::string& problem : CheckMechanicalSteps(engineSteps, _mostBrokenGears)) {
        problems.push_back(std::move(problem));
    }
    for (std::string& problem : problems) Problem(std::move(problem));
}

}  // namespace validator
