#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(Transform);

namespace {

Vector3 Divide(const Vector3& a, const Vector3& b) {
    auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return Vector3(safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z));
}

Vector3 Multiply(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }

}  // namespace

Vector3 Transform::GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(Quaternion::Euler(d.x, d.y, d.z)); }

// Why a reader may trust an unchanged world version: a transform with a parent that has just
// been asked for a world value keeps it (m_cached), and so it and every transform above it are
// marked m_cachedBelow (NoteCached). Only this function clears those marks, and it clears them
// from the transform written down through everything below that keeps a value. So until it has
// reached that transform again, any write at or above it (a local setter, a world setter that
// changes bits, SetParent, which forgets first), comes through here for it and bumps its version.
// Not covered, so readers must read regardless: a transform without a parent (it keeps nothing,
// and its inline setters never get here), and one read while it had none. Writes of the same bits
// and sibling moves change no world value, and bump nothing. A transform made anew starts with
// nothing kept, whatever the version of one that lived at its address. Transform jobs write
// transforms of one root each on a worker thread, and so bump only those; readers look after the
// jobs complete.
void Transform::InvalidateWorldBelow() {
    ++m_worldVersion;
    m_cached = 0;
    m_cachedBelow = false;
    for (auto& child : GetGameObject().m_children) child->GetTransform().InvalidateWorld();
}

void Transform::NoteCached(uint8_t value) const {
    m_cached |= value;
    for (const Transform* t = this; t && !t->m_cachedBelow; t = t->GetParent()) t->m_cachedBelow = true;
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    if (!parent) return m_localPosition;
    if (!(m_cached & kWorldPosition)) {
        m_worldPosition = parent->TransformPoint(m_localPosition);
        NoteCached(kWorldPosition);
    }
    return m_worldPosition;
}

// Setting a world pose again unchanged (a ship at rest, every fixed step) keeps the world values
// cached below, as the local setters skip a write of the bits already held.
void Transform::SetPosition(const Vector3& worldPosition) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Quaternion Transform::GetRotation() const {
    const Transform* parent = GetParent();
    if (!parent) return m_localRotation;
    if (!(m_cached & kWorldRotation)) {
        m_worldRotation = parent->GetRotation() * m_localRotation;
        NoteCached(kWorldRotation);
    }
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    const Transform* parent = GetParent();
    SetLocalRotation(parent ? Quaternion::Inverse(parent->GetRotation()) * worldRotation : worldRotation);
}

Vector3 Transform::GetEulerAngles() const { return GetRotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quaternion::Euler(d.x, d.y, d.z)); }

Vector3 Transform::GetLossyScale() const {
    const Transform* parent = GetParent();
    if (!parent) return m_localScale;
    if (!(m_cached & kLossyScale)) {
        m_lossyScale = Multiply(parent->GetLossyScale(), m_localScale);
        NoteCached(kLossyScale);
    }
    return m_lossyScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::GetForward() const { return GetRotation() * Vector3(0, 0, 1); }
Vector3 Transform::GetRight() const { return GetRotation() * Vector3(1, 0, 0); }
Vector3 Transform::GetUp() const { return GetRotation() * Vector3(0, 1, 0); }

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    if (!(m_cached & kLocalToWorld)) {
        Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
        const Transform* parent = GetParent();
        m_localToWorld = parent ? parent->GetLocalToWorldMatrix() * local : local;
        NoteCached(kLocalToWorld);
    }
    return m_localToWorld;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 inParent = m_localPosition + m_localRotation * Multiply(m_localScale, p);
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Transform* parent = GetParent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(p) : p;
    return Divide(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return GetRotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(GetRotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 inParent = m_localRotation * Multiply(m_localScale, v);
    const Transform* parent = GetParent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 forward = worldTarget - GetPosition();
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject().GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    if (newParent == self.GetParent()) return;
    for (const Transform* t = parent; t; t = t->GetParent())
        if (t == this) return;  // would make a cycle

    Vector3 worldPosition = GetPosition();
    Quaternion worldRotation = GetRotation();
    Vector3 worldScale = GetLossyScale();
    bool wasActive = self.IsActiveInHierarchy();

    std::unique_ptr<GameObject> owned;
    if (GameObject* oldParent = self.GetParent()) {
        auto& siblings = oldParent->m_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &self; });
        owned = std::move(*it);
        siblings.erase(it);
    } else if (self.GetScene()) {
        owned = self.GetScene()->TakeRoot(&self);
    }
    if (!owned) return;

    // Every world value here and below is relative to the new parent now; forget them before the
    // new ancestors are asked (they hold no record of values kept below them).
    m_cachedBelow = true;
    InvalidateWorld();
    if (newParent) {
        self.m_parent = newParent;
        self.RefreshActiveInHierarchy();
        self.SetSceneRecursive(newParent->GetScene());
        newParent->m_children.push_back(std::move(owned));
    } else {
        Scene* scene = self.GetScene();
        scene->AddRoot(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Transform* p = GetParent();
        SetLocalScale(p ? Divide(worldScale, p->GetLossyScale()) : worldScale);
    }

    bool isActive = self.IsActiveInHierarchy();
    if (Runtime* runtime = Runtime::TryCurrent()) {
        if (wasActive && !isActive) runtime->OnHierarchyDeactivated(self);
        if (!wasActive && isActive) runtime->OnHierarchyActivated(self);
    }
}

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (t->GetParent()) t = t->GetParent();
    return const_cast<Transform*>(t);
}

size_t Transform::GetChildCount() const { return GetGameObject().GetChildCount(); }
Transform* Transform::GetChild(size_t index) const { return &GetGameObject().GetChild(index)->GetTransform(); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (size_t i = 0; i < current->GetChildCount(); ++i) {
            Transform* child = current->GetChild(i);
            if (child->GetGameObject().GetName() == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->GetParent())
        if (t == parent) return true;
    return false;
}

size_t Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    if (GameObject* parent = self.GetParent()) {
        for (size_t i = 0; i < parent->GetChildCount(); ++i)
            if (parent->GetChild(i) == &self) return i;
    } else if (Scene* scene = self.GetScene()) {
        for (size_t i = 0; i < scene->GetRootCount(); ++i)
            if (scene->GetRoot(i) == &self) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(size_t index) {
    GameObject& self = GetGameObject();
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (GameObject* parent = self.GetParent())
        list = &parent->m_children;
    else if (Scene* scene = self.GetScene())
        list = &scene->m_roots;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &self; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

std::string Transform::GetPath() const {
    std::string path = GetGameObject().GetName();
    for (const Transform* t = GetParent(); t; t = t->GetParent()) path = t->GetGameObject().GetName() + "/" + path;
    return path;
}

}  // namespace engine
