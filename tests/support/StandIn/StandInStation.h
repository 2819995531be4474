#pragma once

#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

// A stand-in station for tests of the station-choice hub: the client car in view and a "Done" button. Done ends
// its only step, and the stand-in hands back as an on-demand station does: the part shows repaired, it removes
// itself (RemoveStage with its own class) and raises OnComplete. One class serves every station type, each
// registered as "StandIn_<ModuleType>", so no two stand-ins ever run at once; HubVisit::UseStandIns puts them in
// place of the real stations.
class StandInStation : public AbstractModuleModel {
public:
    // Where the stand-in shows the car, in world units.
    static constexpr engine::Vec3 CarAt{-2, -3.45f, 0};

    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    // Past the last step: Complete.
    void NextModule() override;
    // Marks the station's part repaired, then removes the stand-in and raises OnComplete; once only.
    void Complete() override;
    void ClearModule() override;

private:
    bool _handedBack = false;
};

}  // namespace game
