// A campaign save whose list of missing crew members holds records this content cannot play (a
// role or a look it lacks): the rescues are offered only the others, each skipped record is named
// with the save file and its place in the list, and the save keeps every record as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/campaign/HomeBaseAreaFixture.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/crewdata/CharacterAppearanceSetUpBase.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

namespace {

class RescueRecords : public HomeBaseAreaFixture {
protected:
    RescueRecords() : HomeBaseAreaFixture("rescue-records") {}

    std::filesystem::path SlotFile() const { return dataDir / SaveDataContainer::GetSlotFilename(0); }
    // Three missing crew members made from the first crew member's record: one whose role the
    // content lacks, a sound one, one whose model the content lacks.
    void WriteMissingCrew() {
        ASSERT_EQ(newCampaign, 0);
        std::ifstream in(SlotFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        in.close();
        nlohmann::json save = nlohmann::json::parse(text.str());
        ASSERT_FALSE(save["m_allCrewMembers"].empty());
        const nlohmann::json sound = save["m_allCrewMembers"][0];
        nlohmann::json lostRole = sound;
        lostRole["m_firstName"] = "LostRole";
        lostRole["m_primaryRole"]["m_roleType"] = "CrewRole_Lost";
        nlohmann::json lostLooks = sound;
        lostLooks["m_firstName"] = "LostLooks";
        lostLooks["m_appearanceSetUp"]["m_modelTypeItem"] = "NoSuchModel";
        nlohmann::json kept = sound;
        kept["m_firstName"] = "Sound";
        save["m_missingCrewMembersRescuable"] = {lostRole, kept, lostLooks};
        std::ofstream(SlotFile(), std::ios::binary | std::ios::trunc) << save.dump();
        std::filesystem::remove(SlotFile().string() + ".backup");
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
};

TEST_F(RescueRecords, RecordsTheContentCannotPlayAreNamedSkippedAndKeptAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(WriteMissingCrew());
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    SaveData* save = campaign_context::CurrentSave();
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(save->GetRescuableList().size(), 3u) << "the save loads every record";
    const size_t before = Errors().size();

    const std::vector<CrewMemberData*> offered = MissionGenerationCampaign::RescuableMissingCrew();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(MissionGenerationCampaign::HasRescuableMissingCrew());
    EXPECT_EQ(offered[0]->GetFirstName(), "Sound");
    const std::vector<std::string> all = Errors();
    const std::vector<std::string> errors(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    ASSERT_EQ(errors.size(), 2u);
    const std::string file = SaveDataContainer::GetSlotFilename(0);
    EXPECT_EQ(errors[0], "Campaign save " + file +
                             ": m_missingCrewMembersRescuable[0]: the role \"CrewRole_Lost\" is not in the content; "
                             "the crew member is kept in the save and not offered for rescue");
    EXPECT_EQ(errors[1], "Campaign save " + file +
                             ": m_missingCrewMembersRescuable[2]: the looks' model \"NoSuchModel\" is not in the "
                             "content; the crew member is kept in the save and not offered for rescue");

    ASSERT_EQ(save->GetRescuableList().size(), 3u) << "nothing is lost";
    EXPECT_EQ(save->GetRescuableList()[0]->GetRolePrimary()->GetRoleType(), "CrewRole_Lost");
    EXPECT_EQ(save->GetRescuableList()[2]->GetAppearance().GetModelTypeItem(),
              std::optional<std::string>("NoSuchModel"))
        << "the looks are not repaired behind the player's back";
    EXPECT_EQ(Errors().size(), before + 2) << "asking whether anyone is rescuable names nothing again";

    // Only records the content cannot play: nobody is rescuable (random events blocked by
    // rescuable crew may come).
    save->RemoveFromRescuableList(save->GetRescuableList()[1].get());
    EXPECT_FALSE(MissionGenerationCampaign::HasRescuableMissingCrew());
    EXPECT_EQ(save->GetRescuableList().size(), 2u);
}

}  // namespace
