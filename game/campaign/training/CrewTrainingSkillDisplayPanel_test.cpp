/*
 * Checks the two static functions that decide what the panel shows, ViewOf and LinesFor, without
 * creating a panel. Each test sets up a CrewTestWorld and runs a table of inputs and expected
 * results through one function, and a failure prints the inputs of its case.
 */
#include "game/campaign/training/CrewTrainingSkillDisplayPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/testing/CrewTestWorld.h"

namespace {

using Panel = CrewTrainingSkillDisplayPanel;
using View = Panel::LevelView;
using Tagging = SaveData::TaggingMode;

// The spans add up, so the levels start at 0, 100, 300 and 600 experience and the top is reached
// at 750. The pairs 99 and 100, and 749 and 750, sit on either side of a boundary to catch a
// comparison that is off by one.
TEST(CrewTrainingLevels, TheLevelPartShowsLevelNextLevelExperienceAndBarFromTheTable) {
    engine::LogCapture log;
    CrewTestWorld world;
    world.Roles().SetXPRequiredPerLevel({100, 200, 300, 150});
    struct Case {
        int xp;
        View view;
    };
    const Case cases[] = {
        {0, {1, 2, false, 0, 100, 0.0f}},
        {99, {1, 2, false, 99, 100, 0.99f}},
        {100, {2, 3, false, 0, 200, 0.0f}},
        {150, {2, 3, false, 50, 200, 0.25f}},
        {749, {4, 5, false, 149, 150, 149.0f / 150.0f}},
        // The whole table: the top level, one past its length, with a full bar and nothing to go.
        {750, {5, 0, true, 0, 0, 1.0f}},
        {100000, {5, 0, true, 0, 0, 1.0f}},
    };
    // The fields are compared one by one instead of with the struct's own equality, so that the
    // progress gets a floating-point tolerance and a failure names the field that differs.
    for (const Case& c : cases) {
        const View view = Panel::ViewOf(world.Roles(), c.xp);
        EXPECT_EQ(view.level, c.view.level) << c.xp;
        EXPECT_EQ(view.next, c.view.next) << c.xp;
        EXPECT_EQ(view.top, c.view.top) << c.xp;
        EXPECT_EQ(view.xpInLevel, c.view.xpInLevel) << c.xp;
        EXPECT_EQ(view.xpSpan, c.view.xpSpan) << c.xp;
        EXPECT_FLOAT_EQ(view.progress, c.view.progress) << c.xp;
    }
}

TEST(CrewTrainingLevels, SkillsLockBelowTheirLevelAndTaggingSkillsShowOnlyWhenTaggingByHand) {
    engine::LogCapture log;
    CrewTestWorld world;
    auto* first = world.Make<CrewSkillAbilityBool>("First", {{"m_unlockLevel1Based", 1}});
    auto* third = world.Make<CrewSkillAbilityBool>("Third", {{"m_unlockLevel1Based", 3}});
    auto* tag =
        world.Make<CrewSkillAbilityBool>("Tag", {{"m_unlockLevel1Based", 2}, {"m_isTaggingRelatedSkill", true}});
    // The null at the end is there to show that LinesFor skips empty entries: it appears in none
    // of the expected lists.
    const std::vector<CrewSkillAbilityBool*> skills{first, tag, third, nullptr};
    struct Case {
        int levelZeroBased;
        Tagging tagging;
        std::vector<Panel::SkillLine> lines;
    };
    // The zero-based level 1 appears under two modes: Classic gives three lines, SemiAutomatic
    // two, with the locks of the remaining skills unchanged.
    const Case cases[] = {
        {0, Tagging::Classic, {{first, false}, {tag, true}, {third, true}}},
        {1, Tagging::Classic, {{first, false}, {tag, false}, {third, true}}},  // shown as level 2
        {2, Tagging::Classic, {{first, false}, {tag, false}, {third, false}}},
        {1, Tagging::SemiAutomatic, {{first, false}, {third, true}}},
        {2, Tagging::Automatic, {{first, false}, {third, false}}},
    };
    // Comparing whole vectors checks the order and number of the lines as well as each skill and
    // its lock.
    for (const Case& c : cases)
        EXPECT_EQ(Panel::LinesFor(skills, c.levelZeroBased, c.tagging), c.lines)
            << c.levelZeroBased << " " << static_cast<int>(c.tagging);
}

}  // namespace
