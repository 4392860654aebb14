// The gear pack mule the away team finds on the level: created at each departure beside the
// level's spawn point, destroyed on return.
#pragma once

#include "engine/core/Component.h"

class GearPackMule : public engine::Component {
public:
    void WarpToPosition(float x, float y, float z);
};
