/*
 * Walks the object tree of every live scene once and sorts what it meets into controls, pointer
 * targets, drop points and digit tasks. Walker fills the caller's LiveUi as it goes, testing
 * candidates at their centre point against the screen edges and whatever lies on top. Texts that
 * name digits are only set aside during the walk. Their answers are looked up among the finished
 * controls, so Tasks must run after the last Visit.
 */
#include "support/LiveUi.h"

#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/Core/Engine.h"
#include "engine/Input/PointerTargets.h"
#include "engine/Input/UiInput.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Text.h"
#include "game/timer/NumberWords.h"

namespace testing_support {

namespace {

using engine::GameObject;
using engine::Vec2;

// The languages the parents' tasks are written in.
constexpr std::array<std::string_view, 6> kLanguages = {"en", "ru", "fr", "de", "es", "it"};

// Compares byte by byte. In the "C" locale tolower changes only A to Z, so accented and Cyrillic
// letters must match exactly. The casts are needed because tolower is undefined for negative char
// values.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The digit a word names in any of the languages, or 0.
int DigitOf(std::string_view word) {
    for (std::string_view language : kLanguages) {
        for (int digit = 1; digit <= 9; ++digit) {
            if (SameWord(word, Tolmar::Timer::NumberWord(language, digit))) return digit;
        }
    }
    return 0;
}

// An object counts as under itself, and null is under nothing.
bool IsUnder(const GameObject* go, const GameObject& ancestor) {
    for (const engine::Transform* t = go ? &go->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->GetGameObject() == &ancestor) return true;
    }
    return false;
}

// One walk over the live objects, sorting what it meets into the lists.
class Walker {
public:
    Walker(engine::GameDriver& driver, LiveUi& out)
        : _driver(driver), _engine(driver.GetEngine()), _out(out), _screen(engine::Screen::Of(_engine)) {
        auto* ui = _engine.Find<engine::UiInput>();
        // With no UiInput the sink stays null: no controls are collected and TopmostUi finds
        // nothing, but world objects are still gathered.
        _sink = ui ? ui->sink : nullptr;
    }

    void Visit(GameObject& go) {
        // Returning here skips the whole subtree as well.
        if (!go.ActiveInHierarchy() || go.IsPendingDestroy()) return;
        Control(go);
        Colliders(go);
        Drawn(go);
        if (const auto* text = go.GetComponent<engine::Text>(); text && !LiveUi::DigitWords(text->GetText()).empty())
            _tasks.push_back(&go);
        for (engine::Transform* child : go.GetTransform().Children()) Visit(child->GetGameObject());
    }

    // Digit tasks are answered once every control is known.
    void Tasks() {
        for (GameObject* go : _tasks) {
            if (!_driver.IsVisible(*go)) continue;
            const std::string& words = go->GetComponent<engine::Text>()->GetText();
            _out.digitTasks.push_back({go, words, Answer(*go, LiveUi::DigitWords(words))});
        }
    }

private:
    bool OnScreen(Vec2 p) const {
        return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(_screen.PixelWidth()) &&
               p.y <= static_cast<float>(_screen.PixelHeight());
    }

    // The first hit that still yields an object; hits whose Get() is null are passed over.
    GameObject* TopmostUi(Vec2 p) const {
        if (!_sink) return nullptr;
        for (const auto& hit : _sink->RaycastAll(p)) {
            if (GameObject* go = hit.Get()) return go;
        }
        return nullptr;
    }

    // A UI element that takes presses: a control that is interactable, or any other element with a pointer handler
    // (a key of a keypad, a picture that can be tapped).
    void Control(GameObject& go) {
        if (!_sink || !engine::HasPointerHandler(go) || !_driver.IsVisible(go)) return;
        const auto* control = go.GetComponent<engine::Selectable>();
        if (control && !control->IsInteractable()) return;
        std::optional<Vec2> p = _sink->ScreenRectCentre(go);
        // The topmost hit may be a child, such as a label drawn over its button, so anything under
        // the control counts. If a foreign element covers the centre, the control is left out even
        // when its edges are free.
        if (p && OnScreen(*p) && IsUnder(TopmostUi(*p), go)) _out.controls.push_back({&go, *p});
    }

    void Colliders(GameObject& go) {
        for (const engine::Collider2D* c : go.GetComponents<engine::Collider2D>()) {
            if (!c->IsActiveAndEnabled()) continue;
            Vec2 p = _driver.WorldToScreen(c->Bounds().Center);
            if (!OnScreen(p)) continue;
            // Added before the pointer test, since a drag may end on an object that takes no taps
            // itself. An object with two colliders and a renderer on screen gives three drop
            // points.
            _out.dropPoints.push_back({&go, p});
            if (engine::TopmostPointerTarget(_engine, p) == &go && !TopmostUi(p)) {
                // One object's colliders are handled in a row, so comparing with the last entry is
                // enough to list it once, at its first reachable collider.
                if (_out.pointerTargets.empty() || _out.pointerTargets.back().object != &go)
                    _out.pointerTargets.push_back({&go, p});
            }
        }
    }

    void Drawn(GameObject& go) {
        const auto* renderer = go.GetComponent<engine::Renderer>();
        if (!renderer || !renderer->IsActiveAndEnabled()) return;
        Vec2 p = _driver.WorldToScreen(renderer->Bounds().Center);
        if (OnScreen(p)) _out.dropPoints.push_back({&go, p});
    }

    // The controls labelled with each digit, searched from the task's panel outwards.
    std::vector<LiveUi::Spot> Answer(GameObject& text, const std::vector<int>& digits) const {
        // Each step up widens the search, and the first ancestor holding all the digits wins, so
        // the task's own keypad is preferred to one elsewhere. For "seven one" it needs controls
        // labelled "7" and "1" under the same ancestor. A repeated digit yields the same control
        // twice.
        for (engine::Transform* t = text.GetTransform().Parent(); t; t = t->Parent()) {
            std::vector<LiveUi::Spot> answer;
            for (int digit : digits) {
                if (const LiveUi::Spot* spot = Labelled(t->GetGameObject(), std::to_string(digit)))
                    answer.push_back(*spot);
            }
            if (answer.size() == digits.size()) return answer;
        }
        return {};
    }

    const LiveUi::Spot* Labelled(const GameObject& panel, const std::string& label) const {
        for (const LiveUi::Spot& spot : _out.controls) {
            // Only the first Text that GetComponentInChildren finds decides the label, and it must
            // equal the digit exactly. With several matches the one met first in the walk is
            // taken.
            const auto* text = spot.object->GetComponentInChildren<engine::Text>();
            if (text && text->GetText() == label && IsUnder(spot.object, panel)) return &spot;
        }
        return nullptr;
    }

    engine::GameDriver& _driver;
    engine::Engine& _engine;
    LiveUi& _out;
    engine::Screen& _screen;
    engine::UiInputSink* _sink = nullptr;
    // Texts met during the walk that consist of digit words; their visibility is checked later, in
    // Tasks.
    std::vector<GameObject*> _tasks;
};

}  // namespace

LiveUi LiveUi::Scan(engine::GameDriver& driver) {
    LiveUi out;
    driver.GetEngine().MakeCurrent();
    Walker walker(driver, out);
    for (engine::Scene* scene : driver.GetEngine().LiveScenes()) {
        for (GameObject* root : scene->Roots()) walker.Visit(*root);
    }
    walker.Tasks();
    return out;
}

std::vector<int> LiveUi::DigitWords(const std::string& text) {
    std::vector<int> digits;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        int digit = DigitOf(word);
        // DigitOf looks for 1 to 9 only, so 0 is free to mean "not a digit". "seven one" gives {7,
        // 1}, while "seven stars" gives an empty list, not {7}.
        if (digit == 0) return {};
        digits.push_back(digit);
    }
    return digits;
}

}  // namespace testing_support
