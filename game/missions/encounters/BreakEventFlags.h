// The flag sets a random break event is filtered by: what kind of event it is and in which game
// contexts it may happen. Missions, the game mode's event list and the break-event action share
// them; the values are the content's.
#pragma once

#include <cstdint>

namespace BreakEventFlags {

enum BreakEventType : int32_t {
    Err = 0,
    EmptySector = 2,
    Tractor = 4,
    Scan = 8,
    Battle = 16,
    Environmental = 32,
    Landable = 64,
    Outpost = 128,
    Hack = 256,
    Meteor = 512,
};

enum GameContextFlags : int32_t {
    ContextErr = 0,
    PlayerDoingWell = 2,
    PlayerDoingBadly = 4,
    PlayerNeutral = 8,
    PlayerDoingVeryBadly = 16,
    CampaignIsEarly = 32,
    CampaignIsMiddle = 64,
    CampaignIsHard = 128,
    IsReturnJourney = 256,
    IsOutwardJourney = 512,
    OneOrMoreLowHealth = 1024,
};

inline constexpr int32_t c_allContexts = 2147483647;

}  // namespace BreakEventFlags
