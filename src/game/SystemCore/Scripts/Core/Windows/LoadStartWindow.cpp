/*
 * Plays the opening as one tween sequence: Initialize looks up the audio system and starts it, the
 * cover fades, the door sound plays as the door begins to move, and on completion the curtain is
 * hidden and the greeting spoken. ProgressBarRoutine ends in the same sequence. A missing door,
 * cover or top point throws, while a missing progress text or bar is skipped.
 */
#include "game/SystemCore/Scripts/Core/Windows/LoadStartWindow.h"

#include <cmath>
#include <string>

#include "engine/Core/Time.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/CurtainParts.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

void LoadStartWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    // Must follow the line above, since Windows() reads System and throws while it is empty.
    _audioSystem = &CurtainAudioSystem(Windows());
    DisableUpLoadingScreen(_durationAnimation, _intervalAnimation);
}

void LoadStartWindow::DisableUpLoadingScreen(float /*duration*/, float interval) {
    engine::Transform& door = CurtainPart(_loadPanelGroup, "door").GetTransform();
    engine::CanvasGroup& cover = CurtainPart(_toFadePanelGroup, "cover");
    // The order matters: the curtain is switched on, then its canvas is laid out, and only then is
    // the top point read as the door's target.
    ShowCurtain(true);
    LayOutCurtainCanvas(door);
    engine::Vec3 top = CurtainPart(_topPoint, "top point").Position();
    engine::Sequence::Create(*this)
        .Append(engine::Tween::Fade(*this, cover, 0, interval))
        .AppendCallback([this] { PlayDoorSound(_audioSystem.Get()); })
        .Append(engine::Tween::Move(*this, door, top, _durationAnimation))
        .OnComplete([this] {
            ShowCurtain(false);
            PlayHelloVoice();
        });
}

engine::Routine LoadStartWindow::ProgressBarRoutine() {
    float elapsed = 0;
    while (elapsed <= _durationProgressBar) {
        elapsed += engine::Time::DeltaTime();
        float part = elapsed / _durationProgressBar;
        if (engine::Text* text = _progressText.Get()) {
            text->SetText(std::to_string(static_cast<int>(std::floor(100 * part))) + " %");
        }
        if (engine::Image* bar = _barImage.Get()) bar->SetFillAmount(part);
        // Yields once per pass, so that each frame's time is added a single time.
        co_await engine::NextFrame{};
    }
    DisableUpLoadingScreen(_durationAnimation, _intervalAnimation);
}

void LoadStartWindow::ShowCurtain(bool shown) {
    if (engine::GameObject* panel = _loadPanel.Get()) panel->SetActive(shown);
    if (engine::CanvasGroup* cover = _toFadePanelGroup.Get()) cover->GetGameObject().SetActive(shown);
}

void LoadStartWindow::PlayHelloVoice() {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (!audio) return;
    // The key's presence, not its value, tells a later launch from the first. It is written only
    // after the first greeting was requested, so a launch without an audio system leaves that
    // greeting still to come.
    if (engine::PlayerPrefs::HasKey(LaunchCounter)) {
        audio->PlayRandomVoice({VoiceKey::return_murkosh, VoiceKey::return_murkosh_wendport});
        return;
    }
    audio->PlayVoice(VoiceKey::hello_murkosh);
    engine::PlayerPrefs::SetInt(LaunchCounter, 1);
}

}  // namespace game
