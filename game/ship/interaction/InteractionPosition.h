// Where a character stands to use an item: the component's world position plus an offset, which
// the navigation-mesh snap of the item may rewrite.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class InteractionPosition : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // The standing point in world space.
    engine::Vector3 GetPosition() const;

    float GetNearnessThreshold() const { return m_nearnessThreshold; }
    bool GetMirrorAnimations() const { return m_mirrorAnimations; }
    const engine::Vector3& GetOffsetPosition() const { return m_offsetPosition; }
    void SetOffsetPosition(const engine::Vector3& pos) { m_offsetPosition = pos; }

    bool m_mirrorAnimations = false;
    // Metres.
    float m_nearnessThreshold = 0.75f;
    engine::Vector3 m_offsetPosition;
};
