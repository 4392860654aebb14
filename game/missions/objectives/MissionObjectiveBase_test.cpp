/*
 * Checks the state rules, the registration and the answers left after destruction, mostly through
 * the shared pointers that the manager lists. A parameterised test takes each starting state
 * through an abort and its withdrawal. The remaining tests cover enabling and disabling, a
 * destroyed component that is still being stepped, and objectives made by code that are registered
 * by hand.
 */
#include "game/missions/objectives/MissionObjectiveBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "game/missions/objectives/testing/ObjectiveTestWorld.h"

namespace {

using State = MissionObjectiveState;

// One row of the rule table. The aborted state is read before the withdrawn one, so a row also
// proves that an abort leaves no trace in the objective. The destroyed flag is used for authored
// rows only.
struct StateCase {
    const char* name;
    bool codeMade;    // a custom scripted objective rather than an authored one
    State set;        // what the objective's own logic (or owner) says
    bool destroyed;   // the authored objective's object is gone
    State aborted;    // read while the abort request stands
    State withdrawn;  // read once the request is withdrawn again
};

class ObjectiveState : public testing::TestWithParam<StateCase> {};

TEST_P(ObjectiveState, AbortAndDestructionRules) {
    const StateCase& c = GetParam();
    ObjectiveTestWorld world;
    // Shared ownership keeps the record alive when the component behind it is destroyed.
    std::shared_ptr<MissionObjective> held;
    if (c.codeMade) {
        // An objective made by code is held directly, with no component and no separate record
        // behind it.
        auto scripted = std::make_shared<MissionObjectiveCustomScripted>(ProcessedString::Empty(), nullptr);
        scripted->SetObjectiveState(c.set);
        held = scripted;
    } else {
        SettableObjective* authored = world.AddObjective(c.set);
        // Taken before the object is destroyed, since the authored pointer must not be used
        // afterwards.
        held = authored->GetRecord();
        if (c.destroyed) world.runtime.DestroyImmediate(&authored->GetGameObject());
    }
    world.SetAbort(true);
    EXPECT_EQ(held->GetCurrentObjectiveState(), c.aborted);
    world.SetAbort(false);
    EXPECT_EQ(held->GetCurrentObjectiveState(), c.withdrawn);
}

// The rows show where the two kinds part: under an abort an authored Complete stays Complete,
// while a code-made Complete reads Failed until the request is withdrawn. The name in each row
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Objectives, ObjectiveState,
    testing::Values(StateCase{"AuthoredInProgress", false, State::InProgress, false, State::Failed, State::InProgress},
                    StateCase{"AuthoredComplete", false, State::Complete, false, State::Complete, State::Complete},
                    StateCase{"AuthoredFailed", false, State::Failed, false, State::Failed, State::Failed},
                    StateCase{"CodeMadeComplete", true, State::Complete, false, State::Failed, State::Complete},
                    StateCase{"CodeMadeInProgress", true, State::InProgress, false, State::Failed, State::InProgress},
                    StateCase{"DestroyedInProgress", false, State::InProgress, true, State::Failed, State::Failed},
                    StateCase{"DestroyedComplete", false, State::Complete, true, State::Complete, State::Complete}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(MissionObjectiveBase, EnablingTwiceRegistersOnceAndOnlyAFlaggedDisableRemoves) {
    ObjectiveTestWorld world;
    SettableObjective* kept = world.AddObjective();
    SettableObjective* removed = world.AddObjective();
    removed->m_removeObjectiveOnDisable = true;
    // Switching off and on enables each one a second time. The unflagged one is still listed at
    // that point, so a count of two shows that its second registration added no entry.
    for (SettableObjective* o : {kept, removed}) {
        o->SetEnabled(false);
        o->SetEnabled(true);
    }
    ASSERT_EQ(world.objectives->GetAllObjectives().size(), 2u);
    kept->SetEnabled(false);
    removed->SetEnabled(false);
    EXPECT_TRUE(world.Listed(kept->GetRecord().get())) << "a disabled objective stays listed by default";
    EXPECT_FALSE(world.Listed(removed->GetRecord().get()));
}

// The manager keeps asking a destroyed objective every step; it answers from what it last was.
TEST(MissionObjectiveBase, ADestroyedObjectiveGoesOnAnsweringTheManager) {
    ObjectiveTestWorld world;
    SettableObjective* objective = world.AddObjective();
    // Both flags are set against the defaults of the record, which are false, so reading true
    // later proves that the answers were copied at destruction.
    objective->mandatoryReturn = true;
    objective->optional = true;
    std::shared_ptr<MissionObjective> record = objective->GetRecord();
    world.runtime.DestroyImmediate(&objective->GetGameObject());
    // Stepping makes the manager work with the detached record before its answers are checked.
    world.Steps(3);
    ASSERT_TRUE(world.Listed(record.get()));
    EXPECT_EQ(record->GetCurrentObjectiveState(), State::Failed);
    EXPECT_TRUE(record->CategoriseAsOptional());
    EXPECT_TRUE(record->IsFollowUpReturnToBaseObjectiveMandatory());
    EXPECT_EQ(record->GetProgressValue(), 0);
    EXPECT_EQ(record->GetProgressMaxValue(), 1);
}

TEST(MissionObjectiveCustomScripted, RegistersWhileItsOwnerKeepsItRegistered) {
    ObjectiveTestWorld world;
    auto scripted = std::make_shared<MissionObjectiveCustomScripted>(ProcessedString::Empty(), nullptr);
    scripted->SetObjectiveRegistered(false);
    EXPECT_TRUE(world.objectives->GetAllObjectives().empty()) << "removing an unregistered one does nothing";
    // Registered twice but removed once below: registration is a plain on or off, not a count.
    scripted->SetObjectiveRegistered(true);
    scripted->SetObjectiveRegistered(true);
    EXPECT_EQ(world.objectives->GetAllObjectives().size(), 1u);
    scripted->SetObjectiveRegistered(false);
    EXPECT_TRUE(world.objectives->GetAllObjectives().empty());
}

}  // namespace
