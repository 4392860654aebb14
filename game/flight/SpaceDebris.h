// Space debris and its kinds. A game mode holds the set of kinds it may spawn as flags.
#pragma once

#include <cstdint>

class SpaceDebris {
public:
    enum SpaceDebrisCategory : int32_t {
        None = 0,
        UDF = 2,
        Reravid = 4,
        Android = 8,
    };
};
