/*
 * Keeps at most one duration preset highlighted. Initialize connects the presets to the picker and
 * to this controller, then plays a tap on the first one; from there each tap travels from the
 * preset through its OnSelect event to SelectItemModel. DisableAllModel serves both that path and
 * the picker's DisableElement callback.
 */
#include "game/timer/SelectItemSpriteController.h"

#include <stdexcept>
#include <string>

#include "game/timer/SelectItemSpriteModel.h"
#include "game/timer/TimerSetterSettings.h"

namespace Tolmar::Timer {

namespace {

void ShowLook(SelectItemSpriteModel& model, const engine::Sprite* sprite, engine::Color textColor) {
    if (engine::Image* image = model.SelectImage.Get()) {
        image->SetSprite(sprite);
        // Resizes the image to the sprite just set, since the two looks may differ in size.
        image->SetNativeSize();
    }
    if (engine::Text* text = model.CountTimeText.Get()) text->SetColor(textColor);
}

}  // namespace

void SelectItemSpriteController::CheckPresets(const std::vector<engine::WeakRef<SelectItemSpriteModel>>& models,
                                              int startMinutes) {
    // Emptiness is tested first because front() on an empty vector is undefined.
    if (models.empty() || !models.front().Get()) {
        throw std::invalid_argument("_selectItemSpriteModels: the duration picker needs at least one preset");
    }
    int first = models.front()->TimeSetCount;
    if (first != startMinutes) {
        throw std::invalid_argument("_selectItemSpriteModels: the first preset holds " + std::to_string(first) +
                                    " minutes, not START_TIME_TIMER (" + std::to_string(startMinutes) +
                                    "), the duration it is highlighted with");
    }
}

void SelectItemSpriteController::Initialize() {
    TimerSetterSettings* picker = _setterTimer.Get();
    for (const auto& ref : _selectItemSpriteModels) {
        SelectItemSpriteModel* model = ref.Get();
        if (!model) continue;
        if (picker) model->SetTimerSetter(*picker);
        model->OnSelect.Add(this, &SelectItemSpriteController::SelectItemModel);
    }
    if (picker && !picker->DisableElement) {
        // The picker stores this callback and may outlive the controller, so it holds a weak
        // reference and does nothing once the controller is gone.
        picker->DisableElement = [self = engine::WeakRef<SelectItemSpriteController>(this)] {
            if (SelectItemSpriteController* controller = self.Get()) controller->DisableAllModel();
        };
    }
    if (!_selectItemSpriteModels.empty()) {
        // Must follow the hooks above: the simulated tap reaches the picker and the highlight only
        // through them.
        if (SelectItemSpriteModel* first = _selectItemSpriteModels.front().Get()) first->SetTimeAndGetModel();
    }
}

void SelectItemSpriteController::SelectItemModel(SelectItemSpriteModel& model) {
    // Greys every preset, the tapped one included, so the previous choice need not be remembered.
    DisableAllModel();
    ShowLook(model, model.EnableSprite, _enableColor);
}

void SelectItemSpriteController::DisableAllModel() {
    for (const auto& ref : _selectItemSpriteModels) {
        if (SelectItemSpriteModel* model = ref.Get()) ShowLook(*model, model->Disabelprite, _disableColor);
    }
}

}  // namespace Tolmar::Timer
