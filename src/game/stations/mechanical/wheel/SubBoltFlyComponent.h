#pragma once

#include <array>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The unscrewed bolts flying off: holder k (with its skeleton) takes the place of the k-th bolt done, plays the
// unscrew animation up or down, and the car's bolt is hidden until Clear shows it again. A second request within
// 1 s of the last is ignored, so each bolt flies once. At most four car bolts are remembered; the holders must be
// at least as many as the bolts.
class SubBoltFlyComponent : public AbstractSubModuleComponent {
public:
    static constexpr int kMaxBolts = 4;

    // Scene values
    std::vector<engine::WeakRef<engine::GameObject>> _boltParent;
    std::vector<engine::WeakRef<LauncherSkeletonAnimation>> _bolt;

    // In use and unlocked: the next holder flies from the bolt `obj` ("Unscrew_Up" while its z angle is below
    // 250, else "Unscrew_Down"), the bolt hides, and the 1 s lock starts.
    void SetBolt(engine::GameObject* obj);
    // In use: the lock is freed, every holder hidden and every hidden car bolt shown again.
    void Clear() override;
    void EndBolt();

    int Count() const { return _count; }
    bool Locked() const { return _delay; }

private:
    engine::Routine Unlock();

    std::array<engine::WeakRef<engine::GameObject>, kMaxBolts> _hole;
    int _count = 0;
    bool _delay = false;
    engine::RoutineHandle _coroutine;
};

}  // namespace game
