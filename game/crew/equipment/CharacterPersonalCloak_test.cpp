/*
 * Steps a cloak through simulated time against a fake targeting service whose answers the tests
 * set by hand. The fake also records who is stealthed, so the tests see what the rest of the game
 * would be told, next to the cloak's own flags and its visuals. They cover the full cycle, other
 * holster items and the loss of the cloak after an attack.
 */
#include "game/crew/equipment/CharacterPersonalCloak.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "game/crew/targeting/OnBoardTargetQueries.h"
#include "game/crew/testing/PersonalGearTestWorld.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

class FakeTargets : public OnBoardTargetQueries {
public:
    // Registers this fake as the service the cloak reaches through Get, and the destructor takes
    // it back so later tests do not find a dead object.
    FakeTargets() { Provide(this); }
    ~FakeTargets() override { Withdraw(this); }
    bool IsTargetedByEnemy(const CharacterAvatar& c) const override { return targeted.count(&c) != 0; }
    void SetStealthed(CharacterAvatar& c, bool s) override {
        if (s)
            stealthed.insert(&c);
        else
            stealthed.erase(&c);
    }
    bool IsAwayTeamMode() const override { return awayTeam; }
    float GetTimeSinceLastAttackedOnBoardTarget(const CharacterAvatar&) const override { return sinceAttack; }
    std::set<const CharacterAvatar*> targeted, stealthed;
    bool awayTeam = false;
    // Far above the grace of 3 seconds, so by default no recent attack interferes.
    float sinceAttack = 100.0f;
};

class CloakTest : public crew_test::PersonalGearTest {
protected:
    // The handles are set before the first step because Start reads the avatar when it looks for
    // the gear. Each call replaces wrapper, which therefore belongs to the cloak made last.
    CharacterPersonalCloak* Cloak(CharacterAvatar* wearer) {
        engine::GameObject* visuals = world.runtime.CreateGameObject("CloakVisuals", world.scene);
        wrapper = visuals->AddComponent<SetActiveWrapper>();
        auto* cloak = wearer->GetGameObject().AddComponent<CharacterPersonalCloak>();
        cloak->m_avatar = wearer;
        cloak->m_enableHierarchy = wrapper;
        Seconds(dt);
        return cloak;
    }
    bool Hidden(CharacterAvatar* a) const { return targets.stealthed.count(a) != 0; }

    FakeTargets targets;
    SetActiveWrapper* wrapper = nullptr;
};

TEST_F(CloakTest, TriggersWhenTargetedLastsItsDurationThenRecharges) {
    CharacterAvatar* wearer = Wearer("Cloak");
    CharacterPersonalCloak* cloak = Cloak(wearer);
    ASSERT_TRUE(cloak->HasCloak());
    Seconds(2.0f);
    EXPECT_FALSE(Hidden(wearer));  // nobody targets it yet
    EXPECT_FALSE(wrapper->IsActive());

    targets.targeted.insert(wearer);
    Seconds(dt);
    EXPECT_TRUE(cloak->IsCloakActive());
    EXPECT_TRUE(Hidden(wearer));
    EXPECT_TRUE(wrapper->IsActive());
    Seconds(2.7f);
    EXPECT_TRUE(Hidden(wearer));
    // Together with the first step and the 2.7 seconds, more than 3.1 seconds have passed since
    // the trigger, beyond the 3 seconds of duration.
    Seconds(0.4f);  // three seconds of cloak are used up
    EXPECT_FALSE(Hidden(wearer));
    EXPECT_FALSE(wrapper->IsActive());
    EXPECT_TRUE(cloak->IsRecharging());

    Seconds(4.8f);  // still targeted, but the cloak is unavailable while it recharges
    EXPECT_FALSE(Hidden(wearer));
    Seconds(0.5f);  // refilled, and at once taken again by the enemy still targeting it
    EXPECT_FALSE(cloak->IsRecharging());
    EXPECT_TRUE(Hidden(wearer));
    // Shows a real refill: a cloak that resumed with the old remainder would be near zero.
    EXPECT_GT(cloak->GetDurationRemaining(), 2.5f);
}

TEST_F(CloakTest, AnotherHolsterItemNeverCloaks) {
    for (const char* item : {"Wrench", "Shield"}) {
        CharacterAvatar* wearer = Wearer(item);
        CharacterPersonalCloak* cloak = Cloak(wearer);
        // Being targeted would trigger a real cloak, so the checks below fail if the holster type
        // is ignored.
        targets.targeted.insert(wearer);
        Seconds(1.0f);
        EXPECT_FALSE(cloak->HasCloak()) << item;
        EXPECT_FALSE(Hidden(wearer)) << item;
        EXPECT_FALSE(wrapper->IsActive()) << item;
    }
}

TEST_F(CloakTest, AnAwayTeamAttackerLosesTheCloakButKeepsWhatIsLeft) {
    CharacterAvatar* wearer = Wearer("Cloak");
    CharacterPersonalCloak* cloak = Cloak(wearer);
    targets.awayTeam = true;
    targets.targeted.insert(wearer);
    Seconds(1.0f);
    ASSERT_TRUE(Hidden(wearer));
    const float left = cloak->GetDurationRemaining();
    // The fake does not advance this value, so the attack stays one second old for the whole
    // second stepped below, always inside the grace.
    targets.sinceAttack = 1.0f;
    targets.targeted.clear();
    Seconds(1.0f);
    EXPECT_FALSE(Hidden(wearer));
    EXPECT_FALSE(cloak->IsRecharging());
    // Exact equality holds because time is deducted only while the cloak is active, and the attack
    // ends that before the deduction in the same tick.
    EXPECT_FLOAT_EQ(cloak->GetDurationRemaining(), left);
}

}  // namespace
