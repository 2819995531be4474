/*
 * Keeps one chosen action and looks up its row whenever a picture or figure is needed; when no row
 * matches, the lookup itself replaces the choice and stores the replacement. The choice is saved
 * by name and read back in Load. The block layer depends on two flags, _blockEnabled and
 * _showBlockAnimation: EnableBlock and ShowBlock each set their own and show the layer only if the
 * other is set too, so they may come in either order.
 */
#include "game/timer/ActionsAfterTimer.h"

#include "engine/Core/Log.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/timer/PointerButton_KidAction.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerEventName.h"

namespace Tolmar::Timer {

void ActionsAfterTimer::Awake() {
    ClaimInstance(*this);
}

// With nothing stored, only the picture is set and no button is highlighted. A stored name without
// a row, say "swim", gives an error line, then the fallback row is stored and selected, so the
// next start finds a valid name.
void ActionsAfterTimer::Load() {
    if (!engine::PlayerPrefs::HasKey(SELECTED_ACTION)) {
        _selectedActionName = ActionName::none;
        if (SelectActionModel* row = ChosenRow()) SetImage(*row);
        return;
    }
    SelectActionModel* row = GetSelectActionModel(engine::PlayerPrefs::GetString(SELECTED_ACTION));
    if (!row) row = FallbackRow();
    if (!row) return;
    if (_isUseAnimation) {
        if (engine::GameObject* figure = row->SpineObject.Get()) figure->SetActive(true);
    }
    SelectAction(row->Type);
}

void ActionsAfterTimer::Save() {
    // The name is stored, not the number: enum values may be renumbered, but renaming one orphans
    // choices already saved.
    engine::PlayerPrefs::SetString(SELECTED_ACTION, engine::EnumName(_selectedActionName));
}

// Choosing "read" twice highlights its button, then clears it, because the loop skips the button
// just deselected and _lastSelectedAction ends up null; a third call highlights it again. The
// choice is not saved here unless the fallback steps in.
void ActionsAfterTimer::SelectAction(ActionName action) {
    PointerButton_KidAction* last = _lastSelectedAction.Get();
    if (last) last->DeselectAction();
    _selectedActionName = action;
    // Must run before the loop: ChosenRow may change _selectedActionName to the fallback, and the
    // loop then highlights the fallback's button.
    if (SelectActionModel* row = ChosenRow()) SetImage(*row);
    for (const auto& ref : _actionsButton) {
        PointerButton_KidAction* button = ref.Get();
        if (!button || button->PointerKey() != _selectedActionName || button == last) continue;
        button->SelectAction();
        _lastSelectedAction = button;
        return;
    }
    _lastSelectedAction = nullptr;
}

void ActionsAfterTimer::ClickHandler(PointerButton_KidAction& button, const std::function<void()>& callback) {
    if (callback) callback();
    SelectAction(button.PointerKey());
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::click);
}

void ActionsAfterTimer::ApllyAction() {
    SelectActionModel* row = ChosenRow();
    if (!row) return;
    if (_isUseAnimation) {
        // All figures go off before the chosen one goes on, so a figure shared by several rows
        // still ends up visible.
        for (const SelectActionModel& model : _actionModel) {
            if (engine::GameObject* figure = model.SpineObject.Get()) figure->SetActive(false);
        }
        if (engine::GameObject* figure = row->SpineObject.Get()) figure->SetActive(true);
    }
    // Only the sprite changes here; the images keep the size they had.
    ShowSprite(row->SelectSprite, false);
}

void ActionsAfterTimer::EnableBlock() {
    // Set before the event, so a handler that asks BlockEnabled() already gets true.
    _blockEnabled = true;
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (facade && facade->OnBlockTimer.HasHandlers()) facade->OnBlockTimer.Invoke();
    // Called for its side effect: it settles a missing row on the fallback before the clip is
    // picked, so that clip and picture belong to the same action.
    ChosenRow();
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlayAction(_selectedActionName);
    ApllyAction();
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->ShowButton();
    if (_showBlockAnimation) SetBlockLayer(true);
}

// The flag drops only after the event, so handlers of OnUnlockTimer still read BlockEnabled() as
// true.
void ActionsAfterTimer::DisableBlock() {
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (facade && facade->OnUnlockTimer.HasHandlers()) facade->OnUnlockTimer.Invoke();
    _blockEnabled = false;
    SetBlockLayer(false);
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->DisableTimerIndicator();
    if (facade) facade->HideTimerButton();
}

void ActionsAfterTimer::ShowBlock() {
    _showBlockAnimation = true;
    engine::Broadcaster::Broadcast(engine::EnumName(TimerEventName::showBlock));
    if (_blockEnabled) SetBlockLayer(true);
}

// _blockEnabled stays as it is, which is how ShowBlock knows whether to bring the layer back.
void ActionsAfterTimer::HideBlock() {
    SetBlockLayer(false);
    _showBlockAnimation = false;
    engine::Broadcaster::Broadcast(engine::EnumName(TimerEventName::hideBlock));
}

SelectActionModel* ActionsAfterTimer::GetSelectActionModel(std::string_view actionName) {
    for (SelectActionModel& model : _actionModel) {
        if (engine::EnumName(model.Type) == actionName) return &model;
    }
    engine::Log::Error("Is name: " + std::string(actionName) + " dont list action model");
    return nullptr;
}

// More than a lookup: when it falls back, it changes the choice and writes it to the preferences.
SelectActionModel* ActionsAfterTimer::ChosenRow() {
    SelectActionModel* row = GetSelectActionModel(engine::EnumName(_selectedActionName));
    return row ? row : FallbackRow();
}

// With rows read and clean the choice becomes read; with clean and none it becomes none, whatever
// the order. The new choice has a row, so the next lookup succeeds directly.
SelectActionModel* ActionsAfterTimer::FallbackRow() {
    if (_actionModel.empty()) return nullptr;
    SelectActionModel* row = &_actionModel.front();
    for (SelectActionModel& model : _actionModel) {
        if (model.Type == ActionName::none) {
            row = &model;
            break;
        }
    }
    _selectedActionName = row->Type;
    Save();
    return row;
}

void ActionsAfterTimer::SetImage(const SelectActionModel& model) {
    ShowSprite(model.SelectSprite, true);
}

void ActionsAfterTimer::ShowSprite(const engine::Sprite* sprite, bool nativeSize) {
    for (const auto& ref : {_parrentSelectTimerImage, _parrentBlockTimerImage}) {
        engine::Image* image = ref.Get();
        // Either image may be missing; the other is still updated.
        if (!image) continue;
        image->SetSprite(sprite);
        if (nativeSize) image->SetNativeSize();
    }
}

void ActionsAfterTimer::SetBlockLayer(bool visible) {
    if (engine::GameObject* layer = _block.Get()) layer->SetActive(visible);
}

}  // namespace Tolmar::Timer
