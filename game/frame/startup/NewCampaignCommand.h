// The game's headless "new campaign" command: boots the start-up scene far enough for the game
// modes, catalogues and saves to be ready, creates the standard new campaign of the current mode
// in a slot and saves it.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class SaveData;

// 0 when the campaign was written; 1 when start-up did not finish or the campaign could not be
// made or saved. Progress and problems go to `out`. An empty `dataDir` keeps the data folder.
int StartNewCampaign(const std::string& contentDir, const std::string& dataDir, int slot, std::ostream& out);
// As above; `shape` then changes the new campaign (for a fixture save further on in the campaign)
// before it is saved again by the same writer.
int StartNewCampaign(const std::string& contentDir, const std::string& dataDir, int slot, std::ostream& out,
                     const std::function<void(SaveData&)>& shape);
