// What the comms station and the hack consoles get from the shipped mission: code sizes from the
// campaign's difficulty table, the mission's code bank, and its areas and routes.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "game/missions/MissionData.h"
#include "game/missions/comms/MissionCommsServices.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackCodeSource.h"

namespace {

// Loads mission C01_M01 headless and puts the questions of the comms and hacking consoles to the
// object that CommsServices::Find() returns. Both tests load the mission first and then take the
// service, because its answers come from the running mission. One test asks for code settings and
// lets a separate HackCodeSource generate into the shared bank. The other compares areas and
// routes with what MissionManager and ObjectiveManager hold for the same mission.
class MissionComms : public HeadlessMissionFixture {
protected:
    MissionComms() : HeadlessMissionFixture("veltranix-mission-comms") {}
};

using Difficulty = HackCodeSource::CodeDifficulty;

TEST_F(MissionComms, ConsolesAskTheCampaignsTableAndCodesGoToTheMissionsBank) {
    ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
    CommsServices& comms = CommsServices::Find();
    ASSERT_NE(dynamic_cast<MissionCommsServices*>(&comms), nullptr) << "the mission answers, not the quiet default";

    // A medium console asks for two codes (the quiet default would give one); a scanned one for
    // one; a custom length is kept.
    for (int draw = 0; draw < 8; ++draw) {
        const HackCodeSettings medium = comms.GetCodeSettings(static_cast<int>(Difficulty::Medium), false, 0);
        EXPECT_EQ(medium.m_numCodes, 2);
        // Two lengths are accepted, which is why the question is put eight times: a single draw
        // could pass by luck.
        EXPECT_TRUE(medium.m_codeLength == 3 || medium.m_codeLength == 4) << medium.m_codeLength;
        EXPECT_EQ(comms.GetCodeSettings(static_cast<int>(Difficulty::Medium), true, 0).m_numCodes, 1);
    }
    // The last argument carries the custom length: 6 goes in and 6 comes back, with a single code.
    const HackCodeSettings custom = comms.GetCodeSettings(static_cast<int>(Difficulty::Custom), false, 6);
    EXPECT_EQ(custom.m_numCodes, 1);
    EXPECT_EQ(custom.m_codeLength, 6);

    HackCodeSource* bank = comms.GetHackCodeBank();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->m_sourceType, HackCodeSource::HackCodeSourceType::BankSource);
    // Counted before generating, so the later check holds whatever number of codes the bank starts
    // with.
    const size_t before = bank->GetHackCodes().size();
    HackCodeSource source;
    source.m_sourceType = HackCodeSource::HackCodeSourceType::GenerateToBank;
    source.m_codeDifficulty = Difficulty::Custom;
    source.m_customCodeLength = 3;
    // A constant index takes chance out of the pick, so the run is repeatable.
    source.m_randomIndex = [](int) { return 0; };
    source.Regenerate();
    ASSERT_EQ(source.GetHackCodes().size(), 1u);
    EXPECT_EQ(bank->GetHackCodes().size(), before + 1) << "a code generated into the bank can be found elsewhere";
}

TEST_F(MissionComms, AreasAndRoutesAreTheMissions) {
    ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
    CommsServices& comms = CommsServices::Find();
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);

    const CommsArea start = comms.GetStartArea();
    EXPECT_EQ(start, static_cast<CommsArea>(mission->GetStartArea()));
    EXPECT_EQ(comms.GetCurrentArea(), start) << "the ship starts in the start area";
    const CommsArea target = comms.GetTargetArea();
    // A fatal check, because the name found for this area is dereferenced further down.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, static_cast<CommsArea>(ObjectiveManager::Instance()->GetTargetArea()));
    // The route checks need two different areas, as they expect at least one jump between them.
    EXPECT_NE(target, start);

    EXPECT_GE(comms.GetSafestRouteJumps(start, target), 1);
    EXPECT_NE(comms.GetSafestRouteNext(start, target), nullptr);
    EXPECT_NE(comms.GetFastestRouteNext(start, target), nullptr);
    // A null area is a valid question here and gets a null answer, as does the name lookup below.
    EXPECT_EQ(comms.GetSafestRouteNext(nullptr, target), nullptr);
    EXPECT_EQ(comms.GetMissionAreas().size(), mission->GetAreas().size());
    ASSERT_NE(comms.GetAreaFullName(target), nullptr);
    EXPECT_FALSE(comms.GetAreaFullName(target)->GetString().empty());
    EXPECT_EQ(comms.GetAreaFullName(nullptr), nullptr);
    EXPECT_NE(comms.GetUnknownArea(), nullptr);
    EXPECT_FALSE(comms.CurrentAreaBlocksCallIns());
    EXPECT_GT(comms.GetShipMaxSpeed(), 0.0f);
}

}  // namespace
