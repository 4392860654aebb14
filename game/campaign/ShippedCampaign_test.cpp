// The campaign as shipped: what a new campaign is offered, and that the main road leads from the
// first flight to the completion mission.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/content/ContentLibrary.h"
#include "engine/math/SharedRandom.h"
#include "engine/platform/Application.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/frame/testing/PersistenceTestWorld.h"

namespace {

// The library is built before the constructor body runs and lives as long as the fixture, so the
// campaign and mode loaded from it can be used throughout a test. Each test gets its own.
class ShippedCampaign : public ::testing::Test {
protected:
    ShippedCampaign() {
        campaign = content.Load<CampaignData>("campaigns/Campaign_Main.json");
        mode = content.Load<GameMode>("gamemodes/GameMode_MainCampaign.json");
    }

    std::vector<std::string> Offers(const SaveData& save, int32_t seed) {
        // Reseeding before each selection makes the offers repeatable: they depend on the save and
        // the seed, not on draws made earlier.
        engine::SharedRandom::InitState(seed);
        std::vector<std::string> out;
        for (const CampaignMissionData* m : campaign->GetMissionSelection(save, mode->GetCompletionMission()))
            out.push_back(m->GetUniqueReference());
        return out;
    }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    CampaignData* campaign = nullptr;
    GameMode* mode = nullptr;
};

TEST_F(ShippedCampaign, ANewCampaignIsOfferedTheFirstFlightAloneAndThenTheNextChapter) {
    ASSERT_NE(campaign, nullptr);
    ASSERT_NE(mode, nullptr);
    // The save the game's --new-campaign command writes.
    const std::filesystem::path dir = PersistenceTestWorld::MakeEmptyFolder();
    // The command runs on a temporary folder, and the application's data path is put back right
    // after it, before the assertion, so that a failure cannot leave later tests pointing there.
    const std::filesystem::path previous = engine::Application::GetPersistentDataPath();
    std::ostringstream out;
    const int result = StartNewCampaign(VELTRANIX_CONTENT_DIR, dir.string(), 0, out);
    engine::Application::SetPersistentDataPath(previous);
    ASSERT_EQ(result, 0) << out.str();
    // Slot 0, passed to the command above, is the number in the file name. The whole text is read
    // into memory before the folder is removed.
    std::ifstream file(dir / "Veltranix_Main_0.dat", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);
    SaveData save;
    JsonSaveReader reader(text);
    reader.ReadRecord(save);

    // Several seeds are tried because the selection may draw at random; a new save must give the
    // same single offer for each of them.
    for (int32_t seed : {0, 1, 2, 41, 99999}) EXPECT_EQ(Offers(save, seed), (std::vector<std::string>{"C01_M01"}));

    CampaignMissionData* first = campaign->GetMission("C01_M01");
    ASSERT_NE(first, nullptr);
    save.AddMissionCompleted(*first);
    // Completion and research are recorded separately, as both can open missions. The first reward
    // is paid in full here, without the mode's factor.
    save.ModifyResearch(first->GetRewardsResearch(0, 0));
    for (int32_t seed : {0, 1, 2, 41}) {
        const std::vector<std::string> offers = Offers(save, seed);
        ASSERT_GE(offers.size(), 2u) << seed;
        EXPECT_EQ(offers.front(), "C01_M02") << "the story goes on first";
        EXPECT_EQ(std::count(offers.begin(), offers.end(), "C01_M01"), 0);
        EXPECT_GE(
            std::count_if(offers.begin(), offers.end(), [](const std::string& r) { return r.rfind("C02_", 0) == 0; }),
            1)
            << seed;
    }
}

// A player who always takes the offer that pays the most research (the mode's factor makes replays
// pay less) reaches the completion mission, and afterwards the post-game offers lead with it.
TEST_F(ShippedCampaign, TakingTheBestPayingOfferLeadsToTheCompletionMission) {
    // Starts from a default save in memory, not from the file the command writes.
    SaveData save;
    std::vector<std::string> played;
    // What a mission would pay now, given how often it has been completed. nearbyint in the
    // default rounding mode takes halves to the even number: a reward of 50 at a factor of 0.25 is
    // 12.5 and pays 12.
    auto pays = [&](CampaignMissionData& m) {
        const float factor = mode->GetResearchMultiplier(save.GetTimesCompleted(m.GetUniqueReference()));
        return static_cast<int32_t>(std::nearbyint(static_cast<float>(m.GetRewardsResearch(0, 0)) * factor));
    };
    // The limit of 40 missions ends the run if the road never reaches C04_M01. The mission counter
    // doubles as the seed, so rounds differ but a failing run can be repeated. The empty check
    // must come first, since back() needs an element.
    for (int32_t mission = 0; mission < 40 && (played.empty() || played.back() != "C04_M01"); ++mission) {
        const std::vector<std::string> offers = Offers(save, mission);
        ASSERT_FALSE(offers.empty()) << "after " << ::testing::PrintToString(played);
        CampaignMissionData* best = nullptr;
        for (const std::string& offer : offers) {
            CampaignMissionData* m = campaign->GetMission(offer);
            ASSERT_NE(m, nullptr);
            // The strict comparison keeps the earlier offer when two pay the same.
            if (!best || pays(*m) > pays(*best)) best = m;
        }
        // Research is paid before the completion is added, because pays() reads the number of
        // completions; the other way round, a first play would be paid at the replay factor.
        save.ModifyResearch(pays(*best));
        save.AddMissionCompleted(*best);
        played.push_back(best->GetUniqueReference());
    }
    // Fails when the limit ran out first, and prints the missions played in order to show where
    // the road got stuck.
    ASSERT_EQ(played.back(), "C04_M01") << ::testing::PrintToString(played);
    EXPECT_EQ(played.front(), "C01_M01");
    // Records another completion after C04_M01, so the completion mission is no longer the last
    // one added when the offers are checked.
    save.AddMissionCompleted("Elsewhere");
    for (int32_t seed : {0, 1, 2}) EXPECT_EQ(Offers(save, seed).front(), "C04_M01");
}

// Builds a library holding one mission whose three references lead nowhere, each of another kind:
// a mission reference, a news name and a content path. Each must appear somewhere in the problems,
// whatever the wording around it.
TEST(CampaignContentCheck, NamesARequiredCompletionChampionOrNewsItemThatExistsNowhere) {
    const std::filesystem::path root = PersistenceTestWorld::MakeEmptyFolder();
    std::filesystem::create_directories(root / "campaigns");
    std::ofstream(root / "campaigns" / "Lost.json") << R"({"type": "CampaignMissionData", "fields": {
        "m_uniqueReference": "Lost", "m_missionCompletionsRequired": ["C09_M99"],
        "m_newsOnComplete": "News_Nowhere", "m_championDefeatsRequired": ["campaigns/champions/Nobody.json"]}})";
    const std::vector<std::string> problems = engine::ContentLibrary(root.string()).CheckAll();
    // Removed before the expectations, so the folder is gone even when one fails.
    std::filesystem::remove_all(root);
    const std::string all = ::testing::PrintToString(problems);
    EXPECT_NE(all.find("C09_M99"), std::string::npos) << all;
    EXPECT_NE(all.find("News_Nowhere"), std::string::npos) << all;
    EXPECT_NE(all.find("Nobody.json"), std::string::npos) << all;
}

}  // namespace
