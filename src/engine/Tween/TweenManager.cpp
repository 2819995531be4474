#include "engine/Tween/TweenManager.h"

#include <atomic>
#include <utility>

#include "engine/Tween/Tweener.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextSerial{1};
constexpr size_t kPrefetchAhead = 2;

// Handles resolve through the current engine's manager; the lookup is cached per thread and dropped when that
// manager dies, so a later engine at the same address never sees a stale pointer.
thread_local Engine* t_cachedEngine = nullptr;
thread_local TweenManager* t_cachedManager = nullptr;

bool IsPending(const Object& object, WatchedObject::Kind kind) {
    switch (kind) {
        case WatchedObject::Kind::Component:
            return static_cast<const Component&>(object).IsPendingDestroy();
        case WatchedObject::Kind::Transform:
            return static_cast<const Transform&>(object).GetGameObject().IsPendingDestroy();
        case WatchedObject::Kind::GameObject:
            return static_cast<const GameObject&>(object).IsPendingDestroy();
        case WatchedObject::Kind::Other:
            return false;
    }
    return false;
}
}  // namespace

TweenManager::TweenManager(Engine& engine) : _engine(engine) {
    _engine.AddPhaseHook(Phase::Tweens, 0, [this] { Update(); });
}

TweenManager::~TweenManager() {
    if (t_cachedManager == this) {
        t_cachedManager = nullptr;
        t_cachedEngine = nullptr;
    }
    // Freed without callbacks: the objects they served are gone by now.
    _roots.clear();
}

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    if (engine == t_cachedEngine) return t_cachedManager;
    TweenManager* manager = engine->Find<TweenManager>();
    if (manager) {
        t_cachedEngine = engine;
        t_cachedManager = manager;
    }
    return manager;
}

TweenId TweenManager::Add(std::unique_ptr<Tweener> tween) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    const TweenId id{index, g_nextSerial.fetch_add(1, std::memory_order_relaxed)};
    _slots[index] = Slot{tween.get(), id.serial};
    tween->_id = id;
    tween->_rootIndex = _roots.size();
    _roots.push_back(std::move(tween));
    return id;
}

Tweener* TweenManager::Resolve(TweenId id) const {
    if (id.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[id.index];
    return slot.serial == id.serial ? slot.tween : nullptr;
}

std::unique_ptr<Tweener> TweenManager::TakeForNesting(Tweener& tween) {
    _needsCompaction = true;
    return std::move(_roots[tween._rootIndex]);
}

void TweenManager::Release(Tweener& tween) {
    const TweenId id = tween._id;
    if (id.index < _slots.size() && _slots[id.index].serial == id.serial) {
        _slots[id.index] = Slot{};
        _free.push_back(id.index);
    }
    if (!tween._parent) _needsCompaction = true;
}

Liveness TweenManager::Check(const Tweener& root) const {
    const ObjectTable& table = _engine.Objects();
    const bool anyMarked = _engine.AnyMarked();
    // Nothing pending and nothing freed since every watched object was last found: they all still are.
    if (!anyMarked && root._aliveAt == table.Releases()) return Liveness::Alive;
    Liveness result = Liveness::Alive;
    for (const WatchedObject& w : root.Watched()) {
        const Object* object = table.Resolve(w.id);
        if (!object) return Liveness::Gone;
        if (anyMarked && result == Liveness::Alive && IsPending(*object, w.kind)) result = Liveness::Suspended;
    }
    if (result == Liveness::Alive) root._aliveAt = table.Releases();
    return result;
}

int TweenManager::KillTweensOf(const Object& target) {
    const ObjectId id = target.Id();
    int killed = 0;
    // OnKill handlers may create tweens; those are not looked at.
    const size_t count = _roots.size();
    for (size_t i = 0; i < count; ++i) {
        Tweener* t = _roots[i].get();
        if (!t || t->IsDead() || !t->Targets(id)) continue;
        t->Kill();
        ++killed;
    }
    return killed;
}

void TweenManager::Update() {
    const double scaled = _engine.DeltaTime();
    const double unscaled = _engine.UnscaledDeltaTime();
    const bool anyMarked = _engine.AnyMarked();
    const uint64_t releases = _engine.Objects().Releases();
    // Tweens created by callbacks during this walk are appended and first advance in the next frame.
    const size_t count = _roots.size();
    for (size_t i = 0; i < count; ++i) {
        // Tweens lie scattered over the heap; asking for the next ones early hides most of the wait for memory.
        if (i + kPrefetchAhead < count) __builtin_prefetch(_roots[i + kPrefetchAhead].get());
        Tweener* t = _roots[i].get();
        if (!t || t->IsDead()) continue;
        const Liveness liveness = !anyMarked && t->_aliveAt == releases ? Liveness::Alive : Check(*t);
        if (liveness == Liveness::Gone) {
            t->KillSilently();
        } else if (liveness == Liveness::Alive && !t->IsPaused()) {
            t->Tick(t->Unscaled() ? unscaled : scaled);
        }
    }
    Compact();
}

void TweenManager::Compact() {
    if (!_needsCompaction) return;
    _needsCompaction = false;
    std::erase_if(_roots, [](const std::unique_ptr<Tweener>& t) { return !t || t->IsDead(); });
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->_rootIndex = i;
}

}  // namespace engine
