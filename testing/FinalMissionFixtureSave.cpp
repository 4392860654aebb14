#include "testing/FinalMissionFixtureSave.h"

#include <array>

#include "engine/math/SharedRandom.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/NewCampaignCommand.h"

namespace {
// The main campaign's road to the last mission, in the order a player wins it.
constexpr std::array<const char*, 4> c_storyBeforeTheEnd{"C01_M01", "C01_M02", "C02_M03", "C03_M01"};
constexpr int c_researchForTheLastMission = 12000;
constexpr int c_crewSeed = 0;
}  // namespace

void ShapeOneMissionBeforeTheEnd(SaveData& save) {
    for (const char* mission : c_storyBeforeTheEnd) save.AddMissionCompleted(mission);
    save.ModifyResearch(c_researchForTheLastMission - save.GetResearch());
}

int WriteOneMissionBeforeTheEnd(const std::string& contentDir, const std::string& dataDir, int slot,
                                std::ostream& out) {
    // The crew's draws repeat, so the last mission's fight does too.
    engine::SharedRandom::InitState(c_crewSeed);
    return StartNewCampaign(contentDir, dataDir, slot, out, ShapeOneMissionBeforeTheEnd);
}
