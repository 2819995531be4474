#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Quat.h"
#include "engine/Core/Scene.h"

namespace engine {

class RoutineRunner;
class Invoker;
class SceneManager;

// Phases of a frame that engine modules hook into, in frame order (see Engine::RunFrame).
enum class Phase {
    Poll,        // first in a frame (not while paused): queued OS and scripted input becomes this frame's state
    FixedStep,   // after FixedUpdate of each fixed step: physics, then trigger callbacks
    Input,       // pointer and UI dispatch
    Tweens,
    Animation,   // skeletons, animators, particles
    EndOfFrame,  // after the destruction pass and a scene switch: preferences flush
    Render,      // drawing and the audio push (skipped by nothing: headless modules simply draw nothing)
    Count,
};

// A per-engine service created on first use by Engine::Get<T>(); constructed with the engine.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

struct EngineOptions {
    float frameTime = 0.02f;       // the frame time of Step()
    float fixedDeltaTime = 0.02f;  // one fixed step per whole fixed delta of scaled time
    bool failFast = false;         // rethrow exceptions from game callbacks instead of logging them
};

using TemplateBuilder = std::function<GameObject&(Engine&)>;
using SceneBuilder = std::function<void(Engine&, Scene&)>;

// One running game: its objects, scenes, clock and frame loop. Everything runs on the thread that steps it.
//
// Frame order: poll -> start point -> fixed steps (start point, FixedUpdate, physics and triggers) -> input ->
// start point, Update -> routines, then invokes and delayed destroys -> tweens -> animation -> start point,
// LateUpdate -> destruction pass, then a pending scene switch -> end-of-frame (preferences flush) -> render.
// Fixed steps come before input so a frame's trigger hits are delivered before a release switches a collider off.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running on this thread. Current() throws when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull() { return _current; }
    void MakeCurrent();

    // ---- Frame loop
    void RunFrame(float unscaledDeltaTime);
    void Step() { RunFrame(_options.frameTime); }
    void Step(int frames);
    void StepSeconds(double seconds);
    float FrameTime() const { return _options.frameTime; }
    void SetFrameTime(float seconds) { _options.frameTime = seconds; }

    // ---- Time (see Time.h for the static accessors the game uses)
    float DeltaTime() const { return _inFixedStep ? _options.fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _options.fixedDeltaTime; }
    double GameTime() const { return _gameTime; }
    double UnscaledTime() const { return _unscaledTime; }
    int64_t FrameCount() const { return _frameCount; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    bool InFixedStep() const { return _inFixedStep; }

    // ---- Objects
    // A new object under `parent`; without one, a root of the scene being built, else of the active scene.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Marks for destruction at the end of the frame; a delay counts scaled seconds and survives deactivation.
    void Destroy(Object& object);
    void Destroy(Object& object, float delaySeconds);
    // Builds a template with no callbacks, attaches and places it, then runs Awake/OnEnable (if the parent is
    // active) and returns the root. Without a pose the builder's local pose is kept.
    GameObject& Instantiate(const TemplateBuilder& builder, Transform* parent);
    GameObject& Instantiate(const TemplateBuilder& builder, Transform* parent, Vec3 worldPosition,
                            Quat rotation = Quat::Identity());
    // By registered template name; null (with an error line) for an unknown name.
    GameObject* Instantiate(std::string_view templateName, Transform* parent);
    GameObject* Instantiate(std::string_view templateName, Transform* parent, Vec3 worldPosition,
                            Quat rotation = Quat::Identity());
    ObjectTable& Objects() { return _objects; }
    bool AnyMarked() const { return _markedCount > 0; }

    // ---- Scenes
    SceneManager& Scenes() { return *_scenes; }
    Scene& ActiveScene() { return *_activeScene; }
    const std::string& ActiveSceneName() const { return _activeScene->Name(); }
    // Keeps a root object and its subtree across scene loads.
    void DontDestroyOnLoad(GameObject& root);
    // The persistent scene first, then the active one.
    std::vector<Scene*> LiveScenes() const;
    // Replaces the active scene: old objects (not persistent ones) are destroyed, the new scene's objects are
    // awoken in (execution priority, pre-order). Used by the scene manager at the end of a frame.
    void SwitchToScene(std::unique_ptr<Scene> scene);
    // Runs `build` with new root objects going into `scene`, which stays dormant until switched to.
    void BuildInto(Scene& scene, const std::function<void()>& build);
    // Destroys, now, every object of a scene that never went live: a build cut short by an exception.
    void DiscardScene(Scene& scene) { DestroyScenes({&scene}); }

    // ---- Application state
    // While paused only the event poll runs and game time stands still.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    // Quit notifications, then a last end-of-frame flush. Teardown happens when the engine is destroyed.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    // ---- Modules and phase hooks
    template <class T>
    T& Get() {
        auto it = _modules.find(std::type_index(typeid(T)));
        if (it != _modules.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        _moduleOrder.push_back(std::type_index(typeid(T)));
        _modules.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* Find() const {
        auto it = _modules.find(std::type_index(typeid(T)));
        return it == _modules.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Hooks of one phase run in ascending `order`, then in the order added.
    void AddPhaseHook(Phase phase, int order, std::function<void()> hook);
    // Called for an object about to become inactive in hierarchy, before its components' OnDisable.
    void AddDeactivationListener(std::function<void(GameObject&)> listener);
    // Called with true once the application has paused (after the pause notifications), with false as it resumes.
    void AddPauseListener(std::function<void(bool)> listener);
    RoutineRunner& Routines() { return *_routines; }
    Invoker& Invokes() { return *_invokes; }

    // ---- Failures at the engine -> game boundary
    void SetFailFast(bool failFast) { _options.failFast = failFast; }
    bool FailFast() const { return _options.failFast; }
    // Runs `f`; an exception is logged naming the callback, the component type and the object path (or rethrown
    // when fail-fast is on). Returns false when `f` threw.
    template <class F>
    bool Guard(std::string_view callback, const Object* target, F&& f) {
        try {
            f();
            return true;
        } catch (...) {
            ReportException(callback, target, std::current_exception());
            return false;
        }
    }
    void ReportException(std::string_view callback, const Object* target, std::exception_ptr error);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct Hook {
        int order;
        std::function<void()> fn;
    };
    // A component is taken out of every list before it is freed, so entries point at live components (or are
    // null, left by a removal during a walk).
    struct ListEntry {
        int priority;
        uint64_t order;
        Component* component;
    };
    // Components in (priority, first-enable order); added during a walk, they join after it.
    struct CallbackList {
        std::vector<ListEntry> items;
        std::vector<ListEntry> added;
        int walking = 0;
    };

    void RunHooks(Phase phase);
    void StartPoint();
    void FixedSteps();
    template <class F>
    void Walk(CallbackList& list, F&& f);
    void AddToList(CallbackList& list, Component& c);
    void MergeAdded(CallbackList& list);
    void RemoveFromList(CallbackList& list, const Component& c);
    void RemoveFromLists(const Component& c);
    bool Receives(const Component& c) const;

    // Lifecycle
    void AttachComponentLifecycle(Component& c);
    void RefreshActivation(GameObject& go);
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    void OnFirstEnable(Component& c);
    void DestructionPass();
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void FreeObject(GameObject& go);
    void DestroyScenes(const std::vector<Scene*>& scenes);
    void TearDown();
    void SendPause(bool paused);
    void SendQuit();
    void AwakeScene(Scene& scene);
    GameObject& BuildTemplate(const TemplateBuilder& builder, Transform* parent);
    Scene& TargetSceneForRoots();

    EngineOptions _options;
    ObjectTable _objects;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeSceneOwned;
    Scene* _activeScene = nullptr;
    Scene _staging{"<staging>", -1, false};
    std::vector<Scene*> _buildScenes;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<Invoker> _invokes;

    std::map<std::type_index, std::unique_ptr<EngineModule>> _modules;
    std::vector<std::type_index> _moduleOrder;
    std::vector<Hook> _hooks[static_cast<int>(Phase::Count)];
    std::vector<std::function<void(GameObject&)>> _deactivationListeners;
    std::vector<std::function<void(bool)>> _pauseListeners;

    CallbackList _fixedList, _updateList, _lateList, _pauseList, _quitList;
    std::vector<WeakRef<Component>> _startQueue;
    std::vector<WeakRef<Object>> _marks;
    int _markedCount = 0;
    uint64_t _enableCounter = 0;

    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _gameTime = 0;
    double _unscaledTime = 0;
    double _fixedAccumulator = 0;
    int64_t _frameCount = 0;
    float _timeScale = 1;
    bool _inFixedStep = false;
    bool _paused = false;
    bool _resumedThisFrame = false;
    bool _quitRequested = false;
    bool _tearingDown = false;
    Engine* _previousCurrent = nullptr;
    static thread_local Engine* _current;
};

// The type's readable name ("game::ModuleSystem").
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

// Global helpers for game code: they act on the current engine.
inline void Destroy(Object& object) { object.GetEngine().Destroy(object); }
inline void Destroy(Object& object, float delaySeconds) { object.GetEngine().Destroy(object, delaySeconds); }
inline void Destroy(Object* object) {
    if (object) Destroy(*object);
}

}  // namespace engine
