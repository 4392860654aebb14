// Whether the away team is out, as the interface reads it (away-team missions own the flag and
// install the query; the interface never names them). Without a query the team is never out.
#pragma once

class AwayTeamModeState {
public:
    static bool IsAwayTeamMode();

    using Query = bool (*)();
    // Answers the query it replaces.
    static Query SetQuery(Query query);
};
