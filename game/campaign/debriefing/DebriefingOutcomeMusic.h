// What the debriefing tells the home base's music about how the mission went. The mess hall's
// ambient music implements it; the debriefing knows it only by this side.
#pragma once

#include "engine/core/Component.h"

class DebriefingOutcomeMusic : public engine::Component {
public:
    virtual void SetPositiveOutcome() = 0;
    virtual void SetNegativeOutcome() = 0;
    virtual void SetNeutralOutcome() = 0;
};
