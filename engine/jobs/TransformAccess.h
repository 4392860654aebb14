// What a transform job may do with the transform of its index, and the list of transform slots
// such a job runs over.
//
// A transform job runs the indices whose transforms share a hierarchy root on one thread, in
// index order (a docked ship and the ship it is docked to, drones on their carrier, a ship on an
// animated rig), and different roots in parallel. Reading a world pose is not read-only here:
// Transform keeps world values cached up and down its chain, so only one thread may touch a
// hierarchy at a time. Each index may touch its own transform only, and nothing else of the scene.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// One index's transform. An empty slot (no transform, or one destroyed before the job was
// scheduled) reads as the origin with no rotation and ignores writes.
class TransformAccess {
public:
    TransformAccess() = default;
    explicit TransformAccess(Transform* transform) : m_transform(transform) {}

    bool IsValid() const { return m_transform != nullptr; }

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 GetLocalPosition() const;
    void SetLocalPosition(const Vector3& position);
    Quaternion GetLocalRotation() const;
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 GetLocalScale() const;

private:
    Transform* m_transform = nullptr;
};

// The transforms of a transform job, one slot per index; slots may be empty. Kept from step to
// step by its owner and changed only on the main thread while no job over it runs.
class TransformAccessArray {
public:
    TransformAccessArray() = default;
    explicit TransformAccessArray(const std::vector<Transform*>& transforms) { SetTransforms(transforms); }

    void SetTransforms(const std::vector<Transform*>& transforms);
    void Add(Transform* transform) { m_slots.emplace_back(transform); }
    void Set(size_t index, Transform* transform) { m_slots.at(index) = Handle<Transform>(transform); }
    void Resize(size_t length) { m_slots.resize(length); }
    void Clear() { m_slots.clear(); }

    size_t GetLength() const { return m_slots.size(); }
    // The slot's transform, or nullptr for an empty one (main thread).
    Transform* Get(size_t index) const { return m_slots.at(index).Get(); }

private:
    std::vector<Handle<Transform>> m_slots;
};

}  // namespace engine
