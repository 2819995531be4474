#pragma once

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Button.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

class ReturnButton;

// The settings button, the back button and the settings panel with its rate-us button and the links to the
// privacy and terms pages. The settings panel opens only through the parental gate.
class SettingsWindow : public AbstractWindowPanel {
public:
    static constexpr const char* PolicyPath = "/doc/?lang=ru";
    static constexpr const char* TermsPath = "/terms/terms_ru.html";

    // Scene values
    engine::WeakRef<engine::Button> _settingsButton;
    engine::WeakRef<engine::Button> _backButton;
    engine::WeakRef<engine::Button> _rateUsButton;
    engine::WeakRef<engine::GameObject> _settingWindow;
    engine::WeakRef<ReturnButton> _retern;

    // Stores the system, shows the settings button and listens to the rate-us button until destroyed. Throws when
    // the back button is not wired to a system that runs visits.
    void Initialize(AbstarctSystemProvider* system) override;
    void OnDestroy() override;

    void EnableSettingButton();
    void DisableSettingButton();
    void EnableBackButton();
    // Hides the back button and disarms it.
    void DisableBackButton();

    // The settings button: the voice stops, the parental gate opens, the shield hides.
    void OpenParentControlWindow();
    // Opened by the parental gate once a parent has answered.
    void OpenSettingWindow();
    // Hides the panel, shows the shield again on the main menu, and withdraws the parent's authorisation.
    void CloseSettingWindows();
    // A trip to the background withdraws the parent's authorisation, so the panel it opened closes with it, the
    // rate-us window on it included: its links and switches are a parent's alone.
    void OnApplicationPause(bool paused) override;
    void ClickOnRateButton();
    // The privacy and terms pages on the maker's site, both over https.
    void ReadPolicy();
    void ReadTerms();

private:
    static void SetShown(const engine::WeakRef<engine::Button>& button, bool shown);
    static void OpenMakerPage(const std::string& path);
    void StopVoice();
};

}  // namespace game
