/*
 * Turns pointer positions into callbacks on UI objects and draws the canvases. Hit testing and
 * drawing both start from Canvases() and CollectGraphics; drawing walks the result forwards and
 * hit testing backwards, so what is drawn last is hit first. A press stores its targets per
 * pointer id, the release consumes that entry and may queue a click, and DeliverClicks empties the
 * queue. Objects kept between calls are held as weak references, since they may be destroyed in
 * the meantime.
 */
#include "engine/Ui/UiSystem.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/FrameView.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Selectable.h"

namespace engine {

namespace {

// The nearest object from `from` upward with an enabled component implementing `bit`.
GameObject* Bubble(GameObject* from, uint32_t bit) {
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
        for (auto& c : t->GetGameObject().Components()) {
            // One matching component is enough to choose the object; Deliver later calls every
            // matching component on it.
            if ((c->CallbackMask() & bit) && c->IsActiveAndEnabled()) return &t->GetGameObject();
        }
    }
    return nullptr;
}

// A single non-blocking group on the object or above it lets the pointer through; a blocking group
// nearer the graphic does not override it.
bool BlocksRaycasts(const Graphic& g) {
    for (Transform* t = &g.GetTransform(); t; t = t->Parent()) {
        for (CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->BlocksRaycasts()) return false;
        }
    }
    return true;
}

// Group alphas multiply up to the root: 0.5 inside a group of 0.5 gives 0.25, and without groups
// the result is 1.
float GroupAlpha(const Transform& t) {
    float a = 1;
    for (const Transform* p = &t; p; p = p->Parent()) {
        for (CanvasGroup* group : p->GetGameObject().GetComponents<CanvasGroup>()) a *= group->Alpha();
    }
    return a;
}

// Graphics of a canvas in draw order: hierarchy pre-order over active objects, enabled graphics only.
void CollectGraphics(const Transform& t, std::vector<Graphic*>& out) {
    if (!t.GetGameObject().ActiveInHierarchy()) return;
    for (Graphic* g : t.GetGameObject().GetComponents<Graphic>()) {
        if (g->Enabled()) out.push_back(g);
    }
    // Children come after their parent's own graphics, so they draw over it and are hit before it.
    for (Transform* child : t.Children()) CollectGraphics(*child, out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : _engine(engine) {
    // Taking the input module first makes it outlive this one: modules die in reverse order of creation.
    engine.Get<UiInput>().sink = this;
    engine.AddPhaseHook(Phase::Input, -1000, [this] { UpdateLayout(); });
}

UiSystem::~UiSystem() {
    // The sink is cleared only while it still points here, so one set by someone else is left in
    // place.
    if (auto* input = _engine.Find<UiInput>(); input && input->sink == this) input->sink = nullptr;
}

Vec3 UiSystem::ScreenToWorld(Engine& engine, Vec2 screen) {
    FrameView view = FrameView::Main(engine);
    // Screen y grows upward and the view's pixel y downward: on a view 600 high, y 100 becomes
    // 500.
    Vec2 w = view.PixelToWorld({screen.x, static_cast<float>(view.height) - screen.y});
    return {w.x, w.y, 0};
}

void UiSystem::AddCanvas(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::LayOutLater(RectTransform& moved) {
    _moved.emplace_back(moved);
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const WeakRef<Canvas>& ref : _canvases) {
        Canvas* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        Transform* parent = c->GetTransform().Parent();
        // A nested canvas is left out because the walk from the outer one already collects its
        // graphics; listing both would draw them twice.
        if (!parent || !parent->GetGameObject().GetComponentInParent<Canvas>()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Ties in SortOrder go to the lower Serial, which is then drawn beneath.
        return a->SortOrder != b->SortOrder ? a->SortOrder < b->SortOrder : a->Serial() < b->Serial();
    });
    return out;
}

void UiSystem::UpdateLayout() {
    std::erase_if(_canvases, [](const WeakRef<Canvas>& c) { return !c.Get(); });
    for (Canvas* c : Canvases()) c->UpdateLayout();
    if (_moved.empty()) return;
    // The queue is moved out first because entries whose LayOutMoved returns false go back on
    // _moved for the next pass, and appending to the list being walked would invalidate the loop.
    // Destroyed objects are dropped.
    std::vector<WeakRef<RectTransform>> moved = std::move(_moved);
    _moved.clear();
    for (const WeakRef<RectTransform>& ref : moved) {
        RectTransform* rt = ref.Get();
        if (rt && !rt->LayOutMoved()) _moved.push_back(ref);
    }
}

void UiSystem::Draw(DrawList& out) {
    // Layout runs again here because objects may have moved since the pass in the input phase.
    UpdateLayout();
    for (Canvas* canvas : Canvases()) {
        for (Selectable* s : canvas->GetGameObject().GetComponentsInChildren<Selectable>()) s->ApplyTint();
        std::vector<Graphic*> graphics;
        CollectGraphics(canvas->GetTransform(), graphics);
        for (const Graphic* g : graphics) {
            UiDrawContext ctx{GroupAlpha(g->GetTransform()), canvas->ScaleFactor()};
            if (ctx.alpha > 0) g->DrawUi(out, ctx);
        }
    }
}

std::vector<Graphic*> UiSystem::RaycastGraphics(Vec2 screen) const {
    Vec3 world = ScreenToWorld(_engine, screen);
    std::vector<Graphic*> hits;
    std::vector<Canvas*> canvases = Canvases();
    // Canvases and graphics are both walked from last drawn to first, so the front of the result
    // is the topmost hit, which PointerDown and PointerUp rely on.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> graphics;
        CollectGraphics((*it)->GetTransform(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            RectTransform* rt = graphic->Rect();
            if (!graphic->RaycastTarget() || !rt || graphic->IsPendingDestroy() || !BlocksRaycasts(*graphic)) continue;
            if (rt->ContainsWorldPoint(world)) hits.push_back(graphic);
        }
    }
    return hits;
}

std::vector<WeakRef<GameObject>> UiSystem::RaycastAll(Vec2 screen) const {
    std::vector<WeakRef<GameObject>> out;
    for (Graphic* g : RaycastGraphics(screen)) out.emplace_back(g->GetGameObject());
    return out;
}

void UiSystem::Deliver(GameObject* target, uint32_t bit, const PointerEvent& event) {
    if (!target || !target->ActiveInHierarchy() || target->IsPendingDestroy()) return;
    // Receivers are gathered as weak references before the first call, because a handler may
    // change the component list or destroy a component; each one is checked again just before its
    // own call.
    std::vector<WeakRef<Component>> receivers;
    for (auto& c : target->Components()) {
        if ((c->CallbackMask() & bit) && c->IsActiveAndEnabled()) receivers.emplace_back(c.get());
    }
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled() || c->IsPendingDestroy()) continue;
        // `bit` must be exactly one of the four pointer flags: another value would be labelled
        // OnPointerClick and call nothing.
        _engine.Guard(bit == kCbPointerDown   ? "OnPointerDown"
                      : bit == kCbPointerDrag ? "OnPointerDrag"
                      : bit == kCbPointerUp   ? "OnPointerUp"
                                              : "OnPointerClick",
                      c, [&] {
                          if (bit == kCbPointerDown) c->OnPointerDown(event);
                          if (bit == kCbPointerDrag) c->OnPointerDrag(event);
                          if (bit == kCbPointerUp) c->OnPointerUp(event);
                          if (bit == kCbPointerClick) c->OnPointerClick(event);
                      });
    }
}

// The result tells whether a UI graphic was hit, even one with no handler on it or above it. A hit
// replaces an earlier press stored under the same pointer id.
bool UiSystem::PointerDown(const PointerEvent& event) {
    std::vector<Graphic*> hits = RaycastGraphics(event.Position);
    if (hits.empty()) return false;
    GameObject* top = &hits.front()->GetGameObject();
    GameObject* down = Bubble(top, kCbPointerDown);
    // The later targets are chosen before the down handler runs, so changes it makes to the
    // hierarchy do not redirect them.
    _presses[event.PointerId] = Press{Bubble(top, kCbPointerDrag), Bubble(top, kCbPointerUp),
                                      Bubble(top, kCbPointerClick)};
    Deliver(down, kCbPointerDown, event);
    return true;
}

void UiSystem::PointerDrag(const PointerEvent& event) {
    auto it = _presses.find(event.PointerId);
    if (it == _presses.end()) return;
    Deliver(it->second.dragTarget.Get(), kCbPointerDrag, event);
}

void UiSystem::PointerUp(const PointerEvent& event) {
    auto it = _presses.find(event.PointerId);
    if (it == _presses.end()) return;
    // The press is copied and erased before the up handler runs, so the handler finds no entry
    // left for this pointer id.
    Press press = it->second;
    _presses.erase(it);
    Deliver(press.upTarget.Get(), kCbPointerUp, event);
    GameObject* pressedClick = press.clickTarget.Get();
    if (!pressedClick) return;
    // The hit test comes after the up handler and sees its changes. Pressing a button's icon and
    // releasing over its label still counts as a click, since both bubble to the same button.
    std::vector<Graphic*> hits = RaycastGraphics(event.Position);
    GameObject* releasedClick = hits.empty() ? nullptr : Bubble(&hits.front()->GetGameObject(), kCbPointerClick);
    if (releasedClick == pressedClick) _clicks.push_back({WeakRef<GameObject>(pressedClick), event});
}

void UiSystem::DeliverClicks() {
    // Taking the queue first leaves clicks queued during a handler for the next call.
    auto clicks = std::move(_clicks);
    _clicks.clear();
    for (const PendingClick& c : clicks) Deliver(c.target.Get(), kCbPointerClick, c.event);
}

std::optional<Vec2> UiSystem::ScreenRectCentre(const GameObject& element) const {
    auto* rt = element.GetComponent<RectTransform>();
    if (!rt || !element.GetComponentInParent<Canvas>()) return std::nullopt;
    engine::Rect r = rt->GetRect();
    // The rectangle is in local space: x -50 with width 100 gives a centre at 0, which the
    // transform then carries into the world.
    Vec3 world = rt->GetTransform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    FrameView view = FrameView::Main(_engine);
    Vec2 px = view.WorldToPixel(world.XY());
    return Vec2{px.x, static_cast<float>(view.height) - px.y};
}

bool UiSystem::IsDrawn(const GameObject& element) const {
    Canvas* canvas = element.GetComponentInParent<Canvas>();
    if (!element.ActiveInHierarchy() || !canvas || !canvas->IsActiveAndEnabled()) return false;
    // Only the alpha of the resulting colour is read, so a scale of 1 stands in for the canvas's
    // factor.
    UiDrawContext ctx{GroupAlpha(element.GetTransform()), 1};
    for (Graphic* g : element.GetComponents<Graphic>()) {
        if (g->Enabled() && g->DrawColor(ctx).a > 0) return true;
    }
    return false;
}

}  // namespace engine
