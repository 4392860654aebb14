// The damage debug tool's count of what it has done. The weapon it fires is design data of the
// combat subsystem, which the frame cannot see.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class DebugDamageTest : public engine::Component {
public:
    int32_t GetCounter() const { return m_counter; }

private:
    int32_t m_counter = 0;
};
