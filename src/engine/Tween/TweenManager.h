#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Tween/TweenId.h"

namespace engine {

class Tweener;

// Whether a tween's owner and targets still allow it to run.
enum class Liveness { Alive, Suspended, Gone };

// Every tween of one engine. Advances the top-level tweens in the tween phase, in creation order, each with the
// frame's scaled (or unscaled) time; a tween created during the phase first advances in the next frame.
// Targets are resolved at every advance: a tween is suspended while its owner or a target is pending destroy and
// killed silently once one of them is gone. Dead tweens are freed at the end of the phase.
class TweenManager final : public EngineModule {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    // The manager of the engine running on this thread, or null when it has none yet.
    static TweenManager* Current();

    Engine& GetEngine() const { return _engine; }

    // Takes a new top-level tween; it plays from the next tween phase on.
    TweenId Add(std::unique_ptr<Tweener> tween);
    // The live tween with that id, or null. Valid within the current call.
    Tweener* Resolve(TweenId id) const;
    // Hands a fresh top-level tween over to the sequence that nests it.
    std::unique_ptr<Tweener> TakeForNesting(Tweener& tween);
    // Kills (with OnKill) every top-level tween that targets `target` itself; returns how many.
    int KillTweensOf(const Object& target);

    Liveness Check(const Tweener& root) const;
    bool IsSuspended(const Tweener& root) const { return _engine.AnyMarked() && Check(root) != Liveness::Alive; }
    // Called by a tween when it dies: its id stops resolving.
    void Release(Tweener& tween);
    // Top-level tweens still held, dead ones not yet freed included.
    size_t Count() const { return _roots.size(); }

    // The tween phase.
    void Update();

private:
    struct Slot {
        Tweener* tween = nullptr;
        uint64_t serial = 0;
    };
    void Compact();

    Engine& _engine;
    std::vector<std::unique_ptr<Tweener>> _roots;  // creation order; null once nested
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    bool _needsCompaction = false;
};

}  // namespace engine
