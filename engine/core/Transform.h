// Position, rotation and scale of a scene object relative to its parent, and the parent/child
// links. Every GameObject has exactly one, as its first component. World values are computed on
// demand from the parent chain (y up, left-handed, rotations as quaternions, Euler in degrees) and
// kept until this transform or one above it changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform final : public Component {
public:
    // Writing the same bits again (an animator holding a pose, a station re-aiming at rest) keeps
    // the world values cached here and below: no reader could see a difference.
    const Vector3& GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) {
        if (SameBits(p, m_localPosition)) return;
        m_localPosition = p;
        InvalidateWorld();
    }
    const Quaternion& GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        if (SameBits(q, m_localRotation)) return;
        m_localRotation = q;
        InvalidateWorld();
    }
    const Vector3& GetLocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) {
        if (SameBits(s, m_localScale)) return;
        m_localScale = s;
        InvalidateWorld();
    }
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 GetForward() const;
    Vector3 GetRight() const;
    Vector3 GetUp() const;

    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    Vector3 TransformVector(const Vector3& localVector) const;  // rotation and scale
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));
    void Translate(const Vector3& worldOffset) { SetPosition(GetPosition() + worldOffset); }

    // Parent links; null parent means a scene root. With worldPositionStays the world pose is kept.
    Transform* GetParent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot() const;
    size_t GetChildCount() const;
    Transform* GetChild(size_t index) const;
    // Child by "name" or "a/b/c" path below this transform; nullptr when absent.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* parent) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // "Root/Child/Grandchild" from the scene root, for log lines and content references.
    std::string GetPath() const;

    // Changes whenever this transform forgets the world values it kept (it or one above it was
    // written or re-parented). Sound only for a transform that has a parent and keeps a world
    // value: see InvalidateWorldBelow.
    uint32_t GetWorldVersion() const { return m_worldVersion; }

private:
    // Forgets the world values kept here and below (a local value or the parent changed).
    void InvalidateWorld() {
        if (m_cachedBelow) InvalidateWorldBelow();
    }
    void InvalidateWorldBelow();
    // Records that this transform now keeps a world value, up the parent chain.
    void NoteCached(uint8_t value) const;

    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation{0, 0, 0, 1};
    Vector3 m_localScale{1, 1, 1};

    // World values kept since they were last computed, each exactly as the parent chain gives it.
    enum : uint8_t { kWorldPosition = 1, kWorldRotation = 2, kLossyScale = 4, kLocalToWorld = 8 };
    mutable uint8_t m_cached = 0;
    mutable bool m_cachedBelow = false;  // this transform or one below it keeps a world value
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_lossyScale;
    mutable Matrix4x4 m_localToWorld;
    uint32_t m_worldVersion = 0;  // written by whoever writes this transform (a job's thread too)
};

}  // namespace engine
