/*
 * Runs the crew role catalogue against a small content world: two roles, three switch skills, one
 * graded skill, and members read from JSON records. The fixture fills the experience table and the
 * roles, and a test that needs other levels replaces the table before it asks anything. The
 * catalogue counts levels from zero while the skill assets count from one, so many expected values
 * turn on that shift by one.
 */
#include "game/crew/catalogues/CrewRoleCatalogue.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/JsonSaveReader.h"

namespace {

class CrewRoleCatalogueTest : public ::testing::Test {
protected:
    // Skills are made before the roles that list them. The lists use the asset name given to Make
    // ("Boost"), while role records and lookups use the identifier ("CrewRole_Captain").
    CrewRoleCatalogueTest() {
        // 100 finishes the first level and another 200 the second, so level 1 starts at 100 and
        // the highest level, 2, at 300.
        world.Roles().SetXPRequiredPerLevel({100, 200});
        evasive = world.Make<CrewSkillAbilityBool>("Evasive",
                                                   {{"m_identifier", "Skill_Evasive"}, {"m_unlockLevel1Based", 1}});
        // One-based level 3 is zero-based level 2.
        boost =
            world.Make<CrewSkillAbilityBool>("Boost", {{"m_identifier", "Skill_Boost"}, {"m_unlockLevel1Based", 3}});
        // No role lists this skill, so a member can hold it only through m_unlockForAll.
        revive =
            world.Make<CrewSkillAbilityBool>("Revive", {{"m_identifier", "Skill_Revive"}, {"m_unlockForAll", true}});
        // From 0.1 at level 1 to 0.5 at level 5, the boost grows by 0.1 a level.
        repair = world.Make<CrewSkillAbilityFloat>("Repair", {{"m_identifier", "Skill_Repair"},
                                                              {"m_startLevel1Based", 1},
                                                              {"m_startBoost", 0.1},
                                                              {"m_endLevel1Based", 5},
                                                              {"m_endBoost", 0.5}});
        // Boost is listed ahead of Evasive although it unlocks later, so the list is not in unlock
        // order.
        pilot = world.Make<CrewRoleTypeData>("Pilot", {{"m_roleIdentifier", "CrewRole_Captain"},
                                                       {"m_skillAbilities", {"Boost", "Evasive"}},
                                                       {"m_unlockSecondarySkillAtLevel", 1},
                                                       {"m_secondarySkillAvailability", {"CrewRole_Engineer"}}});
        engineer = world.Make<CrewRoleTypeData>(
            "Engineer", {{"m_roleIdentifier", "CrewRole_Engineer"}, {"m_skillImprovements", {"Repair"}}});
        // Make alone does not enter a role in the catalogue; the unknown-role test depends on
        // that.
        pilot->AddToCatalogue();
        engineer->AddToCatalogue();
    }

    // A member of `primary` with `xp`, and a secondary role when given, as a save holds it.
    static std::unique_ptr<CrewMemberData> Member(CrewRoleTypeData& primary, int32_t xp,
                                                  CrewRoleTypeData* secondary = nullptr, int32_t secondaryXp = 0) {
        // The record names its role by identifier, so a member can refer to a role that the
        // catalogue does not hold.
        nlohmann::json record = {{"m_primaryRole", {{"m_roleType", primary.GetIdentifierName()}, {"m_xpPoints", xp}}}};
        if (secondary)
            record["m_secondaryRole"] = {{"m_roleType", secondary->GetIdentifierName()}, {"m_xpPoints", secondaryXp}};
        auto member = std::make_unique<CrewMemberData>();
        // Going through JSON text and the save reader fills the member's fields by the same names
        // a save uses.
        JsonSaveReader reader(record.dump());
        reader.ReadRecord(*member);
        return member;
    }

    // Declared before the world, so the capture is already running while the world is built and
    // outlives its destruction.
    engine::LogCapture log;
    CrewTestWorld world;
    CrewSkillAbilityBool* evasive;
    CrewSkillAbilityBool* boost;
    CrewSkillAbilityBool* revive;
    CrewSkillAbilityFloat* repair;
    CrewRoleTypeData* pilot;
    CrewRoleTypeData* engineer;
};

TEST_F(CrewRoleCatalogueTest, LevelsFollowTheCumulativeTable) {
    const CrewRoleCatalogue& roles = world.Roles();
    struct Case {
        int32_t xp, level, currentXp, currentMax;
        float progress;
    };
    // Each boundary is tried on both sides. At 150 the first 100 are spent, leaving 50 of 200, a
    // progress of 0.25. From 300 on there is no next level, so both current values are 0 and
    // progress is 1.
    for (const Case& c : {Case{0, 0, 0, 100, 0.0f}, Case{99, 0, 99, 100, 0.99f}, Case{100, 1, 0, 200, 0.0f},
                          Case{150, 1, 50, 200, 0.25f}, Case{299, 1, 199, 200, 0.995f}, Case{300, 2, 0, 0, 1.0f},
                          Case{5000, 2, 0, 0, 1.0f}}) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(roles.GetLevelZeroBased(c.xp), c.level);
        EXPECT_EQ(roles.IsMaxLevel(c.xp), c.level == 2);
        EXPECT_EQ(roles.GetCurrentLevelXP(c.xp), c.currentXp);
        EXPECT_EQ(roles.GetCurrentLevelXPMax(c.xp), c.currentMax);
        EXPECT_FLOAT_EQ(roles.GetLevelProgress(c.xp), c.progress);
    }
    EXPECT_EQ(roles.GetMaxLevel(), 2);
    // Entry 1 is the cost of going from level 1 to level 2, not the 100 it takes to reach level 1.
    EXPECT_EQ(roles.GetXPRequiredForLevel(1), 200);
    EXPECT_EQ(roles.GetTotalXPRequiredForLevel(0), 0);
    EXPECT_EQ(roles.GetTotalXPRequiredForLevel(1), 100);
    EXPECT_EQ(roles.GetTotalXPRequiredForLevel(2), 300);
}

TEST_F(CrewRoleCatalogueTest, TableQueriesOutsideTheTableStayInside) {
    const CrewRoleCatalogue& roles = world.Roles();
    // A level below the table takes the first entry and one beyond it the last, while the totals
    // stop at 0 and at 100 + 200.
    EXPECT_EQ(roles.GetXPRequiredForLevel(-1), 100);
    EXPECT_EQ(roles.GetXPRequiredForLevel(7), 200);
    EXPECT_EQ(roles.GetTotalXPRequiredForLevel(-3), 0);
    EXPECT_EQ(roles.GetTotalXPRequiredForLevel(11), 300);
    // The reference taken above sees the new table. With no entries the maximum level is 0, so any
    // total is already at the top and progress is 1.
    world.Roles().SetXPRequiredPerLevel({});
    EXPECT_EQ(roles.GetXPRequiredForLevel(0), 0);
    EXPECT_EQ(roles.GetLevelZeroBased(50), 0);
    EXPECT_FLOAT_EQ(roles.GetLevelProgress(50), 1.0f);
}

TEST_F(CrewRoleCatalogueTest, SwitchSkillsUnlockAtTheirOneBasedLevel) {
    // A third entry keeps 300 experience, level 2, below the maximum level of 3.
    world.Roles().SetXPRequiredPerLevel({100, 200, 400});
    auto level0 = Member(*pilot, 0);
    auto level1 = Member(*pilot, 100);
    auto level2 = Member(*pilot, 300);
    EXPECT_TRUE(world.Roles().DoesCharacterHaveSkill(*evasive, *level0)) << "level 1 is zero-based level 0";
    EXPECT_FALSE(world.Roles().DoesCharacterHaveSkill(*boost, *level0));
    EXPECT_FALSE(world.Roles().DoesCharacterHaveSkill(*boost, *level1));
    EXPECT_TRUE(world.Roles().DoesCharacterHaveSkill(*boost, *level2)) << "level 3 is zero-based level 2";
    // 10000 is far beyond the table's sum of 700, so a refusal here cannot come from too low a
    // level.
    auto engineerMember = Member(*engineer, 10000);
    EXPECT_FALSE(world.Roles().DoesCharacterHaveSkill(*evasive, *engineerMember)) << "no role of the member grants it";
    EXPECT_TRUE(world.Roles().DoesCharacterHaveSkill(*revive, *engineerMember)) << "unlocked for all";
    auto engineerFlyingSecond = Member(*engineer, 0, pilot, 0);
    EXPECT_TRUE(world.Roles().DoesCharacterHaveSkill(*evasive, *engineerFlyingSecond));
}

TEST_F(CrewRoleCatalogueTest, GradedSkillsGrowWithTheImprovingRolesLevel) {
    // With 10 per level, 20 experience is zero-based level 2, one-based 3, halfway from 1 to 5:
    // 0.1 + 0.4 * 0.5 = 0.3. At 60 the one-based level is 7, past the end, and the boost stays at
    // 0.5.
    world.Roles().SetXPRequiredPerLevel({10, 10, 10, 10, 10, 10});
    struct Case {
        int32_t xp;
        float boost;
    };
    for (const Case& c : {Case{0, 0.1f}, Case{20, 0.3f}, Case{40, 0.5f}, Case{60, 0.5f}}) {
        auto member = Member(*engineer, c.xp);
        EXPECT_FLOAT_EQ(world.Roles().GetBoostForSkill(*repair, *member), c.boost) << c.xp;
    }
    auto pilotOnly = Member(*pilot, 60);
    EXPECT_EQ(world.Roles().GetBoostForSkill(*repair, *pilotOnly), 0.0f);
    // The pilot's 60 experience would give 0.5; the expected 0.3 can only come from the engineer's
    // 20.
    auto pilotWithEngineering = Member(*pilot, 60, engineer, 20);
    EXPECT_FLOAT_EQ(world.Roles().GetBoostForSkill(*repair, *pilotWithEngineering), 0.3f)
        << "the secondary role's own level counts";
}

TEST(CrewSkillAbilityFloat, EqualStartAndEndLevelsGiveTheEndBoost) {
    CrewTestWorld world;
    auto* flat = world.Make<CrewSkillAbilityFloat>(
        "Flat", {{"m_startLevel1Based", 3}, {"m_startBoost", 0.2}, {"m_endLevel1Based", 3}, {"m_endBoost", 0.7}});
    // The levels lie below, at and above the shared level; the start boost of 0.2 is not used for
    // any of them.
    for (int32_t level : {1, 3, 9}) EXPECT_FLOAT_EQ(flat->GetAmountFor(level), 0.7f);
}

TEST_F(CrewRoleCatalogueTest, SkillsBetweenLevelsAreThoseNewlyUnlocked) {
    std::vector<CrewSkillAbilityBool*> skills;
    // Made and listed out of order, so the sorted result below has to come from the role.
    for (int32_t unlock : {5, 3, 2, 4, 1}) {
        std::string name = "S" + std::to_string(unlock);
        skills.push_back(
            world.Make<CrewSkillAbilityBool>(name, {{"m_identifier", name}, {"m_unlockLevel1Based", unlock}}));
    }
    auto* role = world.Make<CrewRoleTypeData>(
        "Many", {{"m_roleIdentifier", "CrewRole_Many"}, {"m_skillAbilities", {"S5", "S3", "S2", "S4", "S1"}}});
    std::vector<std::string> ids;
    // Zero-based 1 to 3 is one-based 2 to 4. S2 was already held at the lower level, which leaves
    // S3 and S4.
    for (const CrewSkillAbilityBool* skill : role->GetSkillAbilitiesBetweenLevels(1, 3))
        ids.push_back(skill->GetIdentifierName());
    EXPECT_EQ(ids, (std::vector<std::string>{"S3", "S4"}));
    ids.clear();
    for (const CrewSkillAbilityBool* skill : role->GetSkillAbilities()) ids.push_back(skill->GetIdentifierName());
    EXPECT_EQ(ids, (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}));
}

TEST_F(CrewRoleCatalogueTest, SecondaryRolesAndTheirUnlock) {
    auto fresh = Member(*pilot, 0);
    auto experienced = Member(*pilot, 100);
    // Fatal on null, because the next line dereferences the result.
    ASSERT_NE(world.Roles().GetAllSecondaryRoles(*fresh), nullptr);
    EXPECT_EQ(*world.Roles().GetAllSecondaryRoles(*fresh), (std::vector<std::string>{"CrewRole_Engineer"}));
    // The engineer lists no secondary roles, and the answer for that is nullptr, not an empty
    // list.
    EXPECT_EQ(world.Roles().GetAllSecondaryRoles(*Member(*engineer, 0)), nullptr);
    EXPECT_FALSE(world.Roles().IsSecondarySkillUnlocked(*fresh));
    EXPECT_TRUE(world.Roles().IsSecondarySkillUnlocked(*experienced));
}

TEST_F(CrewRoleCatalogueTest, AMemberOfAnUnknownRoleUnlocksNothing) {
    auto* ghost = world.Make<CrewRoleTypeData>("Ghost", {{"m_roleIdentifier", "CrewRole_Removed"}});
    auto member = Member(*ghost, 100000);  // never added: as a save naming a role the content lost
    EXPECT_EQ(world.Roles().GetCrewRole("CrewRole_Removed"), nullptr);
    EXPECT_FALSE(world.Roles().IsSecondarySkillUnlocked(*member));
    EXPECT_FALSE(world.Roles().DoesCharacterHaveSkill(*evasive, *member));
    EXPECT_EQ(world.Roles().GetBoostForSkill(*repair, *member), 0.0f);
}

TEST_F(CrewRoleCatalogueTest, ALaterRoleWithTheSameIdentifierReplacesTheEarlier) {
    // Only the identifier matches the fixture's pilot; the asset name differs, so the identifier
    // is what decides replacement.
    auto* newer = world.Make<CrewRoleTypeData>("PilotV2", {{"m_roleIdentifier", "CrewRole_Captain"}});
    newer->AddToCatalogue();
    EXPECT_EQ(world.Roles().GetCrewRole("CrewRole_Captain"), newer);
    EXPECT_EQ(world.Roles().GetCrewRole("CrewRole_Engineer"), engineer);
}

}  // namespace
