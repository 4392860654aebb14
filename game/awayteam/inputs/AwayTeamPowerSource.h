// Whether a level object is powered, as the level designer set it; turrets read it.
#pragma once

#include "engine/core/Component.h"

class AwayTeamPowerSource : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    virtual bool HasPower() const { return m_hasPower; }

    bool m_hasPower = true;
};
