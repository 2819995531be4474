#pragma once

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/bodywork/puzzle/RemovableItemComponent.h"
#include "game/stations/bodywork/puzzle/SettingItemPointComponent.h"
#include "game/visit/Move/MoveAnimationComponent.h"

namespace game {

// What the two forms of the part puzzle share: the pull task, the fit task and the car move fetched once the
// components have initialised (which chooses the broken parts), the step list built anew, the station shown and
// its first step run. The forms give the steps and how the station hands over.
class PuzzleStation : public AbstractModuleModel {
public:
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    // Cursor 0, components cleared, steps emptied, car dropped.
    void ClearModule() override;

protected:
    virtual void BuildSteps() = 0;
    // Runs just before the first step.
    virtual void BeforeStart() {}

    ESelectParentElementComponent& Groups() const;
    RemovableItemComponent& Removable() const;
    SettingItemPointComponent& Setting() const;
    MoveAnimationComponent& Move() const;

    engine::WeakRef<RemovableItemComponent> _removableItemComponent;
    engine::WeakRef<SettingItemPointComponent> _settingItemPointComponent;
    engine::WeakRef<MoveAnimationComponent> _moveAnimationComponent;

private:
    engine::WeakRef<ESelectParentElementComponent> _groups;
};

}  // namespace game
