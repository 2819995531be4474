#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Image.h"
#include "game/timer/ActionName.h"
#include "game/timer/SelectActionModel.h"

namespace Tolmar::Timer {

class PointerButton_KidAction;
class TimerButtonAndIndicator;

// The chosen kid action (its picture on the settings panel and on the block layer, its optional figure, the
// highlighted picker button) and the block switch. The block layer covers the game while the block is on and no
// timer panel covers the layer.
class ActionsAfterTimer : public engine::Component, public engine::Singleton<ActionsAfterTimer> {
public:
    static constexpr std::string_view SELECTED_ACTION = "SelectedAction";

    // Scene values
    engine::WeakRef<engine::GameObject> _block;
    // May be unset; the block then shows no timer button.
    engine::WeakRef<TimerButtonAndIndicator> _buttonAndIndicator;
    std::vector<engine::WeakRef<PointerButton_KidAction>> _actionsButton;
    // One row per kid action; the none row stands in for an action without a row of its own.
    std::vector<SelectActionModel> _actionModel;
    engine::WeakRef<engine::Image> _parrentSelectTimerImage;
    engine::WeakRef<engine::Image> _parrentBlockTimerImage;
    bool _isUseAnimation = false;

    // The first instance claims the single instance; a later copy destroys its own object.
    void Awake() override;

    ActionName SelectedActionName() const { return _selectedActionName; }
    bool BlockEnabled() const { return _blockEnabled; }
    // Reads "SelectedAction" and shows it.
    void Load();
    // Writes "SelectedAction" without a flush of its own.
    void Save();
    // Chooses the action and highlights its button; the button already highlighted loses its highlight instead,
    // the action staying chosen.
    void SelectAction(ActionName action);
    // A picker button's click: `callback` (its press animation), the choice, a click sound.
    void ClickHandler(PointerButton_KidAction& button, const std::function<void()>& callback);
    // Puts the chosen action's picture (and figure) on both panels.
    void ApllyAction();
    // The game hears of the block (OnBlockTimer of the facade) first; then the action's clip and picture, the
    // timer button and the layer.
    void EnableBlock();
    // The game hears of the unlock (OnUnlockTimer) first; the layer, the indicator and the button go.
    void DisableBlock();
    // Broadcast "showBlock"; the layer shows again when the block is on.
    void ShowBlock();
    // The layer goes while a timer panel covers it; broadcast "hideBlock".
    void HideBlock();

private:
    // The first row of that action's name, or null with an error line. Rows stay valid while _actionModel is
    // unchanged.
    SelectActionModel* GetSelectActionModel(std::string_view actionName);
    // The chosen action's row. Without one the fallback row stands in.
    SelectActionModel* ChosenRow();
    // The none row, else the first row, becomes the choice and is stored, so a stored action that no row names
    // cannot break every later start; null without rows.
    SelectActionModel* FallbackRow();
    // Both pictures take the row's sprite at its native size.
    void SetImage(const SelectActionModel& model);
    void ShowSprite(const engine::Sprite* sprite, bool nativeSize);
    void SetBlockLayer(bool visible);

    ActionName _selectedActionName = ActionName::none;
    engine::WeakRef<PointerButton_KidAction> _lastSelectedAction;
    bool _showBlockAnimation = true;
    bool _blockEnabled = false;
};

}  // namespace Tolmar::Timer
