/*
 * Takes a fresh game from the main menu to the hub, and on to a chosen station, the way a player
 * would. The constructor loads the game scene, PlayToHub seeds the random service, taps start and
 * scans the car's broken parts, WaitForIcons waits for the icons to settle, and ChooseStation taps
 * one. These have to run in that order. The lookups at the end find the modules, the car and the
 * audio in the running scene on each call, so they keep no pointers that could go stale.
 */
#include "support/HubVisit.h"

#include <stdexcept>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Format.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Screen.h"
#include "engine/Services/RandomService.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/MConfig.h"
#include "game/visit/Scanning/SubProgressBarComponent.h"
#include "game/visit/Scanning/SubScanningDraggableComponent.h"
#include "game/visit/StandIn/StandInTemplate.h"

using namespace engine;
using namespace game;

namespace testing_support {

namespace {

const std::string kModules = "GameScene/ModuleSystem";
const std::string kScanning = kModules + "/Stages/ScanningModule";
const std::string kScanner = kScanning + "/Scanning/Scanner";
const std::string kStart = "GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton";
const std::string kCurtain = "GameScene/Windows/Canvas/LoadWindowModule/LoadPanel";
const std::string kBackButton = "GameScene/Windows/Canvas/GameControls/BackButton";

// The first client of a fresh install under a seed, and the broken stations it brings in the hub's order (the
// same under `garage --seed N` on a fresh data folder). Every one brings the passenger car:
//   seed  7: WashModule, WindShieldModule, EngineModule
//   seed  6: DerustModule, EngineModule, WindShieldModule
//   seed 18: WashModule, PuzzleModule, RemoveModule
//   seed 53: EliminationCorrosionModule, InflatingModule, PuzzleModule
//   seed 68: PaintModule, RemoveModule, WashRadiatorModule
struct SeededClient {
    // One row says that `seed` brings a first client with `station` broken.
    ModuleType station;
    uint64_t seed;
};
// A seed may serve several stations, and each station is listed once even where more than one seed
// brings it: WindShieldModule also comes with seed 6 but is listed under 7.
constexpr SeededClient kSeeds[] = {
    {ModuleType::WashModule, 7},
    {ModuleType::WindShieldModule, 7},
    {ModuleType::EngineModule, 7},
    {ModuleType::DerustModule, 6},
    {ModuleType::PuzzleModule, 18},
    {ModuleType::RemoveModule, 18},
    {ModuleType::EliminationCorrosionModule, 53},
    {ModuleType::InflatingModule, 53},
    {ModuleType::PaintModule, 68},
    {ModuleType::WashRadiatorModule, 68},
};

}  // namespace

HubVisit::HubVisit() {
    Screen::Of(Engine()).SetSize(1920, 1080);
    // The asset roots are set before the scene is loaded, so clips and skeletons can be found from
    // its first frame.
    Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
    RegisterGame(Engine());
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);  // the opening curtain rises off the main menu
}

void HubVisit::UseStandIns() {
    auto& config = *driver.Find("GameScene/Data")->GetComponent<MConfig>();
    auto standIns = std::make_shared<ModuleConfig>(*config.ModuleConfig);
    for (ModuleConfigModel& row : standIns->Modules) row.Module = {StandInTemplateName(row.Type), row.Type};
    config.ModuleConfig = standIns;
}

uint64_t HubVisit::SeedFor(ModuleType station) {
    for (const SeededClient& row : kSeeds) {
        if (row.station == station) return row.seed;
    }
    // Throws instead of returning a default seed, which would lead to a confusing failure much
    // later, when the icon is missing.
    throw std::invalid_argument("no seed brings a client with " + EnumName(station) + " broken");
}

void HubVisit::PlayToIcons(uint64_t seed) {
    PlayToHub(seed);
    WaitForIcons();
}

void HubVisit::PlayToHub(uint64_t seed) {
    // Seeded right before the tap that starts the game, so random draws made while the menu was
    // loading can't shift which client arrives.
    Engine().Get<RandomService>().Seed(seed);
    if (!driver.TapObject(kStart)) throw std::logic_error("the main menu shows no start button");
    // The scanner is ready when the scanning stage is at step 2, its collider takes touches and it
    // rests exactly at its start position. The position test rules out a scanner that is still
    // moving, from which a drag could miss.
    auto scannerWaits = [&] {
        auto* scanner = Scanning().GetGameObject().GetComponentInChildren<SubScanningDraggableComponent>();
        Collider2D* collider = scanner ? scanner->_dragCollider.Get() : nullptr;
        return Scanning().CurrentStep() == 2 && scanner && scanner->Active && collider && collider->Enabled() &&
               scanner->GetTransform().Position() == scanner->_startPos;
    };
    // A timeout has already failed the test inside StepUntil; the throw also stops the play here
    // and adds the object tree to the message.
    if (!StepUntil(scannerWaits, 25)) throw std::logic_error("the scanner never came:\n" + driver.DumpHierarchy());
    ScanEveryBrokenPart();
    if (!StepUntil([&] { return Scanning().CurrentStep() == 3; }, 3)) throw std::logic_error("the hub never started");
}

// Drags the scanner onto each broken part in BrokenId order and waits for the progress bar to
// count it. With three broken parts the bar has to read 1, 2 and 3 in turn.
void HubVisit::ScanEveryBrokenPart() {
    auto* bar = Scanning().GetGameObject().GetComponentInChildren<SubProgressBarComponent>(true);
    const auto& broken = *Car().GetEntityComponent<EScanningBrokenItemListComponent>();
    for (size_t n = 0; n < broken.BrokenId.size(); ++n) {
        GameObject* target = broken.Parts.at(broken.BrokenId[n]).TargetPart.Get();
        driver.DragObject(kScanner, target->GetTransform().Position(), 0.3);
        StepUntil([&] { return bar->CurrentCountProgress() == static_cast<int>(n + 1); }, 1);
        // The scanner may be dragged again once its highlight is over.
        if (n + 1 < broken.BrokenId.size()) {
            // Skipped after the last part, when there is no further drag to wait for.
            StepUntil(
                [&] {
                    return Scanning().GetGameObject().GetComponentInChildren<SubScanningDraggableComponent>()->Active;
                },
                1);
        }
    }
}

void HubVisit::WaitForIcons() {
    // The icons are ready when the scanning stage is current and at step 3, the curtain is gone,
    // and the number of icons taking taps equals the hub's CountComplete.
    auto ready = [&] {
        if (Current() != &Scanning() || Scanning().CurrentStep() != 3 || CurtainShown()) return false;
        int taking = 0;
        for (ModuleType station : BrokenStations()) taking += IconTakesTaps(station) ? 1 : 0;
        // The second test keeps 0 == 0 from passing as ready while no icon takes taps yet.
        return taking == Hub().CountComplete() && taking > 0;
    };
    if (!StepUntil(ready, 8)) throw std::logic_error("the icons never took taps");
}

AbstractModuleModel& HubVisit::ChooseStation(ModuleType station) {
    if (!driver.TapObject(IconPath(station))) throw std::logic_error("no icon shown at " + IconPath(station));
    AbstractModuleModel* chosen = nullptr;
    StepUntil(
        [&] {
            // Read again on every poll, because the current module changes while the wait runs.
            // Having the right type isn't enough: the station must also have received its model
            // before a test can use it.
            chosen = Current();
            return chosen && chosen->Type == station && chosen->Model.Get();
        },
        4);
    if (!chosen || chosen->Type != station)
        throw std::logic_error("the station " + EnumName(station) + " never started");
    return *chosen;
}

AbstractModuleModel& HubVisit::PlayToStation(uint64_t seed, ModuleType station) {
    PlayToIcons(seed);
    return ChooseStation(station);
}

void HubVisit::WaitForCurtain() {
    // Waits up to 3 seconds of game time; a curtain still shown after that fails the test without
    // throwing.
    StepUntil([&] { return !CurtainShown(); }, 3);
}

std::string HubVisit::IconPath(ModuleType station) const {
    // The icons are grouped by car type, so the path depends on the current client and this throws
    // when there is no car.
    return kScanning + "/Hub/" + EnumName(Car().EntityType) + "/" + EnumName(station);
}

SubSelectModuleButtonComponent& HubVisit::Icon(ModuleType station) const {
    GameObject* icon = driver.Find(IconPath(station), true);
    if (!icon) throw std::logic_error("no icon at " + IconPath(station));
    return *icon->GetComponent<SubSelectModuleButtonComponent>();
}

// Lists the stations in BrokenId order, one entry per broken part. An id that Parts doesn't hold
// makes at() throw.
std::vector<ModuleType> HubVisit::BrokenStations() const {
    const auto& broken = *Car().GetEntityComponent<EScanningBrokenItemListComponent>();
    std::vector<ModuleType> stations;
    for (int id : broken.BrokenId) stations.push_back(broken.Parts.at(id).ModuleType);
    return stations;
}

bool HubVisit::IconTakesTaps(ModuleType station) const {
    SubSelectModuleButtonComponent& icon = Icon(station);
    Collider2D* collider = icon._collider.Get();
    // An icon can be visible before it reacts, so the collider is tested as well as the object's
    // activity.
    return icon.GetGameObject().ActiveInHierarchy() && collider && collider->Enabled();
}

ModuleSystem& HubVisit::Modules() const {
    return *driver.Find(kModules)->GetComponent<ModuleSystem>();
}

ScanningModule& HubVisit::Scanning() const {
    return *Modules().GetModule<ScanningModule>();
}

SelectModuleComponent& HubVisit::Hub() const {
    return *Scanning().GetGameObject().GetComponentInChildren<SelectModuleComponent>(true);
}

EntityBaseModel& HubVisit::Car() const {
    // The module system holds the model under a base type; the cast yields null both for no client
    // and for a model of another kind, and both throw here.
    auto* car = dynamic_cast<EntityBaseModel*>(Modules().Model.Get());
    if (!car) throw std::logic_error("no client car");
    return *car;
}

AbstractModuleModel* HubVisit::Current() const {
    const auto& list = Modules().GetListModule();
    int at = Modules().GetCurrentModuleIndex();
    // The index is checked against both ends of the list, so an index outside it gives null
    // instead of a bad access. Callers have to allow for null, as they do while stations change.
    return at >= 0 && at < static_cast<int>(list.size()) ? list[at].Get() : nullptr;
}

bool HubVisit::CurtainShown() const {
    return driver.Find(kCurtain) != nullptr;
}

bool HubVisit::BackButtonShown() const {
    return driver.Find(kBackButton) != nullptr;
}

// Lists what the first matching source started at or after `frame`, with times relative to it: a
// clip started at frame 120 with `frame` = 117 reads "+3" and its name. An empty list means the
// source exists but started nothing, whereas a missing source throws.
std::vector<std::string> HubVisit::PlayedSince(AudioSourceType source, int64_t frame) const {
    auto& audio = *driver.Find("GameScene/AudioSystem")->GetComponent<AudioSystemProvider>();
    for (const auto& ref : audio._componentSourceList) {
        if (!ref.Get() || ref->Type() != source || !ref->Source()) continue;
        std::vector<std::string> clips;
        for (const AudioOperation& op : Audio::Of(*engine).Headless()->Operations(*ref->Source())) {
            // Only the two kinds of start count; other operations on the source are left out of
            // the list.
            bool starts = op.kind == AudioOperationKind::Play || op.kind == AudioOperationKind::PlayOneShot;
            if (starts && op.frame >= frame) clips.push_back(Format("+{0} {1}", op.frame - frame, op.clip));
        }
        return clips;
    }
    throw std::logic_error("the audio system has no source " + EnumName(source));
}

}  // namespace testing_support
