/*
 * Stores each pose in local space and derives the world pose on demand. Setters write local values
 * and call Invalidate, which marks the whole subtree stale; world-space readers go through
 * UpdateWorld, which recomputes the ancestors first. World-space setters convert against the
 * parent and end in the local setters. Rotation is held both as a quaternion and as Euler angles,
 * so turns about z can be added without rounding through quaternions. A child is listed by its
 * parent and a root by its scene, and SetParent moves an object between those lists.
 */
#include "engine/Core/Transform.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {
// One counter serves all transforms, so two changes never share a number. It first returns 2,
// above the initial _version of 1; relaxed order is enough because only uniqueness matters.
uint64_t NextVersion() {
    static std::atomic<uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// SetPosition compares this with a squared axis length, so there an axis shorter than 1e-4 counts
// as flat; SetParent compares it with the scale itself.
constexpr float kScaleEpsilon = 1e-8f;

bool IsZRotation(Quat q) { return std::fabs(q.x) < 1e-7f && std::fabs(q.y) < 1e-7f; }

// Compares around the circle, so 360 matches 0 and -180 matches 180.
bool IsAngle(float degrees, float target) { return std::fabs(DeltaAngle(target, degrees)) < 1e-5f; }

// The turn about z of Euler angles that rotate about z alone, exactly as written: (0, 0, z) turns by z and
// (180, 180, z) by z + 180. Other angles give no exact turn.
std::optional<float> WrittenZTurn(Vec3 euler) {
    if (IsAngle(euler.x, 0) && IsAngle(euler.y, 0)) return euler.z;
    if (IsAngle(euler.x, 180) && IsAngle(euler.y, 180)) return euler.z + 180;
    return std::nullopt;
}
}  // namespace

// Visits the whole subtree even if it is already stale: HasChanged may have been cleared since,
// and Version has to move with every write.
void Transform::Invalidate() {
    _worldValid = false;
    _hasChanged = true;
    _version = NextVersion();
    for (Transform* child : _children) child->Invalidate();
}

void Transform::UpdateWorld() const {
    // A valid transform implies valid ancestors, because Invalidate runs downwards and the parent
    // is updated first below. That is why this early return needs no look at the parent.
    if (_worldValid) return;
    Affine local = Affine::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->UpdateWorld();
        _world = _parent->_world * local;
        _worldRotation = (_parent->_worldRotation * _localRotation).Normalized();
        // A plain product per axis that ignores rotation: under a parent scaled (2, 1, 1), a child
        // turned 90 about z still reads (2, 1, 1), though its own x axis is not stretched.
        _lossyScale = Vec3::Scale(_parent->_lossyScale, _localScale);
    } else {
        _world = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldValid = true;
}

const Affine& Transform::LocalToWorld() const {
    UpdateWorld();
    return _world;
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    Invalidate();
}

Vec3 Transform::LocalEulerAngles() const {
    return {NormalizeAngle(_localEuler.x), NormalizeAngle(_localEuler.y), NormalizeAngle(_localEuler.z)};
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    _localEuler = degrees;
    _localRotation = Quat::FromEuler(degrees);
    Invalidate();
}

void Transform::SetLocalRotation(Quat q) {
    _localRotation = q.Normalized();
    // Angles are derived again so both forms agree; whatever angles were written before are lost.
    _localEuler = _localRotation.ToEuler();
    Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    Invalidate();
}

Vec3 Transform::Position() const {
    UpdateWorld();
    return _world.t;
}

void Transform::SetPosition(Vec3 p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    const Affine& pw = _parent->LocalToWorld();
    Vec3 local = pw.Inverse().Point(p);
    // An axis the parent squashes to 0 cannot be solved for; it keeps its local value.
    for (int axis = 0; axis < 3; ++axis) {
        float len2 = pw.m[0][axis] * pw.m[0][axis] + pw.m[1][axis] * pw.m[1][axis] + pw.m[2][axis] * pw.m[2][axis];
        if (len2 < kScaleEpsilon) local[axis] = _localPosition[axis];
    }
    SetLocalPosition(local);
}

// Climbs to the root and gives up if any level tilts. The sum is not wrapped: a parent at 350 and
// a child at 20 give 370, which EulerAngles reports as 10.
std::optional<float> Transform::WorldZTurn() const {
    std::optional<float> local = WrittenZTurn(_localEuler);
    if (!local || !_parent) return local;
    std::optional<float> parent = _parent->WorldZTurn();
    if (!parent) return std::nullopt;
    return *parent + *local;
}

Vec3 Transform::EulerAngles() const {
    if (!_parent) return LocalEulerAngles();
    UpdateWorld();
    // Read from the world rotation; a chain of flat rotations adds up its written angles instead, exactly, which
    // keeps angle comparisons stable.
    if (!IsZRotation(_worldRotation)) return _worldRotation.ToEuler();
    std::optional<float> turn = WorldZTurn();
    const Quat& q = _worldRotation;
    // The fallback serves chains whose tilts cancel out, leaving a flat world rotation without a
    // written sum. A turn by a about z has z = sin(a/2) and w = cos(a/2), hence the doubled
    // arctangent.
    return {0, 0, NormalizeAngle(turn ? *turn : 2 * std::atan2(q.z, q.w) * Rad2Deg)};
}

void Transform::SetEulerAngles(Vec3 degrees) {
    if (!_parent) {
        SetLocalEulerAngles(degrees);
        return;
    }
    std::optional<float> wanted = WrittenZTurn(degrees);
    std::optional<float> parent = _parent->WorldZTurn();
    // Subtracts in degrees: 90 wanted under a parent at 30 stores 60, and EulerAngles adds them
    // back to 90.
    if (wanted && parent) {
        SetLocalEulerAngles({0, 0, *wanted - *parent});
        return;
    }
    SetRotation(Quat::FromEuler(degrees));
}

Quat Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quat q) {
    if (!_parent) {
        SetLocalRotation(q);
        return;
    }
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent->Rotation().Inverse() * q);
}

Vec3 Transform::LossyScale() const {
    UpdateWorld();
    return _lossyScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Point(world); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[index];
}

// Expects a detached transform, and leaves invalidation to the caller. The scene pointer is
// cleared because only a root carries its own.
void Transform::Attach(Transform* parent, int index) {
    _parent = parent;
    index = std::clamp(index, 0, parent->ChildCount());
    parent->_children.insert(parent->_children.begin() + index, this);
    _gameObject->_scene = nullptr;
}

void Transform::Detach() {
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    } else if (Scene* scene = _gameObject->_scene) {
        std::erase(scene->_roots, _gameObject);
        _gameObject->_scene = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A null parent on an object that has none is a no-op only if a scene already lists it;
    // otherwise it goes on to join one as a root.
    if (parent == _parent && (parent || _gameObject->_scene)) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent would make " + _gameObject->Path() + " its own ancestor");
        return;
    }
    // Pose and scene must be read before Detach, which cuts the links they are derived from.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    Scene* scene = _gameObject->GetScene();
    Detach();
    if (parent) {
        Attach(parent, parent->ChildCount());
    } else {
        Scene& target = scene ? *scene : _gameObject->GetEngine().ActiveScene();
        _gameObject->_scene = &target;
        target._roots.push_back(_gameObject);
    }
    // Must precede the restore below, which would otherwise work from world values cached under
    // the old parent.
    Invalidate();
    if (worldPositionStays) {
        SetRotation(rotation);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
        Vec3 local = _localScale;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 becomes 3. Where the parent is flat the
            // local scale stays, as no value could restore the old one.
            if (std::fabs(parentScale[axis]) > kScaleEpsilon) local[axis] = scale[axis] / parentScale[axis];
        }
        SetLocalScale(local);
        SetPosition(position);
    }
    NotifyParentChanged();
    _gameObject->GetEngine().RefreshActivation(*_gameObject);
}

void Transform::NotifyParentChanged() {
    Engine& engine = _gameObject->GetEngine();
    auto& components = _gameObject->_components;
    // Indexes and rereads the size on each pass, so a callback may add components without
    // invalidating the loop.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        engine.Guard("OnTransformParentChanged", c, [c] { c->OnTransformParentChanged(); });
    }
}

int Transform::GetSiblingIndex() const {
    const auto* list = _parent ? &_parent->_children : nullptr;
    if (list) return static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin());
    if (Scene* scene = _gameObject->_scene) {
        auto& roots = scene->_roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), _gameObject) - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    // The index counts positions after the item is removed: in A B C D, moving A to 2 gives B C A
    // D. Clamping lets SetAsLastSibling pass a huge index.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        int at = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, item);
    };
    if (_parent) {
        move(_parent->_children, this);
    } else if (Scene* scene = _gameObject->_scene) {
        move(scene->_roots, _gameObject);
    }
    // Order does not affect the pose, so the flag is set but Version and the cached matrix stay.
    _hasChanged = true;
}

// A transform counts as a child of itself, which SetParent's cycle check can rely on.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// An empty path gives this transform. The first child with a matching name is taken without
// backtracking: for "A/B" with two children named A, only the first is searched for B.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
