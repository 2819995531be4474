#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Core/Affine.h"
#include "engine/Core/Object.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one object in its parent's space, and the hierarchy.
// World matrix = parent world x T x R x S. Rotations compose as quaternions; Euler angles use Z, then X, then Y.
class Transform final : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    // Read back with each component wrapped to [0, 360); written values are stored exactly.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    // Under a parent whose scale is 0 on an axis, that local axis is left unchanged.
    void SetPosition(Vec3 p);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    const Affine& LocalToWorld() const;

    // Null for a root.
    Transform* Parent() const { return _parent; }
    // Keeps the world pose by default; appends as the last child. Null makes it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    // A relative path of child names ("A/B/C"), inactive objects included; null when nothing matches.
    Transform* Find(std::string_view path) const;

    // Set by any write to this transform or an ancestor (equal values included) and by reparenting; true at
    // creation; cleared only by game code.
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool value) { _hasChanged = value; }
    // The engine's own change counter, for physics and drawing; changes with every world-pose change.
    uint64_t Version() const { return _version; }

private:
    friend class GameObject;
    friend class Engine;
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    void Invalidate();
    void UpdateWorld() const;
    // The world turn about z as the sum of written angles, when every level from the root rotates about z alone.
    std::optional<float> WorldZTurn() const;
    void Attach(Transform* parent, int index);
    void Detach();
    void NotifyParentChanged();

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    Vec3 _localEuler;
    Quat _localRotation;
    Vec3 _localScale{1, 1, 1};
    bool _hasChanged = true;
    uint64_t _version = 1;
    mutable bool _worldValid = false;
    mutable Affine _world;
    mutable Quat _worldRotation;
    mutable Vec3 _lossyScale{1, 1, 1};
};

}  // namespace engine
