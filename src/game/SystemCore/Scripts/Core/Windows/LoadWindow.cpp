#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"

#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Windows/CurtainParts.h"

namespace game {

void LoadWindow::Initialize(AbstarctSystemProvider* system) { System = system; }

void LoadWindow::EnableLoadingScreen() {
    engine::Transform& door = CurtainPart(_loadPanelGroup, "door").GetTransform();
    StopVoice();
    CurtainPart(_loadPanel, "panel").SetActive(true);
    engine::Sequence::Create(*this)
        .AppendCallback([this] { PlayDoorSound(); })
        .Append(engine::Tween::Move(*this, door, CurtainPart(_bottomPoint, "bottom point").Position(),
                                    _durationAnimation))
        .OnComplete([this] { DisableUpLoadingScreen(_durationAnimation, _intervalAnimation); });
}

void LoadWindow::DisableUpLoadingScreen(float /*duration*/, float interval) {
    engine::Transform& door = CurtainPart(_loadPanelGroup, "door").GetTransform();
    engine::Sequence::Create(*this)
        .AppendInterval(interval)
        .Append(engine::Tween::Move(*this, door, CurtainPart(_topPoint, "top point").Position(), RaiseDuration))
        .OnComplete([this] {
            if (engine::GameObject* panel = _loadPanel.Get()) panel->SetActive(false);
        });
}

void LoadWindow::PlayDoorSound() {}

void LoadWindow::StopVoice() {}

}  // namespace game
