// Placed in a mission or area: from its start on, hyperjumps are free for the rest of the mission.
#pragma once

#include "engine/core/Component.h"

class SetCanFreeHyperjump : public engine::Component {
public:
    void Start() override;
};
