// An area's weight in the choice of the safest route: placed in an area's toggle hierarchy of the
// mission's objects. Its reaction to the balance comes with the balance itself.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class MissionAreaDifficultyInformation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    int32_t GetDifficultyModifier() const { return m_difficultyModifier; }

    int32_t m_difficultyModifier = 1;
};
