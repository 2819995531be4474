/*
 * Runs the object model: the frame loop, activation, deferred destruction, templates and scene
 * changes. A frame advances the clocks, then walks sorted callback lists, with start points in
 * between so that Start precedes a component's first update. Activation spreads down the tree and
 * reaches components through DeliverEnable and DeliverDisable; the first enable also enters them
 * in the lists. Destroy only marks, and a later pass frees. User callbacks can re-enter nearly all
 * of this, so loops around them hold weak references or check the flags again after each call.
 */
#include "engine/Core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Core/SceneManager.h"
#include "engine/Routine/Invoker.h"
#include "engine/Routine/RoutineRunner.h"

namespace engine {

// One current engine per thread; Current() throws on a thread that has none.
thread_local Engine* Engine::_current = nullptr;


std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free below, which accepts null. When
    // demangling fails the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

std::string TypeName(const std::type_info& type) { return TypeName(std::type_index(type)); }

Engine::Engine(EngineOptions options)
    : _options(options),
      _objects(*this),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", -1, true)),
      _activeSceneOwned(std::make_unique<Scene>("Main", -1, true)),
      _activeScene(_activeSceneOwned.get()),
      _scenes(std::make_unique<SceneManager>(*this)),
      _routines(std::make_unique<RoutineRunner>(*this)),
      _invokes(std::make_unique<Invoker>(*this)) {
    // Remembered so the destructor can hand the thread back to the engine that was current before.
    // Nested engines must therefore be destroyed in reverse order of construction.
    _previousCurrent = _current;
    MakeCurrent();
}

Engine::~Engine() {
    // OnDisable and OnDestroy run during the teardown and must reach this engine through
    // Current(), even if another one was current until now.
    MakeCurrent();
    TearDown();
    _current = _previousCurrent;
    ObjectTable::SetCurrent(_previousCurrent ? &_previousCurrent->_objects : nullptr);
}

Engine& Engine::Current() {
    if (!_current) throw std::logic_error("no engine is running on this thread");
    return *_current;
}

void Engine::MakeCurrent() {
    _current = this;
    ObjectTable::SetCurrent(&_objects);
}

// ---------------------------------------------------------------------------------------------------------------
// Frame loop

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.1 s at 1/60 s per frame is 6 + 0.5, cut to 6. Negative
    // spans give no frames.
    int frames = static_cast<int>(seconds / _options.frameTime + 0.5);
    Step(std::max(frames, 0));
}

void Engine::RunFrame(float unscaledDeltaTime) {
    // Several engines can share a thread, so the one being stepped takes over as current. A paused
    // engine returns right after this, with clocks and frame count untouched.
    MakeCurrent();
    if (_paused) return;
    if (_resumedThisFrame) {
        // The first frame after a resume uses the nominal frame time, not the paused span.
        unscaledDeltaTime = _options.frameTime;
        _resumedThisFrame = false;
    }
    _unscaledDeltaTime = unscaledDeltaTime;
    // A long hitch moves game time by at most a third of a second before scaling, which also
    // limits the fixed steps that follow. A 2 s frame at time scale 0.5 adds about 0.167 s to game
    // time but the full 2 s to unscaled time.
    _deltaTime = std::min(unscaledDeltaTime, 1.0f / 3.0f) * _timeScale;
    _unscaledTime += unscaledDeltaTime;
    _gameTime += _deltaTime;
    ++_frameCount;

    RunHooks(Phase::Poll);
    StartPoint();
    FixedSteps();
    RunHooks(Phase::Input);
    StartPoint();
    Walk(_updateList, [](Component& c) { c.Update(); });
    _routines->RunPhase();
    _invokes->RunPhase();
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Animation);
    StartPoint();
    Walk(_lateList, [](Component& c) { c.LateUpdate(); });
    // Runs after the last update walk and before the end-of-frame and render hooks, so those hooks
    // no longer meet the objects marked during the updates.
    DestructionPass();
    _scenes->EndOfFrame();
    RunHooks(Phase::EndOfFrame);
    RunHooks(Phase::Render);
}

void Engine::FixedSteps() {
    _fixedAccumulator += _deltaTime;
    const double step = _options.fixedDeltaTime;
    // The tolerance absorbs rounding in the sum. With a step of 0.02, an accumulator of 0.01999995
    // still steps now instead of a frame late; it leaves -0.00000005, which is reset to 0 after
    // the loop.
    while (_fixedAccumulator >= step - 1e-7) {
        _fixedAccumulator -= step;
        // Also before each fixed step, so a component enabled by an earlier step of this frame can
        // join the next one.
        StartPoint();
        _inFixedStep = true;
        Walk(_fixedList, [](Component& c) { c.FixedUpdate(); });
        RunHooks(Phase::FixedStep);
        _inFixedStep = false;
    }
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;
}

void Engine::AddPhaseHook(Phase phase, int order, std::function<void()> hook) {
    auto& hooks = _hooks[static_cast<int>(phase)];
    // Inserting after equal orders makes hooks of the same order run in the order they were added.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order, [](int o, const Hook& h) { return o < h.order; });
    hooks.insert(at, Hook{order, std::move(hook)});
}

void Engine::AddDeactivationListener(std::function<void(GameObject&)> listener) {
    _deactivationListeners.push_back(std::move(listener));
}

void Engine::AddPauseListener(std::function<void(bool)> listener) { _pauseListeners.push_back(std::move(listener)); }

void Engine::RunHooks(Phase phase) {
    // A copy: modules created during a phase may add hooks to it.
    auto hooks = _hooks[static_cast<int>(phase)];
    for (auto& h : hooks) h.fn();
}

void Engine::StartPoint() {
    if (_startQueue.empty()) return;
    // The queue is emptied first: a component enabled by one of these Start calls waits for the
    // next start point.
    auto batch = std::move(_startQueue);
    _startQueue.clear();
    for (auto& ref : batch) {
        Component* c = ref.Get();
        // A component switched off and on again before its start is queued twice; the started flag
        // makes the second entry do nothing.
        if (!c || c->_started) continue;
        // A component disabled before its start point starts when it is next enabled.
        if (!c->_enableDelivered || c->IsPendingDestroy()) continue;
        c->_started = true;
        Guard("Start", c, [c] { c->Start(); });
    }
}

// The walk asks this for each entry just before its callback, so a component disabled or marked by
// an earlier callback is skipped in the same walk. The count avoids the pending-destroy query
// while nothing is marked.
bool Engine::Receives(const Component& c) const {
    return c._enableDelivered && c._started && !(_markedCount > 0 && c.IsPendingDestroy());
}

template <class F>
void Engine::Walk(CallbackList& list, F&& f) {
    // A counter rather than a flag, because a callback can cause another walk of the same list.
    // Only the outermost walk compacts the storage and merges additions.
    ++list.walking;
    bool stale = false;
    // Entries neither join nor leave while the list is walked (removals only clear them), so the storage holds.
    const ListEntry* const end = list.items.data() + list.items.size();
    for (const ListEntry* entry = list.items.data(); entry != end; ++entry) {
        Component* c = entry->component;
        if (!c) {
            stale = true;
            continue;
        }
        if (!Receives(*c)) continue;
        Guard("update", c, [&] { f(*c); });
    }
    --list.walking;
    if (stale && list.walking == 0) {
        std::erase_if(list.items, [](const ListEntry& e) { return !e.component; });
    }
    MergeAdded(list);
}

// Lists are sorted by priority, then by order of first enable. For example, priority -5 enabled
// ninth comes before priority 0 enabled first. Enable orders are unique, so each key names one
// component.
void Engine::AddToList(CallbackList& list, Component& c) {
    ListEntry entry{c._priority, c._enableOrder, &c};
    if (list.walking > 0) {
        list.added.push_back(entry);
        return;
    }
    auto at = std::upper_bound(list.items.begin(), list.items.end(), entry, [](const ListEntry& a, const ListEntry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    list.items.insert(at, entry);
}

void Engine::MergeAdded(CallbackList& list) {
    if (list.walking > 0 || list.added.empty()) return;
    auto added = std::move(list.added);
    list.added.clear();
    for (auto& e : added) {
        // An entry is null here when its component was removed while it was still waiting to join.
        if (e.component) AddToList(list, *e.component);
    }
}

void Engine::RemoveFromList(CallbackList& list, const Component& c) {
    auto before = [](const ListEntry& e, std::pair<int, uint64_t> key) {
        return e.priority != key.first ? e.priority < key.first : e.order < key.second;
    };
    // The binary search works only while a listed component's priority and enable order stay
    // unchanged. Entries cleared during a walk keep their keys, so the sorting holds.
    auto at = std::lower_bound(list.items.begin(), list.items.end(), std::pair{c._priority, c._enableOrder}, before);
    if (at != list.items.end() && at->component == &c) {
        // Erasing under a walk would shift the entries it has yet to visit.
        if (list.walking > 0) {
            at->component = nullptr;
        } else {
            list.items.erase(at);
        }
    }
    for (ListEntry& e : list.added) {
        if (e.component == &c) e.component = nullptr;
    }
}

// Called on destruction only. A disabled component keeps its entries and is passed over by
// Receives, which keeps its place in the order for when it is enabled again.
void Engine::RemoveFromLists(const Component& c) {
    if (c._enableOrder == 0) return;
    if (c._callbacks & kCbFixedUpdate) RemoveFromList(_fixedList, c);
    if (c._callbacks & kCbUpdate) RemoveFromList(_updateList, c);
    if (c._callbacks & kCbLateUpdate) RemoveFromList(_lateList, c);
    if (c._callbacks & kCbAppPause) RemoveFromList(_pauseList, c);
    if (c._callbacks & kCbAppQuit) RemoveFromList(_quitList, c);
}

// ---------------------------------------------------------------------------------------------------------------
// Objects and lifecycle

Scene& Engine::TargetSceneForRoots() { return _buildScenes.empty() ? *_activeScene : *_buildScenes.back(); }

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
    // Owned through a raw pointer until FreeObject deletes it. The embedded transform is
    // registered as an object of its own.
    auto* go = new GameObject(std::move(name));
    _objects.Register(*go);
    _objects.Register(go->_transform);
    if (parent) {
        go->_transform.Attach(parent, parent->ChildCount());
    } else {
        Scene& scene = TargetSceneForRoots();
        go->_scene = &scene;
        scene._roots.push_back(go);
    }
    // Comes last, since the active state depends on where the object was placed.
    RefreshActivation(*go);
    return *go;
}

void Engine::AttachComponentLifecycle(Component& c) {
    _objects.Register(c);
    // On an active object Awake and OnEnable run before the add returns; otherwise they wait for
    // the activation.
    if (c.GetGameObject()._activeInHierarchy) DeliverEnable(c);
}

// Compares the wanted state with the stored one and acts only on a difference, so repeated calls
// cost little and a child that already agrees ends the recursion.
void Engine::RefreshActivation(GameObject& go) {
    bool target = go.ComputeActive();
    if (target == go._activeInHierarchy) return;
    if (target) {
        Activate(go);
    } else {
        Deactivate(go);
    }
}

void Engine::Activate(GameObject& go) {
    // Raised before any callback, because DeliverEnable tests it. A component that a callback adds
    // is therefore enabled by its own attach, and the count taken below leaves it out.
    go._activeInHierarchy = true;
    auto components = go._components.size();
    for (size_t i = 0; i < components && i < go._components.size(); ++i) {
        if (!go._activeInHierarchy) return;
        DeliverEnable(*go._components[i]);
    }
    // Callbacks can destroy or move children, so they are held weakly, and one that has changed
    // parent is left alone.
    std::vector<WeakRef<GameObject>> children;
    for (Transform* t : go._transform.Children()) children.emplace_back(&t->GetGameObject());
    for (auto& ref : children) {
        GameObject* child = ref.Get();
        if (!go._activeInHierarchy) return;
        if (child && child->_transform.Parent() == &go._transform) RefreshActivation(*child);
    }
}

void Engine::Deactivate(GameObject& go) {
    go._activeInHierarchy = false;
    // Listeners hear of the hide while the components still count as enabled, before the first
    // OnDisable.
    for (auto& listener : _deactivationListeners) listener(go);
    // A callback may show the object again (SetActive(true) in an OnDisable): that show has already enabled what
    // this hide had not reached, so the rest of the hide is void, as in Activate.
    size_t count = go._components.size();
    for (size_t i = 0; i < count && i < go._components.size(); ++i) {
        if (go._activeInHierarchy) return;
        DeliverDisable(*go._components[i]);
    }
    if (go._activeInHierarchy) return;
    // Stopped after the OnDisable calls, so a routine started inside one of them does not outlive
    // the hide.
    for (size_t i = 0; i < go._components.size(); ++i) _routines->StopAll(*go._components[i]);
    std::vector<WeakRef<GameObject>> children;
    for (Transform* t : go._transform.Children()) children.emplace_back(&t->GetGameObject());
    for (auto& ref : children) {
        GameObject* child = ref.Get();
        if (go._activeInHierarchy) return;
        if (child && child->_transform.Parent() == &go._transform) RefreshActivation(*child);
    }
}

void Engine::DeliverEnable(Component& c) {
    if (c._destroying) return;
    // Awake depends on the object being active, not on the component's own switch, so a disabled
    // component is awoken too. Awake may itself disable the component or hide the object, which is
    // why the conditions are tested after it.
    if (!c._awoken) {
        c._awoken = true;
        Guard("Awake", &c, [&c] { c.Awake(); });
    }
    if (!c._enabled || c._enableDelivered || !c.GetGameObject()._activeInHierarchy) return;
    // Set before the callback, so a nested activation cannot deliver OnEnable twice.
    c._enableDelivered = true;
    if (c._enableOrder == 0) OnFirstEnable(c);
    if (!c._started) _startQueue.emplace_back(&c);
    Guard("OnEnable", &c, [&c] { c.OnEnable(); });
}

void Engine::DeliverDisable(Component& c) {
    // Without a delivered OnEnable there is no OnDisable; the two stay paired however often a hide
    // is requested.
    if (!c._enableDelivered) return;
    c._enableDelivered = false;
    Guard("OnDisable", &c, [&c] { c.OnDisable(); });
}

void Engine::OnFirstEnable(Component& c) {
    // Assigned once. Later disabling and enabling does not change the component's place in the
    // lists.
    c._enableOrder = ++_enableCounter;
    if (c._callbacks & kCbFixedUpdate) AddToList(_fixedList, c);
    if (c._callbacks & kCbUpdate) AddToList(_updateList, c);
    if (c._callbacks & kCbLateUpdate) AddToList(_lateList, c);
    if (c._callbacks & kCbAppPause) AddToList(_pauseList, c);
    if (c._callbacks & kCbAppQuit) AddToList(_quitList, c);
}

// ---------------------------------------------------------------------------------------------------------------
// Destruction

void Engine::Destroy(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->_marked) return;
        go->_marked = true;
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->_marked) return;
        c->_marked = true;
    } else if (auto* t = dynamic_cast<Transform*>(&object)) {
        // A transform cannot go alone: destroying it destroys its object.
        Destroy(t->GetGameObject());
        return;
    } else {
        return;
    }
    ++_markedCount;
    // Held weakly, as a marked child or component may be freed with its parent before its own turn
    // comes.
    _marks.emplace_back(&object);
}

void Engine::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    _invokes->DestroyLater(object, delaySeconds);
}

void Engine::DestructionPass() {
    // Destroy calls made by OnDisable or OnDestroy land in a fresh list and are handled in this
    // same pass.
    while (!_marks.empty()) {
        auto batch = std::move(_marks);
        _marks.clear();
        for (auto& ref : batch) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyObjectNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyComponentNow(*c);
            }
        }
    }
    _markedCount = 0;
}

namespace {
// Lists parents before their children. The pointers are raw, so use them before callbacks can free
// anything.
void PreOrder(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* t : go.GetTransform().Children()) PreOrder(t->GetGameObject(), out);
}
}  // namespace

void Engine::DestroyObjectNow(GameObject& root) {
    WeakRef<GameObject> rootRef(&root);
    // From here the subtree cannot become active again: a SetActive(true) from its OnDisable or OnDestroy would
    // enable components that then go without OnDisable.
    root._destroying = true;
    // OnDisable runs through the whole active subtree before the first OnDestroy. The objects are
    // listed afterwards, because those callbacks may have moved or added some.
    RefreshActivation(root);
    std::vector<GameObject*> order;
    PreOrder(root, order);
    std::vector<WeakRef<Component>> awoken;
    for (GameObject* go : order) {
        for (auto& c : go->_components) {
            if (c->_awoken) awoken.emplace_back(c.get());
        }
    }
    GameObject* top = rootRef.Get();
    for (auto& ref : awoken) {
        // A child moved out by an earlier OnDestroy survives, and is not told it was destroyed.
        Component* c = ref.Get();
        if (c && top && c->GetTransform().IsChildOf(top->_transform)) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    }
    if (top) FreeObject(*top);
}

void Engine::DestroyComponentNow(Component& c) {
    c._destroying = true;
    DeliverDisable(c);
    if (c._awoken) Guard("OnDestroy", &c, [&c] { c.OnDestroy(); });
    // After OnDestroy, so routines and delayed calls that it starts are cancelled as well.
    _routines->StopAll(c);
    _invokes->CancelAll(c);
    auto& list = c.GetGameObject()._components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // The callback lists hold raw pointers, so the component must leave them before it is freed.
    RemoveFromLists(c);
    // Moved out before the erase, so the destructor runs at the end of the scope, when the
    // object's component list no longer contains it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
}

void Engine::FreeObject(GameObject& root) {
    // Children first, so every object is freed with its parent still attached.
    while (!root._transform._children.empty()) FreeObject(root._transform._children.back()->GetGameObject());
    // Makes no lifecycle calls itself: whoever wants OnDisable and OnDestroy must deliver them
    // first. What remains is to cut each reference the engine keeps to these components.
    for (auto& c : root._components) {
        _routines->StopAll(*c);
        _invokes->CancelAll(*c);
        RemoveFromLists(*c);
    }
    root._transform.Detach();
    if (root._scene) {
        std::erase(root._scene->_roots, &root);
        root._scene = nullptr;
    }
    delete &root;
}

void Engine::DestroyScenes(const std::vector<Scene*>& scenes) {
    // OnDisable and OnDestroy may make objects or move children out to a root, so the pass repeats until the
    // scenes are empty. A scene whose callbacks keep making objects is cut short: what is left is freed silently.
    constexpr int kMaxRounds = 100;
    for (int round = 0;; ++round) {
        bool any = false;
        for (Scene* scene : scenes) {
            for (GameObject* root : std::vector<GameObject*>(scene->_roots)) {
                Destroy(*root);
                any = true;
            }
        }
        // Marks count too: an object outside these scenes may still be waiting for its
        // destruction. The usual exit is the round after the last pass.
        if (!any && _marks.empty()) return;
        // Rounds 0 to 99 each run a pass; round 100 gives up.
        if (round == kMaxRounds) break;
        DestructionPass();
    }
    Log::Error("Objects kept being created while their scene was destroyed; the rest are freed without OnDestroy");
    for (Scene* scene : scenes) {
        while (!scene->_roots.empty()) FreeObject(*scene->_roots.back());
    }
    _marks.clear();
    _markedCount = 0;
}

void Engine::TearDown() {
    if (_tearingDown) return;
    _tearingDown = true;
    // Pending loads are dropped first, then objects, routines and modules. OnDestroy callbacks can
    // therefore still use the modules.
    _scenes->DiscardPending();
    std::vector<Scene*> scenes{_activeScene, _persistentScene.get(), &_staging};
    scenes.insert(scenes.end(), _buildScenes.begin(), _buildScenes.end());
    DestroyScenes(scenes);
    _routines->Clear();
    // Modules go in reverse creation order; objects are gone by now.
    for (auto it = _moduleOrder.rbegin(); it != _moduleOrder.rend(); ++it) _modules.erase(*it);
}

// ---------------------------------------------------------------------------------------------------------------
// Templates

GameObject& Engine::BuildTemplate(const TemplateBuilder& builder, Transform* parent) {
    // While staging is on top of the stack, roots made by the builder are collected there instead
    // of in the active scene.
    _buildScenes.push_back(&_staging);
    GameObject* root = nullptr;
    try {
        root = &builder(*this);
    } catch (...) {
        _buildScenes.pop_back();
        for (GameObject* staged : std::vector<GameObject*>(_staging._roots)) Destroy(*staged);
        throw;
    }
    // Popped before TargetSceneForRoots runs below, so a root without a parent goes to the scene
    // that was the target when the build began.
    _buildScenes.pop_back();
    // Attach without callbacks; the caller places the root, then wakes it.
    GameObject& top = root->_transform.Root().GetGameObject();
    std::erase(_staging._roots, &top);
    top._scene = nullptr;
    for (GameObject* leftover : std::vector<GameObject*>(_staging._roots)) Destroy(*leftover);
    if (parent) {
        top._transform.Attach(parent, parent->ChildCount());
    } else {
        Scene& scene = TargetSceneForRoots();
        top._scene = &scene;
        scene._roots.push_back(&top);
    }
    top._transform.Invalidate();
    top._transform.NotifyParentChanged();
    return top;
}

GameObject& Engine::Instantiate(const TemplateBuilder& builder, Transform* parent) {
    GameObject& root = BuildTemplate(builder, parent);
    RefreshActivation(root);
    return root;
}

GameObject& Engine::Instantiate(const TemplateBuilder& builder, Transform* parent, Vec3 worldPosition, Quat rotation) {
    GameObject& root = BuildTemplate(builder, parent);
    // Placed after attaching, so the world position takes the parent into account, and before
    // activation, so Awake and OnEnable already find the object in place.
    root._transform.SetPosition(worldPosition);
    root._transform.SetRotation(rotation);
    RefreshActivation(root);
    return root;
}

GameObject* Engine::Instantiate(std::string_view templateName, Transform* parent) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    // An unknown name is logged and gives null, so callers must check the result.
    if (!builder) {
        Log::Error("Unknown template " + std::string(templateName));
        return nullptr;
    }
    return &Instantiate(*builder, parent);
}

GameObject* Engine::Instantiate(std::string_view templateName, Transform* parent, Vec3 worldPosition, Quat rotation) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Error("Unknown template " + std::string(templateName));
        return nullptr;
    }
    return &Instantiate(*builder, parent, worldPosition, rotation);
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

void Engine::DontDestroyOnLoad(GameObject& go) {
    // Acts on the topmost ancestor: calling it on a child keeps the entire tree. Trees that are
    // already persistent are left as they are.
    GameObject& root = go._transform.Root().GetGameObject();
    if (!root._scene || root._scene == _persistentScene.get()) return;
    std::erase(root._scene->_roots, &root);
    root._scene = _persistentScene.get();
    _persistentScene->_roots.push_back(&root);
    RefreshActivation(root);
}

std::vector<Scene*> Engine::LiveScenes() const { return {_persistentScene.get(), _activeScene}; }

void Engine::BuildInto(Scene& scene, const std::function<void()>& build) {
    // The scene is popped on both exits; left on the stack after an exception, it would go on
    // receiving unrelated roots.
    _buildScenes.push_back(&scene);
    try {
        build();
    } catch (...) {
        _buildScenes.pop_back();
        throw;
    }
    _buildScenes.pop_back();
}

void Engine::SwitchToScene(std::unique_ptr<Scene> scene) {
    // Objects made by the old scene's OnDisable and OnDestroy belong to the new scene, dormant until it wakes;
    // nothing outlives the old one.
    _buildScenes.push_back(scene.get());
    DestroyScenes({_activeScene});
    _buildScenes.pop_back();
    // Frees the old, emptied scene, so _activeScene dangles until the next line replaces it.
    _activeSceneOwned = std::move(scene);
    _activeScene = _activeSceneOwned.get();
    _activeScene->_live = true;
    AwakeScene(*_activeScene);
}

void Engine::AwakeScene(Scene& scene) {
    // Every object's flag first, then Awake+OnEnable per component in (priority, pre-order).
    std::vector<GameObject*> order;
    for (GameObject* root : scene._roots) PreOrder(*root, order);
    std::vector<WeakRef<Component>> components;
    for (GameObject* go : order) {
        // Set directly rather than through Activate, so an Awake sees the other objects of the
        // scene as active even before their own components have been awoken.
        go->_activeInHierarchy = go->ComputeActive();
        if (!go->_activeInHierarchy) continue;
        for (auto& c : go->_components) components.emplace_back(c.get());
    }
    // The stable sort keeps pre-order within a priority. It runs before any callback, while each
    // weak reference still resolves.
    std::stable_sort(components.begin(), components.end(), [](const WeakRef<Component>& a, const WeakRef<Component>& b) {
        return a.Get()->_priority < b.Get()->_priority;
    });
    for (auto& ref : components) {
        Component* c = ref.Get();
        // An earlier Awake or OnEnable may have hidden or freed this one.
        if (c && c->GetGameObject()._activeInHierarchy) DeliverEnable(*c);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Application state

void Engine::SetPaused(bool paused) {
    if (paused == _paused) return;
    MakeCurrent();
    if (paused) {
        // Components and end-of-frame hooks run before the engine counts as paused; on resume the
        // flag is cleared before the callbacks. Either way they run in an unpaused engine.
        SendPause(true);
        RunHooks(Phase::EndOfFrame);
        _paused = true;
    } else {
        _paused = false;
        _resumedThisFrame = true;
        SendPause(false);
    }
    for (auto& listener : _pauseListeners) listener(paused);
}

void Engine::SendPause(bool paused) {
    Walk(_pauseList, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendQuit() {
    Walk(_quitList, [](Component& c) { c.OnApplicationQuit(); });
}

void Engine::Quit() {
    if (_quitRequested) return;
    MakeCurrent();
    // Set before the callbacks, so a Quit from inside OnApplicationQuit returns at once and each
    // component is told only once.
    _quitRequested = true;
    SendQuit();
    RunHooks(Phase::EndOfFrame);
}

// ---------------------------------------------------------------------------------------------------------------
// Failures

void Engine::ReportException(std::string_view callback, const Object* target, std::exception_ptr error) {
    // With failFast the exception goes on to the caller; otherwise it is logged and execution
    // continues.
    if (_options.failFast) std::rethrow_exception(error);
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to read the message from an exception_ptr; anything not derived
        // from std::exception keeps the generic text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string where;
    if (auto* c = dynamic_cast<const Component*>(target)) {
        where = " in " + TypeName(typeid(*c)) + " on " + c->GetGameObject().Path();
    } else if (auto* go = dynamic_cast<const GameObject*>(target)) {
        where = " on " + go->Path();
    }
    Log::Error("Exception in " + std::string(callback) + where + ": " + what);
}

}  // namespace engine
