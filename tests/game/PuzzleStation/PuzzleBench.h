#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/stations/bodywork/puzzle/RemovableItemComponent.h"
#include "game/stations/bodywork/puzzle/SettingItemPointComponent.h"
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"
#include "support/HeadlessEngine.h"

namespace testing_support {

// A station that only counts the ends of its steps and runs `onStep` at each.
class CountingStation : public game::AbstractModuleModel {
public:
    void Initialized(game::AbstractEntityModel*, game::AbstarctSystemProvider*) override {}
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
    void CompleteComponents() override {
        ++completions;
        if (onStep) onStep();
    }
    int completions = 0;
    std::function<void()> onStep;
};

// The part puzzle's two tasks on a bare car with `parts` puzzle parts in a row 12 units apart (part i at x 12 i,
// its spot 20 units above it), the last two wheels unless told otherwise, and a shelf of as many slots.
class PuzzleBench : public HeadlessEngine {
protected:
    struct Options {
        int parts = 6;
        int maxRemovable = 3;
        std::vector<int> listed{};  // the car's broken ids before the station starts
        bool wheelsLast = true;
        bool brokenLook = true;
        bool slide = false;
    };
    void Build(const Options& options);
    // The module's components initialised: the pull task chooses the parts.
    void Initialize();

    game::ESubDragComponent& Part(int id) const { return *removable->ItemSettings.at(id).Get(); }
    game::SubPuzzleDragableComponent& Slot(int id) const {
        return dynamic_cast<game::SubPuzzleDragableComponent&>(*fit->_subComponent.at(id).Get());
    }
    engine::GameObject& Outline(int id) const {
        return *groups->BrokenPartsModelElement.ChildElements.at(id).Element.Get();
    }
    engine::GameObject& Spot(int id) const { return *items->ItemSettings.at(id).TagetObject.Get(); }
    std::vector<int>& Broken() const { return *brokenList->BrokenId; }

    // A press, the part moved by `by`, a release.
    void Pull(int id, engine::Vec3 by);
    // A press on the slot, the slot put at `at`, a release.
    void DropSlot(int id, engine::Vec3 at);

    engine::GameObject* carObject = nullptr;
    game::EntityBaseModel* car = nullptr;
    game::ESelectParentElementComponent* groups = nullptr;
    static engine::Sprite::Settings SpriteOf(std::string name, float pixels) {
        engine::Sprite::Settings settings;
        settings.name = std::move(name);
        settings.pixelWidth = settings.pixelHeight = pixels;
        return settings;
    }

    game::ERemovableDragComponent* removable = nullptr;
    game::EItemDragComponent* items = nullptr;
    game::EBrokenItemListComponent* brokenList = nullptr;
    CountingStation* station = nullptr;
    game::RemovableItemComponent* pull = nullptr;
    game::SettingItemPointComponent* fit = nullptr;
    const engine::Sprite normal{SpriteOf("part", 50)};
    const engine::Sprite broken{SpriteOf("part_broken", 50)};
    const engine::Sprite icon{SpriteOf("icon", 150)};
    engine::PointerEvent finger;

private:
    void BuildCar(const Options& options);
    void BuildPart(int id, const Options& options);
    void BuildStation(const Options& options);
    void BuildShelf(const Options& options, engine::GameObject& host, game::SubModuleProvider& parts);
};

}  // namespace testing_support
