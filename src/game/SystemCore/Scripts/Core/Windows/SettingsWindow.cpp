/*
 * Switches the settings and back buttons and runs the settings panel from the parental gate to its
 * closing. OpenParentControlWindow silences the voice and opens the gate, OpenSettingWindow shows
 * the panel, and CloseSettingWindows hides it and clears the timer's parent authorization. The
 * other windows are looked up through the window system at each use, so no references to them are
 * kept here.
 */
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"

#include "engine/Core/Log.h"
#include "engine/Services/Platform.h"
#include "engine/Services/Resources.h"
#include "engine/Services/Settings.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/RateUsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ReturnButton.h"
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

void SettingsWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    // Checked before the button is shown and the listener added, so a throw leaves neither done.
    if (ReturnButton* back = _retern.Get()) back->CheckModuleSystem();
    EnableSettingButton();
    if (engine::Button* rate = _rateUsButton.Get()) rate->OnClick.Add(this, &SettingsWindow::ClickOnRateButton);
}

void SettingsWindow::OnDestroy() {
    if (engine::Button* rate = _rateUsButton.Get()) rate->OnClick.Remove(this, &SettingsWindow::ClickOnRateButton);
}

void SettingsWindow::EnableSettingButton() {
    SetShown(_settingsButton, true);
}

void SettingsWindow::DisableSettingButton() {
    SetShown(_settingsButton, false);
}

void SettingsWindow::EnableBackButton() {
    SetShown(_backButton, true);
}

void SettingsWindow::DisableBackButton() {
    SetShown(_backButton, false);
    // A button hidden while armed could otherwise come back armed, and a single tap would then end
    // the next visit.
    if (ReturnButton* back = _retern.Get()) back->StopRoutine();
}

void SettingsWindow::OpenParentControlWindow() {
    StopVoice();
    Windows().GetWindow<ParentControlWindow>().OpenWindow();
    Windows().GetWindow<ShieldInfoWindow>().DisableShield();
}

void SettingsWindow::OpenSettingWindow() {
    if (engine::GameObject* panel = _settingWindow.Get()) panel->SetActive(true);
}

void SettingsWindow::CloseSettingWindows() {
    if (engine::GameObject* panel = _settingWindow.Get()) panel->SetActive(false);
    // OpenParentControlWindow hid the shield, so it is put back here, but only on the main window:
    // SwapGame hides it for the game screen.
    if (Windows().GetCurrentScreen() == WindowScreenType::MainWindow) {
        Windows().GetWindow<ShieldInfoWindow>().EnableShield();
    }
    if (TimerFacade* facade = TimerFacade::Instance().Get()) facade->SetParentAuthorization(false);
}

void SettingsWindow::OnApplicationPause(bool paused) {
    engine::GameObject* panel = _settingWindow.Get();
    // Returning from the background, or leaving with the panel already hidden, changes nothing, so
    // the shield and the authorization stay as they were.
    if (!paused || !panel || !panel->ActiveSelf()) return;
    Windows().GetWindow<RateUsWindow>().CloseView();
    CloseSettingWindows();
}

void SettingsWindow::ClickOnRateButton() {
    Windows().GetWindow<RateUsWindow>().OpenView();
}

void SettingsWindow::ReadPolicy() {
    OpenMakerPage(PolicyPath);
}

void SettingsWindow::ReadTerms() {
    OpenMakerPage(TermsPath);
}

void SettingsWindow::SetShown(const engine::WeakRef<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

// Host and path are joined with nothing between them, so path must begin with a slash, as
// PolicyPath and TermsPath do, and makerHost must carry no scheme.
void SettingsWindow::OpenMakerPage(const std::string& path) {
    auto settings = engine::Resources::Load<engine::Settings>("settings");
    if (!settings) {
        engine::Log::Error("No settings: the maker's site is unknown");
        return;
    }
    engine::Platform::OpenUrl("https://" + settings->makerHost + path);
}

void SettingsWindow::StopVoice() {
    GamePlaySystemProvider* root = Windows().Provider();
    if (!root) return;
    if (IVoiceSourceProvider* voices = root->GetSystem<AudioSystemProvider>().Voices()) voices->StopSourse();
}

}  // namespace game
