/*
 * Runs the closing curtain as two chained sequences: EnableLoadingScreen lowers the door, and its
 * completion calls DisableUpLoadingScreen, which waits, raises the door and hides the panel. With
 * the default values the door falls for 1 s, stays down for 1 s and rises for 0.7 s, 2.7 s in all.
 */
#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"

#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/CurtainParts.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

void LoadWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    _audioSystem = &CurtainAudioSystem(Windows());
}

void LoadWindow::EnableLoadingScreen() {
    // A missing door throws here, before the voice is cut or the panel appears.
    engine::Transform& door = CurtainPart(_loadPanelGroup, "door").GetTransform();
    StopVoice(_audioSystem.Get());
    CurtainPart(_loadPanel, "panel").SetActive(true);
    engine::Sequence::Create(*this)
        .AppendCallback([this] { PlayDoorSound(_audioSystem.Get()); })
        .Append(
            engine::Tween::Move(*this, door, CurtainPart(_bottomPoint, "bottom point").Position(), _durationAnimation))
        .OnComplete([this] { DisableUpLoadingScreen(_durationAnimation, _intervalAnimation); });
}

void LoadWindow::DisableUpLoadingScreen(float /*duration*/, float interval) {
    engine::Transform& door = CurtainPart(_loadPanelGroup, "door").GetTransform();
    engine::Sequence::Create(*this)
        .AppendInterval(interval)
        .Append(engine::Tween::Move(*this, door, CurtainPart(_topPoint, "top point").Position(), RaiseDuration))
        .OnComplete([this] {
            // The weak reference is read afresh, since the panel may have been destroyed while the
            // door moved.
            if (engine::GameObject* panel = _loadPanel.Get()) panel->SetActive(false);
        });
}

}  // namespace game
