// Where a character stands to use an item.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class InteractionPosition : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // The standing point in world space.
    engine::Vector3 GetPosition() const;

    bool m_mirrorAnimations = false;
    // Metres.
    float m_nearnessThreshold = 0.75f;
    engine::Vector3 m_offsetPosition;
};
