#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/Format.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/visit/Scanning/ScanningModule.h"
#include "game/visit/Scanning/SubProgressBarComponent.h"
#include "game/visit/Scanning/SubScanningDraggableComponent.h"
#include "support/HubVisit.h"

using namespace engine;
using namespace game;

namespace {

const std::string kStage = "GameScene/ModuleSystem/Stages/ScanningModule";
const std::string kScanner = kStage + "/Scanning/Scanner";

// The game scene as the game loads it, played through a driver: the real arrival, scanning, win and departure in
// the module system's stage list, the test's seeded random source and a fresh data folder.
class ScanningVisit : public testing_support::HubVisit {
protected:
    ScanningModule& Stage() const { return Scanning(); }
    SubProgressBarComponent& Bar() const {
        return *driver.Find(kStage + "/Scanning/ProgressBar", true)->GetComponent<SubProgressBarComponent>();
    }
    // The targets the car brings broken, as paths, in the scanning list's order.
    std::vector<std::string> BrokenTargets() const {
        auto& list = *Car().GetEntityComponent<EScanningBrokenItemListComponent>();
        std::vector<std::string> paths;
        for (int id : list.BrokenId) {
            paths.push_back("GameScene/ModuleSystem/EntityConteiner/" + Car().GetGameObject().Name() +
                            "/DefaultElement/Targets/Target_" + EnumName(list.Parts[id].ModuleType));
        }
        return paths;
    }
    // The clips played once on a source of the audio system from `frame` on, "+<frames> <clip>".
    std::vector<std::string> Played(AudioSourceType type, int64_t frame) const {
        std::vector<std::string> plays;
        for (const AudioOperation& op : Audio::Of(*engine).Headless()->Operations(Source(type))) {
            if (op.kind == AudioOperationKind::PlayOneShot && op.frame >= frame) {
                plays.push_back(Format("+{0} {1}", op.frame - frame, op.clip));
            }
        }
        return plays;
    }
    AudioSource& Source(AudioSourceType type) const {
        auto& audio = *driver.Find("GameScene/AudioSystem")->GetComponent<AudioSystemProvider>();
        for (const auto& ref : audio._componentSourceList) {
            if (ref.Get() && ref->Type() == type) return *ref->Source();
        }
        throw std::logic_error("no audio source of type " + EnumName(type));
    }
    // The scanner may be dragged: a find is allowed and its collider is on.
    bool ScannerArmed() const {
        GameObject* scanner = driver.Find(kScanner);
        auto* part = scanner ? scanner->GetComponent<SubScanningDraggableComponent>() : nullptr;
        return Stage().CurrentStep() == 2 && part && part->Active && part->_dragCollider->Enabled();
    }
    // Armed at its start, after its flight in.
    bool ScannerWaits() const {
        return ScannerArmed() && driver.Find(kScanner)->GetTransform().Position() == Vec3{-6.5f, 0.5f, 0};
    }
    // Drags the scanner onto every broken target; returns the frames in which the task counted each find.
    std::vector<int64_t> ScanEveryBrokenPart(const std::string& pictureAfterSecond = {}) {
        std::vector<int64_t> found;
        const std::vector<std::string> targets = BrokenTargets();
        for (size_t n = 0; n < targets.size(); ++n) {
            const Vec3 to = driver.Find(targets[n])->GetTransform().Position();
            EXPECT_TRUE(driver.DragObject(kScanner, to, 0.3)) << targets[n];
            EXPECT_TRUE(driver.WaitFor([&] { return Bar().CurrentCountProgress() == static_cast<int>(n + 1); }, 1));
            found.push_back(Frame());
            // The scanner may go on 0.6 s after a find (the last one sends it away); the fill has grown by then.
            if (n + 1 < targets.size()) {
                EXPECT_TRUE(driver.WaitFor([&] { return ScannerArmed(); }, 1));
            } else {
                driver.Wait(0.6);
            }
            EXPECT_NEAR(Bar()._progressFill->GetTransform().LocalScale().x,
                        static_cast<float>(n + 1) / static_cast<float>(targets.size()), 1e-6f);
            if (n == 1 && !pictureAfterSecond.empty()) {
                driver.Wait(0.5);  // the star lands in its slot 1 s after the find
                EXPECT_TRUE(sdl::RenderToPng(Engine(), pictureAfterSecond));
                for (const auto& slot : Bar()._starsSprites) slotsInPicture.push_back(slot->GetTransform().Position());
            }
        }
        return found;
    }

    std::vector<Vec3> slotsInPicture;
};

TEST_F(ScanningVisit, TwoVisitsScanTheBrokenPartsBetweenTheRealArrivalAndTheWin) {
    // Visit one: the arrival, then the scanning stage speaks the diagnosis and stores its flag.
    const int64_t start = Frame();
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    ASSERT_TRUE(driver.WaitFor([&] { return Stage().IsInitialize; }, 15));
    EXPECT_EQ(Modules().GetCurrentModuleIndex(), 1);
    ASSERT_TRUE(driver.WaitFor([&] { return ScannerWaits(); }, 6));
    std::vector<std::string> voices = Played(AudioSourceType::Voice, start);
    ASSERT_FALSE(voices.empty());
    EXPECT_NE(voices.back().find("murkosh_diagnost_tutor"), std::string::npos) << voices.back();
    EXPECT_EQ(Prefs::GetInt("Scanning", 0), 1);

    const std::string picture = std::string(GARAGE_BINARY_DIR) + "/scanning-second-find.png";
    std::filesystem::remove(picture);
    const int64_t scanning = Frame();
    const std::vector<int64_t> found = ScanEveryBrokenPart(picture);
    ASSERT_EQ(found.size(), 3u);
    // After the last find the scanner leaves and the station choice waits.
    ASSERT_TRUE(driver.WaitFor([&] { return Stage().CurrentStep() == 3; }, 2.5));
    EXPECT_EQ(driver.Find(kScanner), nullptr);
    std::vector<std::string> wanted;
    for (int64_t frame : found) {
        wanted.push_back(Format("+{0} ui_menu_button_confirm_14_Scan", frame - scanning));
        wanted.push_back(Format("+{0} ui_menu_button_confirm_01_Scan", frame + 30 - scanning));
    }
    wanted.push_back(Format("+{0} ui_menu_scan_02_Scan", Frame() - scanning));  // the station choice's icons
    EXPECT_EQ(Played(AudioSourceType::Effects, scanning), wanted);
    EXPECT_NEAR(Bar()._progressFill->GetTransform().LocalScale().x, 1, 1e-6f);
    // The second find, as the child sees it: two slots of three filled.
    auto image = sdl::LoadPng(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(slotsInPicture.size(), 3u);
    auto slotColour = [&](int i) {
        Vec2 at = driver.WorldToScreen(slotsInPicture[i]);
        return image->Get(static_cast<int>(at.x), image->height - static_cast<int>(at.y));
    };
    EXPECT_GT(slotColour(0).r, 0.8f);
    EXPECT_GT(slotColour(1).r, 0.8f);
    EXPECT_LT(slotColour(2).r, 0.6f);

    // The station choice's step is ended here as the hub ends it once nothing is left to repair (the whole visit's
    // script plays the stations), and the win and the departure follow.
    Stage().CompleteComponents();
    EXPECT_EQ(Modules().GetCurrentModuleIndex(), 2);
    EXPECT_FALSE(Stage().GetGameObject().ActiveSelf());
    ASSERT_TRUE(driver.WaitFor([&] { return driver.Find("GameScene/ModuleSystem/Stages/WinModule/Cat/TapZone"); }, 6));
    ASSERT_TRUE(driver.TapObject("GameScene/ModuleSystem/Stages/WinModule/Cat/TapZone"));
    ASSERT_TRUE(driver.WaitFor([&] { return Modules().GetCurrentModuleIndex() == 3; }, 10));

    // Visit two, the replay: a silent start, and the hint speaks at each demonstration.
    ASSERT_TRUE(driver.WaitFor([&] { return Modules().GetCurrentModuleIndex() == 1 && Stage().IsInitialize; }, 40));
    ASSERT_TRUE(driver.WaitFor([&] { return Stage().CurrentStep() == 2; }, 4));
    const int64_t second = Frame();
    ASSERT_TRUE(driver.WaitFor([&] { return ScannerWaits(); }, 2));
    EXPECT_EQ(Played(AudioSourceType::Voice, second), std::vector<std::string>{});
    const int64_t waiting = Frame();
    // Each demonstration: 3 s of waiting, a frame, 0.5 s at the click, 1.5 s of travel, 1 s at the part.
    driver.Wait(3 + 0.02 + 0.5 + 1.5 + 1 + 3 + 0.1);
    std::vector<std::string> hints = Played(AudioSourceType::Voice, waiting);
    ASSERT_EQ(hints.size(), 2u);
    for (const std::string& hint : hints) EXPECT_NE(hint.find("murkosh_scaner"), std::string::npos) << hint;

    EXPECT_EQ(ScanEveryBrokenPart().size(), 3u);
    ASSERT_TRUE(driver.WaitFor([&] { return Stage().CurrentStep() == 3; }, 2.5));
    std::vector<std::string> events;
    for (const AnalyticsEvent& event : services.analytics) events.push_back(event.name);
    EXPECT_EQ(events,
              (std::vector<std::string>{"KlientPriehal_Global", "KlientPriehal_Session", "EkranPobedi_Global",
                                        "EkranPobedi_Session", "KlientPriehal_Global", "KlientPriehal_Session"}));
    EXPECT_FALSE(log.Contains("Exception"));
}

}  // namespace
