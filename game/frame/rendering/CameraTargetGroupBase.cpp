/*
 * Keeps a list of weighted camera targets, looked up by the node each handle resolves to. A
 * destroyed node leaves its entry in the list with a handle that gives null.
 */
#include "game/frame/rendering/CameraTargetGroupBase.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"

void CameraTargetGroupBase::Target::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_target", m_target);
    engine::Field(v, "m_weight", m_weight);
    engine::Field(v, "m_radius", m_radius);
}

void CameraTargetGroupBase::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_targets", m_targets); }

void CameraTargetGroupBase::AddMember(engine::Transform* target, float weight, float radius) {
    if (!target) return;
    // Updating in place keeps one entry per node, so adding twice does not double its pull.
    for (Target& t : m_targets)
        if (t.m_target.Get() == target) {
            t.m_weight = weight;
            t.m_radius = radius;
            return;
        }
    m_targets.push_back({engine::Handle<engine::Transform>(target), weight, radius});
}

// Passing null removes the entries whose node is gone, since their handles also give null.
void CameraTargetGroupBase::RemoveMember(const engine::Transform* target) {
    m_targets.erase(
        std::remove_if(m_targets.begin(), m_targets.end(), [&](const Target& t) { return t.m_target.Get() == target; }),
        m_targets.end());
}

bool CameraTargetGroupBase::HasMember(const engine::Transform* target) const {
    return std::any_of(m_targets.begin(), m_targets.end(), [&](const Target& t) { return t.m_target.Get() == target; });
}

// Entries with a dead node or no positive weight do not count, so a list that has entries can
// still be empty here.
bool CameraTargetGroupBase::IsEmpty() const {
    return std::none_of(m_targets.begin(), m_targets.end(),
                        [](const Target& t) { return t.m_target.Get() != nullptr && t.m_weight > 0.0f; });
}
