/*
 * Keeps two poses per child, the original and the scattered one, in lists that run parallel to the
 * child order. SetScattered flips the flag, has RegenerateOffsets rebuild the lists if their sizes
 * no longer fit the children, and lets ApplyPoses copy the chosen set onto them. The flag and the
 * lists are visited fields too, so loaded content can supply both.
 */
#include "game/interface/widgets/ExplosionScatterHelper.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"

VX_REGISTER_COMPONENT(ExplosionScatterHelper);

void ExplosionScatterHelper::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_distanceScaleFactor", m_distanceScaleFactor);
    engine::Field(v, "m_explosionMagnitudeMin", m_explosionMagnitudeMin);
    engine::Field(v, "m_explosionMagnitudeMax", m_explosionMagnitudeMax);
    engine::Field(v, "m_setScattered", m_setScattered);
    engine::Field(v, "m_originalOffsets", m_originalOffsets);
    engine::Field(v, "m_originalRotations", m_originalRotations);
    engine::Field(v, "m_newOffsets", m_newOffsets);
    engine::Field(v, "m_newRotations", m_newRotations);
}

bool ExplosionScatterHelper::ListsMatchChildren() const {
    const size_t count = GetTransform().GetChildCount();
    return m_originalOffsets.size() == count && m_originalRotations.size() == count && m_newOffsets.size() == count &&
           m_newRotations.size() == count;
}

void ExplosionScatterHelper::SetScattered(bool isScattered) {
    if (isScattered == m_setScattered) return;
    // Set before the calls below, because both RegenerateOffsets and ApplyPoses read the flag to
    // decide which poses they deal with.
    m_setScattered = isScattered;
    if (!ListsMatchChildren()) RegenerateOffsets();
    ApplyPoses();
}

void ExplosionScatterHelper::ApplyPoses() {
    engine::Transform& root = GetTransform();
    const auto& offsets = m_setScattered ? m_newOffsets : m_originalOffsets;
    const auto& rotations = m_setScattered ? m_newRotations : m_originalRotations;
    for (size_t i = 0; i < root.GetChildCount() && i < offsets.size() && i < rotations.size(); ++i) {
        engine::Transform* child = root.GetChild(i);
        child->SetLocalPosition(offsets[i]);
        child->SetLocalRotation(rotations[i]);
    }
}

void ExplosionScatterHelper::RegenerateOffsets() {
    engine::Transform& root = GetTransform();
    const size_t count = root.GetChildCount();
    const bool originalsKnown = m_originalOffsets.size() == count && m_originalRotations.size() == count;
    // Scattered children no longer stand at their original poses, so reading them here would
    // overwrite the only record of the way back.
    if (!(m_setScattered && originalsKnown)) {
        m_originalOffsets.clear();
        m_originalRotations.clear();
        for (size_t i = 0; i < count; ++i) {
            m_originalOffsets.push_back(root.GetChild(i)->GetLocalPosition());
            m_originalRotations.push_back(root.GetChild(i)->GetLocalRotation());
        }
    }
    m_newOffsets.clear();
    m_newRotations.clear();
    // An unset factor would throw the pieces to infinity.
    const float scale = m_distanceScaleFactor != 0.0f ? m_distanceScaleFactor : 1.0f;
    for (size_t i = 0; i < count; ++i) {
        // Each child takes its magnitude first and its turn second from the shared source;
        // changing that order changes the wreck a given seed produces.
        const float magnitude = engine::SharedRandom::Range(m_explosionMagnitudeMin, m_explosionMagnitudeMax);
        // An offset of (8, 0, 0) with factor 4 and magnitude 1.5 becomes (3, 0, 0). A child at the
        // origin stays there.
        m_newOffsets.push_back(m_originalOffsets[i] / scale * magnitude);
        // Each axis gets an angle between -360 and 360 degrees, and the result replaces the
        // child's own rotation instead of adding to it.
        m_newRotations.push_back(engine::Quaternion::Euler(engine::SharedRandom::InsideUnitSphere() * 360.0f));
    }
    if (m_setScattered) ApplyPoses();
}
