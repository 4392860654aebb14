// What bringing the away team's rescued home asks of the team's rescue objective, which lives in a
// higher layer: how many of its rescued left the level in one of the level's own escape pods. Those
// reach home by pod, never as passengers aboard, so they are not waited for.
#pragma once

#include <cstdint>

class AwayTeamRescueTally {
public:
    virtual int32_t GetNumRescuedByEscapePod() const = 0;

protected:
    ~AwayTeamRescueTally() = default;
};
