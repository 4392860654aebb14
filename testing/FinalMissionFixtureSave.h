// Test support: a campaign one mission before the end, written by the game's own save writer, for
// the runs and tests that play the last mission from the home base.
#pragma once

#include <iosfwd>
#include <string>

class SaveData;

// The story done up to the last mission and research enough for its threshold.
void ShapeOneMissionBeforeTheEnd(SaveData& save);

// A new campaign in `slot` of `dataDir` with the same crew every time, shaped as above and saved. 0 when written (as
// StartNewCampaign answers); progress and problems go to `out`.
int WriteOneMissionBeforeTheEnd(const std::string& contentDir, const std::string& dataDir, int slot, std::ostream& out);
