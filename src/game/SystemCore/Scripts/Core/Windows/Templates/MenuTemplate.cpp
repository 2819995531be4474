/*
 * Builds three of the panels under the windows' canvas: the main menu, the shield and the game
 * controls with their back button and settings panel. Each builder creates an object with the
 * panel component on it, adds the child objects, and stores references to the parts in the
 * component's fields. Handlers that belong to the panel itself are added here. The sound, music
 * and timer buttons get theirs later from the Connect functions, which find them by object name,
 * so those names must stay in step with the lookups.
 */
#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Windows/ReturnButton.h"
#include "game/SystemCore/Scripts/Core/Windows/ScrollWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowPanelTemplates.h"

namespace game {

namespace {

// The settings panel: sound and music switches (each with its "off" overlay, hidden) with the play-time timer's
// button between them, rate-us, the privacy and terms links and the close button. Hidden until the parental gate
// lets a parent through.
engine::GameObject& BuildSettingsPanel(engine::Engine& e, engine::GameObject& controls, SettingsWindow& settings) {
    engine::GameObject& panel = AddUiObject(e, "SettingsPanel", controls, UiRect::Stretch());
    AddUiShade(e, "Shade", panel, 0.6f);
    // SwitchButton looks for its buttons under the path "Box/" plus their name, so this object
    // must keep its name and stay a direct child of the panel.
    engine::GameObject& box =
        AddUiImage(e, "Box", panel, UiRect::At({0, 0}, {1000, 760}), "window_panel").GetGameObject();
    AddUiText(e, "Title", box, UiRect::At({0, 300}, {800, 100}), "Settings", 64);
    // The sign of x picks the variant: -280 gives the sound sprite and "SoundOff", 280 gives the
    // music sprite and "MusicOff". A zero x would count as music.
    for (auto [name, x] : {std::pair{"SoundButton", -280.0f}, std::pair{"MusicButton", 280.0f}}) {
        engine::Button& button = AddUiButton(e, name, box, UiRect::At({x, 110}, {200, 200}),
                                             x < 0 ? "window_button_sound" : "window_button_music");
        // Placed 40 units in from the button's lower right corner. It must be a direct child of
        // the button, because ConnectAudioSwitches finds it there by name and hands it to the
        // audio system.
        AddUiImage(e, x < 0 ? "SoundOff" : "MusicOff", button.GetGameObject(),
                   UiRect::Anchored({1, 0}, {-40, 40}, {90, 90}), "window_switch_off")
            .GetGameObject()
            .SetActive(false);
    }
    // No handler is added here; ConnectTimerFacade attaches the one that opens the timer.
    AddUiButton(e, "TimerButton", box, UiRect::At({0, 110}, {200, 200}), "timer_settings_button");
    settings._rateUsButton = &AddUiButton(e, "RateButton", box, UiRect::At({0, -90}, {420, 120}), "window_button_rate");
    AddUiButton(e, "PrivacyButton", box, UiRect::At({-220, -260}, {380, 90}), "window_button_link", "Privacy", 40)
        .OnClick.Add(&settings, &SettingsWindow::ReadPolicy);
    AddUiButton(e, "TermsButton", box, UiRect::At({220, -260}, {380, 90}), "window_button_link", "Terms", 40)
        .OnClick.Add(&settings, &SettingsWindow::ReadTerms);
    AddUiButton(e, "CloseButton", box, UiRect::Anchored({1, 1}, {-40, -40}, {110, 110}), "window_button_close")
        .OnClick.Add(&settings, &SettingsWindow::CloseSettingWindows);
    panel.SetActive(false);
    return panel;
}

// The back button: hidden until the first screen change, armed by a first tap.
void BuildBackButton(engine::Engine& e, engine::GameObject& controls, SettingsWindow& settings) {
    engine::Button& button = AddUiButton(e, "BackButton", controls, UiRect::Anchored({0, 1}, {110, -110}, {150, 150}),
                                         "window_button_back_off");
    // The component sits on the same object as the button and its image, and starts with the image
    // showing the "off" sprite that _buttonOf also holds.
    auto& back = button.GetGameObject().AddComponent<ReturnButton>();
    back._buttonOf = engine::SpriteCatalog::Of(e).Get("window_button_back_off");
    back._buttonOn = engine::SpriteCatalog::Of(e).Get("window_button_back_on");
    back._image = button.GetGameObject().GetComponent<engine::Image>();
    back._waitTime = 1.5f;
    button.OnClick.Add(&back, &ReturnButton::ClickReturn);
    button.GetGameObject().SetActive(false);
    // Both references are needed: ConnectBackButton later reads _retern to give the back button
    // its module system.
    settings._backButton = &button;
    settings._retern = &back;
}

}  // namespace

ScrollWindow& BuildMainMenu(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "MainWindow", canvas, UiRect::Stretch());
    auto& scroll = go.AddComponent<ScrollWindow>();
    scroll._selectTypeScroll = SelectScrollType::Horizontal;
    engine::GameObject& horizontal = AddUiObject(e, "HorizontalScroll", go, UiRect::Stretch());
    AddUiButton(e, "StartButton", horizontal, UiRect::At({0, -180}, {420, 190}), "window_button_start");
    engine::GameObject& vertical = AddUiObject(e, "VerticalScroll", go, UiRect::Stretch());
    engine::GameObject& none = AddUiObject(e, "NoneScroll", go, UiRect::Stretch());
    // All three containers start inactive, so the start button stays unseen until the horizontal
    // one is activated.
    for (engine::GameObject* s : {&horizontal, &vertical, &none}) s->SetActive(false);
    scroll._horizontalScroll = &horizontal;
    scroll._verticallScroll = &vertical;
    scroll._noneScroll = &none;
    return scroll;
}

ShieldInfoWindow& BuildShield(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "Shield", canvas, UiRect::Stretch());
    auto& shield = go.AddComponent<ShieldInfoWindow>();
    // The sign and the text are siblings with the same centre, and the text is created second so
    // that it draws over the sign. Its 800 by 200 area leaves margins of 50 and 40 units inside
    // the 900 by 280 sign.
    engine::GameObject& sign =
        AddUiImage(e, "ShieldSign", go, UiRect::At({0, 250}, {900, 280}), "window_shield").GetGameObject();
    engine::GameObject& text = AddUiText(e, "ShieldText", go, UiRect::At({0, 250}, {800, 200}), "Garage", 120,
                                         engine::Color{1, 0.95f, 0.8f, 1})
                                   .GetGameObject();
    shield._shield = &sign;
    shield._textShieldInfo = &text;
    return shield;
}

SettingsWindow& BuildGameControls(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "GameControls", canvas, UiRect::Stretch());
    auto& settings = go.AddComponent<SettingsWindow>();
    engine::Button& settingsButton = AddUiButton(
        e, "SettingsButton", go, UiRect::Anchored({1, 1}, {-110, -110}, {150, 150}), "window_button_settings");
    // The button leads to the parental gate and not straight to the settings panel.
    settingsButton.OnClick.Add(&settings, &SettingsWindow::OpenParentControlWindow);
    settingsButton.GetGameObject().SetActive(false);
    settings._settingsButton = &settingsButton;
    BuildBackButton(e, go, settings);
    // Built last so that the panel and its shade draw over the settings and back buttons.
    settings._settingWindow = &BuildSettingsPanel(e, go, settings);
    return settings;
}

}  // namespace game
