/*
 * Pins down how the reactor shares out its power units: the deal at start, increases that take a
 * free unit or steal one, borrowing to fill a system and giving back, and the order in which units
 * go off and come back. Build makes a reactor over systems with chosen maxima and deals the units;
 * the tests then call the reactor or a system directly and compare counts, or unit pointers where
 * the order matters. Triples such as 3, 2, 2 give the units of systems 0, 1 and 2. Tick is called
 * just where health, the EMP timer or radiation is tested.
 */
#include "game/ship/reactor/ShipReactor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

namespace {

// A reactor over systems of the given maxima, its units dealt as at start.
class ReactorFixture : public ::testing::Test {
protected:
    // Fills both system lists in the same order, so systems[i] is also the reactor's system i. The
    // systems must be listed before SetUpPowerUnits, which deals to them; Start is not called
    // here.
    void Build(const std::vector<int>& maxima, int units) {
        reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipReactor>();
        for (size_t i = 0; i < maxima.size(); ++i) {
            auto* system = runtime.CreateGameObject("System" + std::to_string(i))->AddComponent<ReactorDrivenSystem>();
            system->m_maxPowerUnits = maxima[i];
            systems.push_back(system);
            reactor->m_allSystems.emplace_back(system);
        }
        reactor->SetUpPowerUnits(units);
    }
    // The index is the unit's place in the reactor's own list, which after a deal is the order of
    // dealing.
    ShipReactorPowerUnit* Unit(size_t i) const { return reactor->GetAllPowerUnits()[i].get(); }
    std::vector<int> Allocated() const {
        std::vector<int> out;
        for (auto* s : systems) out.push_back(s->GetCurrentAllocatedUnits());
        return out;
    }
    // Counts just the active units of a system, whereas Allocated counts the inactive ones too.
    // The two differ once units are switched off.
    std::vector<int> Functional() const {
        std::vector<int> out;
        for (auto* s : systems) out.push_back(s->GetCurrentFunctionalPowerUnits());
        return out;
    }
    // Which unit each system holds, by index in the reactor's list, and the free list.
    std::vector<std::vector<ShipReactorPowerUnit*>> Holdings() const {
        std::vector<std::vector<ShipReactorPowerUnit*>> out;
        for (auto* s : systems) out.push_back(s->GetCurrentUnits());
        out.push_back(reactor->GetFreePowerUnits());
        return out;
    }
    int SystemIndexOf(const ShipReactorPowerUnit* unit) const {
        for (size_t i = 0; i < systems.size(); ++i)
            if (unit->GetRegisteredToSystem() == systems[i]) return static_cast<int>(i);
        // A unit on the free list has no system, hence -1.
        return -1;
    }
    // Each unit of the reactor is held exactly once: by one system or by the free list.
    void ExpectEveryUnitHeldOnce() const {
        for (const auto& owned : reactor->GetAllPowerUnits()) {
            int holders = 0;
            for (auto* s : systems)
                for (auto* u : s->GetCurrentUnits()) holders += u == owned.get() ? 1 : 0;
            for (auto* u : reactor->GetFreePowerUnits()) holders += u == owned.get() ? 1 : 0;
            EXPECT_EQ(holders, 1);
            // The flag and the handle are stored separately in the unit, so they are checked
            // against each other.
            EXPECT_EQ(owned->IsRegisteredToSystem(), owned->GetRegisteredToSystem() != nullptr);
        }
        for (auto* s : systems) EXPECT_LE(s->GetCurrentAllocatedUnits(), s->GetMaxUnits());
    }

    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipReactor* reactor = nullptr;
    std::vector<ReactorDrivenSystem*> systems;
};

TEST_F(ReactorFixture, SevenUnitsOverThreeSystemsOfThreeAreDealtInTurn) {
    Build({3, 3, 3}, 7);
    EXPECT_EQ(Allocated(), (std::vector<int>{3, 2, 2}));
    const std::vector<int> order{0, 1, 2, 0, 1, 2, 0};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(SystemIndexOf(Unit(i)), order[i]) << "unit " << i;
    EXPECT_TRUE(reactor->GetFreePowerUnits().empty());
}

TEST_F(ReactorFixture, AFullSystemPassesItsTurnOnAndTheRestStartFree) {
    Build({1, 3, 1}, 7);
    // Unit 3 starts at the full system 0 and goes on to 1; unit 5 finds 2 full and wraps to 1.
    EXPECT_EQ(Allocated(), (std::vector<int>{1, 3, 1}));
    // The systems have 1 + 3 + 1 = 5 places for 7 units, which leaves 2 without a holder.
    EXPECT_EQ(reactor->GetFreePowerUnits().size(), 2u);
    ExpectEveryUnitHeldOnce();
}

TEST_F(ReactorFixture, IncreaseTakesTheLastActiveNonBoostFreeUnitFirst) {
    Build({3, 3}, 0);
    reactor->IncreaseCapacityBoost();
    // Dealing zero units leaves the free list with just the boost unit, so it is Unit(0) and the
    // plain units pushed below become 1 and 2.
    reactor->SetUpPowerUnits(0);
    ASSERT_EQ(reactor->GetFreePowerUnits().size(), 1u);
    // Free list order: boost unit, then two plain units; the last plain one goes first.
    reactor->m_allPowerUnits.push_back(std::make_unique<ShipReactorPowerUnit>(false));
    reactor->m_freePowerUnits.push_back(reactor->m_allPowerUnits.back().get());
    reactor->m_allPowerUnits.push_back(std::make_unique<ShipReactorPowerUnit>(false));
    reactor->m_freePowerUnits.push_back(reactor->m_allPowerUnits.back().get());
    ShipReactorPowerUnit* boost = Unit(0);
    ShipReactorPowerUnit* lastPlain = Unit(2);

    // The free list is searched from the back, passing over the boost unit while a plain one
    // remains: the three increases take unit 2, then 1, then 0, and fill the system's three
    // places.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[0], false));
    EXPECT_EQ(systems[0]->GetCurrentUnits().back(), lastPlain);
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[0], false));
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[0], false));
    EXPECT_EQ(systems[0]->GetCurrentUnits().back(), boost) << "a boost unit only once no plain unit is free";
    EXPECT_FALSE(reactor->IncreasePowerToSystem(systems[0], true)) << "a full system takes nothing";
    // A decrease gives back the boost unit before the others.
    ASSERT_TRUE(reactor->DecreasePowerToSystem(systems[0]));
    EXPECT_EQ(reactor->GetFreePowerUnits().back(), boost);
}

TEST_F(ReactorFixture, IncreaseStealsFromTheRichestButNeverASystemsLastUnit) {
    Build({3, 3, 3}, 3);  // one each
    EXPECT_FALSE(reactor->IncreasePowerToSystem(systems[0], true)) << "every other system holds its last unit";
    EXPECT_EQ(Allocated(), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(reactor->IncreasePowerToSystem(systems[0], false));

    // A full borrowing may take a last unit.
    std::vector<engine::Handle<ReactorDrivenSystem>> takenFrom;
    // Systems 1 and 2 tie at one unit and the first is robbed. The unit goes to the free list and
    // not to systems[0], which is named only so that it is not robbed itself; its count stays 1.
    EXPECT_TRUE(reactor->EnsureNumberOfActiveUnitsFree(1, true, takenFrom, systems[0]));
    ASSERT_EQ(takenFrom.size(), 1u);
    EXPECT_EQ(takenFrom[0].Get(), systems[1]) << "ties keep the first system in unit order";
    EXPECT_EQ(Allocated(), (std::vector<int>{1, 0, 1}));
    ExpectEveryUnitHeldOnce();
}

TEST_F(ReactorFixture, IncreaseStealsTheFirstUnitOfTheSystemWithStrictlyMostFunctionalUnits) {
    Build({3, 3, 3}, 7);  // 3, 2, 2
    // Unit 0 was the first one dealt to system 0, so it heads that system's list and is the one a
    // theft takes.
    ShipReactorPowerUnit* firstOfSystem0 = Unit(0);
    // From 3, 2, 2 system 0 is the richest and gives one, making 2, 3, 2; system 1 then holds the
    // most and is next to give.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[1], true));
    EXPECT_EQ(Allocated(), (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(firstOfSystem0->GetRegisteredToSystem(), systems[1]);
    // Now 2, 3, 2: system 2 steals from system 1, the richest.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[2], true));
    EXPECT_EQ(Allocated(), (std::vector<int>{2, 2, 3}));
    ExpectEveryUnitHeldOnce();
}

TEST_F(ReactorFixture, ALockedSystemIsNeverRobbed) {
    Build({3, 3, 3}, 7);  // 3, 2, 2
    systems[0]->SetLocked(true);
    EXPECT_EQ(systems[0]->GetNumUnitsPreLock(), 3);
    // System 0 holds 3 but is locked, so system 1 gives one of its 2 and keeps its last.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[2], true));
    EXPECT_EQ(Allocated(), (std::vector<int>{3, 1, 3})) << "taken from system 1, not the locked richer one";
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[1], true));
    EXPECT_EQ(Allocated(), (std::vector<int>{3, 2, 2})) << "again from the unlocked system";

    std::vector<engine::Handle<ReactorDrivenSystem>> takenFrom;
    // System 1 is the one asking and system 0 is locked, so system 2 must give both its units, its
    // last one included. They wait on the free list, and that is why asking for 3 fails: 2 free
    // and nothing left to take.
    EXPECT_TRUE(reactor->EnsureNumberOfActiveUnitsFree(2, true, takenFrom, systems[1]));
    EXPECT_EQ(Allocated(), (std::vector<int>{3, 2, 0})) << "both from system 2, its count read before any change";
    EXPECT_FALSE(reactor->CanEnsureNumberOfActiveUnitsFree(3, true, systems[1])) << "two free, the rest locked";

    // Switching units off takes them from unlocked systems first.
    reactor->DisablePowerUnit();
    reactor->DisablePowerUnit();
    reactor->DisablePowerUnit();
    reactor->DisablePowerUnit();
    EXPECT_EQ(Functional(), (std::vector<int>{3, 0, 0}));
    reactor->DisablePowerUnit();
    EXPECT_EQ(Functional(), (std::vector<int>{2, 0, 0}));
}

TEST_F(ReactorFixture, AFailedFullBorrowChangesNothing) {
    Build({3, 3, 3}, 7);
    // Holdings keeps the pointers in order, so a unit swapped or moved within a list would show up
    // here even when the counts still agree.
    const auto before = Holdings();
    EXPECT_FALSE(systems[1]->CanAllocateFull()) << "no free unit and no stealing";
    systems[1]->AllocateFullWithBorrowing();
    EXPECT_EQ(Holdings(), before);
    EXPECT_TRUE(systems[1]->GetReturnableSystems().empty());

    std::vector<engine::Handle<ReactorDrivenSystem>> takenFrom;
    // The other systems hold 3 + 2 = 5 units and none are free, so 7 cannot be met. The answer has
    // to be known before a unit is moved, or the lists would differ from before.
    EXPECT_FALSE(reactor->EnsureNumberOfActiveUnitsFree(7, true, takenFrom, systems[1])) << "only five to take";
    EXPECT_EQ(Holdings(), before);
    EXPECT_TRUE(takenFrom.empty());
}

TEST_F(ReactorFixture, BorrowThenReturnRoundTrips) {
    Build({3, 3, 3}, 7);
    systems[2]->m_allocateCanSteal = true;
    ASSERT_TRUE(systems[2]->CanAllocateFull());
    // System 2 holds 2 of its 3, so it borrows one from system 0, the richest. The lender is noted
    // once for that unit, and ReturnFullUnborrow uses the note to restore 3, 2, 2.
    systems[2]->AllocateFullWithBorrowing();
    EXPECT_EQ(Allocated(), (std::vector<int>{2, 2, 3}));
    ASSERT_EQ(systems[2]->GetReturnableSystems().size(), 1u);
    EXPECT_EQ(systems[2]->GetReturnableSystems()[0].Get(), systems[0]);
    EXPECT_TRUE(systems[2]->IsFullReallocateIfPossible());

    systems[2]->ReturnFullUnborrow();
    EXPECT_EQ(Allocated(), (std::vector<int>{3, 2, 2}));
    EXPECT_TRUE(systems[2]->GetReturnableSystems().empty());
    ExpectEveryUnitHeldOnce();
}

// The hyperdrive charge: lock, fill by borrowing, refill each frame while charging (a unit of the
// engines lost to damage is replaced by another borrowing and the surplus over what the engines
// held before the lock goes back), then unlock and give back.
TEST_F(ReactorFixture, TheHyperdriveLockSequence) {
    Build({3, 3, 3}, 7);
    ReactorDrivenSystem* engines = systems[2];
    engines->m_allocateCanSteal = true;
    auto u = [&](size_t i) { return Unit(i); };

    // Locking records the 2 units the engines hold now. It must come before the borrowing, or the
    // count kept would be the filled one.
    engines->SetLocked(true);
    EXPECT_EQ(engines->GetNumUnitsPreLock(), 2);
    engines->AllocateFullWithBorrowing();
    using Units = std::vector<ShipReactorPowerUnit*>;
    // The deal gave system 0 units 0, 3 and 6 and the engines 2 and 5. Unit 0 is borrowed and
    // reaches the free list ahead of the engines' own, making 0, 2, 5; taking from the back then
    // gives 5, 2, 0.
    EXPECT_EQ(systems[0]->GetCurrentUnits(), (Units{u(3), u(6)}));
    EXPECT_EQ(engines->GetCurrentUnits(), (Units{u(5), u(2), u(0)}))
        << "emptied, then refilled from the back of the free list";

    // The increase does go through, by robbing system 0, and is called here for that effect: 2, 2,
    // 3 becomes 1, 3, 3. What must not happen is the engines dropping below 3.
    EXPECT_FALSE(reactor->IncreasePowerToSystem(systems[1], true) && engines->GetCurrentAllocatedUnits() < 3)
        << "the engineer cannot take from the locked engines";
    EXPECT_EQ(engines->GetCurrentFunctionalPowerUnits(), 3);
    // Put system 1 back as it was for the rest of the sequence.
    reactor->DecreasePowerToSystem(systems[1]);
    reactor->IncreasePowerToSystem(systems[0], false);
    ASSERT_EQ(Allocated(), (std::vector<int>{2, 2, 3}));

    u(2)->SetActive(false);
    // Despite its name this call does the refill, so it can change the holdings and the list of
    // lenders. It answers true although just 2 of the 3 units work, because the inactive one still
    // fills a place.
    EXPECT_TRUE(engines->IsFullReallocateIfPossible());
    ASSERT_EQ(engines->GetReturnableSystems().size(), 1u) << "one handed back as surplus";
    EXPECT_EQ(engines->GetCurrentFunctionalPowerUnits(), 2) << "an inactive unit still takes up its place";
    EXPECT_EQ(engines->GetCurrentAllocatedUnits(), 3);
    ExpectEveryUnitHeldOnce();

    engines->SetLocked(false);
    engines->ReturnFullUnborrow();
    EXPECT_FALSE(engines->IsLocked());
    EXPECT_TRUE(engines->GetReturnableSystems().empty());
    // Where each unit ends up is left open here; what must hold is that the systems and the free
    // list together still have all 7.
    int total = 0;
    for (int a : Allocated()) total += a;
    EXPECT_EQ(total + static_cast<int>(reactor->GetFreePowerUnits().size()), 7);
    ExpectEveryUnitHeldOnce();
}

TEST_F(ReactorFixture, DecreasingASystemOfInactiveUnitsAnswersFalseAndAnActiveUnitDisplacesTheFirstInactive) {
    Build({2, 3}, 4);  // 2, 2
    ShipReactorPowerUnit* first = systems[0]->GetCurrentUnits()[0];
    ShipReactorPowerUnit* second = systems[0]->GetCurrentUnits()[1];
    first->SetActive(false);
    second->SetActive(false);
    // Only an active unit can be given back, so with both switched off the call refuses and the
    // system keeps its 2.
    EXPECT_FALSE(reactor->DecreasePowerToSystem(systems[0]));
    EXPECT_EQ(systems[0]->GetCurrentAllocatedUnits(), 2);

    second->SetActive(true);
    reactor->DecreasePowerToSystem(systems[1]);  // one active unit free
    // System 0 is full at 2 units, so the active newcomer needs a place. The inactive unit is put
    // out, unregistered and returned to the caller, which must deal with it.
    ShipReactorPowerUnit* displaced = systems[0]->AddShipReactorPowerUnit(reactor->m_freePowerUnits.back());
    EXPECT_EQ(displaced, first);
    EXPECT_FALSE(first->IsRegisteredToSystem());
}

struct TargetCase {
    int units;
    int sections;
    int fullSections;
    // Health left in the section being worn down; anything above zero makes that section count as
    // a whole one.
    float currentHealth;
    int expected;
};

class ReactorTarget : public ReactorFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ReactorTarget, ActiveUnitsFollowTheRemainingSectionsRoundedHalfToEven) {
    const TargetCase c = GetParam();
    // A single system with ten places holds every unit, so the expected number depends on health
    // alone.
    Build({10}, c.units);
    auto* health = runtime.CreateGameObject("Health")->AddComponent<ShipSystemHealthReactor>();
    health->m_numHealthSections = c.sections;
    health->SetUpSections(300.0f);
    health->m_remainingSections = c.fullSections;
    health->m_currentHealth = c.currentHealth;
    reactor->m_shipReactorHealth = health;
    EXPECT_EQ(reactor->GetTargetActiveUnits(), c.expected);
    runtime.GetTime().deltaTime = 1.0 / 30;
    // One tick has to bring the active count all the way to the target; in the last case that
    // means from 6 to 0.
    reactor->Tick();
    EXPECT_EQ(reactor->GetActiveUnitCount(), c.expected);
}

// The target is units times remaining sections over all sections. With 2 full sections of 3 and 50
// health left, all 3 count and 6 stay active; with 0 health it is 6 * 2/3 = 4. The halves go to
// the even number: 5 * 1/2 = 2.5 gives 2, and 7 * 1/2 = 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(Cases, ReactorTarget,
                         ::testing::Values(TargetCase{6, 3, 2, 50.0f, 6}, TargetCase{6, 3, 2, 0.0f, 4},
                                           TargetCase{6, 3, 1, 0.0f, 2}, TargetCase{5, 3, 0, 10.0f, 2},
                                           TargetCase{4, 3, 1, 10.0f, 3}, TargetCase{5, 2, 0, 10.0f, 2},
                                           TargetCase{7, 2, 0, 10.0f, 4}, TargetCase{6, 3, 0, 0.0f, 0}));

TEST_F(ReactorFixture, AfterAKnockOutUnitsComeBackToLockedSystemsFirstThenToTheEmptiest) {
    Build({3, 3, 3}, 7);  // 3, 2, 2
    systems[2]->SetLocked(true);
    runtime.GetTime().deltaTime = 0.5;
    reactor->SetShouldKnockOutFromEMP(1.0f);
    // The shorter knock-out neither cuts the running timer nor adds to the counter. A second count
    // would need a second release, and the reactor would stay off when the timer ran out.
    reactor->SetShouldKnockOutFromEMP(0.5f);
    EXPECT_EQ(reactor->m_shouldKnockOutAllCounter, 1) << "a second EMP only lengthens the timer";
    EXPECT_FLOAT_EQ(reactor->m_knockedOutFromEMPTimer, 1.0f);
    reactor->Tick();
    EXPECT_EQ(reactor->GetActiveUnitCount(), 0);
    EXPECT_FLOAT_EQ(reactor->GetEMPKnockoutNormalised(), 0.5f);
    // The active target is applied before the timer runs out, so the units are still off after
    // this tick. The loop below can therefore switch them on one by one and record the order.
    reactor->Tick();  // the timer runs out at the end of this tick
    EXPECT_FALSE(reactor->IsKnockedOutFromEMP());
    EXPECT_EQ(reactor->m_shouldKnockOutAllCounter, 0);

    std::vector<int> order;
    for (int i = 0; i < 7; ++i) {
        const auto before = Functional();
        reactor->EnablePowerUnit();
        const auto after = Functional();
        for (int s = 0; s < 3; ++s)
            if (after[s] != before[s]) order.push_back(s);
    }
    // The locked system 2 gets both its units first. Systems 0 and 1 then stand at 0, 0 and the
    // emptier one goes next, with ties to the first: 0, 1, 0, 1. System 1 is full of active units
    // by then, so the last goes to 0.
    EXPECT_EQ(order, (std::vector<int>{2, 2, 0, 1, 0, 1, 0}));
}

TEST_F(ReactorFixture, InABlackHoleAnEmptyRequiredSystemComesBackFirstAndLosesPowerFirst) {
    Build({3, 3, 3}, 6);  // 2, 2, 2
    systems[0]->SetLocked(true);
    systems[1]->m_requiredForBlackHole = true;
    services.blackHole = true;
    for (int i = 0; i < 6; ++i) reactor->DisablePowerUnit();
    EXPECT_EQ(Functional(), (std::vector<int>{0, 0, 0}));
    reactor->EnablePowerUnit();
    EXPECT_EQ(Functional(), (std::vector<int>{0, 1, 0})) << "before the locked system";
    // The required system comes first only while it has no active unit. With one back, the locked
    // system's turn comes.
    reactor->EnablePowerUnit();
    EXPECT_EQ(Functional(), (std::vector<int>{1, 1, 0}));
    for (int i = 0; i < 4; ++i) reactor->EnablePowerUnit();
    // All six are active again at 2, 2, 2, so the tie is broken by the black hole rule.
    reactor->DisablePowerUnit();
    EXPECT_EQ(Functional(), (std::vector<int>{2, 1, 2})) << "the required system loses power first";
}

TEST_F(ReactorFixture, BoostUnitsComeAndGoFromTheFreeListFirst) {
    Build({3, 3}, 4);  // 2, 2
    reactor->StartBoost(2);
    EXPECT_EQ(reactor->GetAllPowerUnits().size(), 6u);
    // Both systems hold 2 plain units and the only free ones are the 2 boost units, so system 0
    // must take one of those.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(systems[0], false));
    EXPECT_EQ(systems[0]->GetCurrentBoostPowerUnits(), 1);
    // One boost unit is free and the other is held by system 0. Stopping has to remove both,
    // taking the held one out of its system before it is deleted.
    reactor->StopBoost();
    EXPECT_EQ(reactor->GetAllPowerUnits().size(), 4u);
    EXPECT_EQ(systems[0]->GetCurrentBoostPowerUnits(), 0);
    EXPECT_TRUE(reactor->GetFreePowerUnits().empty());
    ExpectEveryUnitHeldOnce();
}

TEST_F(ReactorFixture, OverdriveKeepsTheRadiationOnAtFullHealth) {
    Build({3}, 3);
    auto* radiation = runtime.CreateGameObject("Radiation")->AddComponent<engine::Component>();
    reactor->m_reactorRadiationSource = radiation;
    runtime.GetTime().deltaTime = 1.0 / 30;
    // The radiation source is switched in Tick, so a tick follows each change before it is
    // checked. No health component is set and the source stays off, which leaves overdrive as the
    // only cause.
    reactor->Tick();
    EXPECT_FALSE(radiation->IsEnabled());
    reactor->StartOverdrive();
    reactor->Tick();
    EXPECT_TRUE(radiation->IsEnabled());
    // Overdrive adds 2 units to the 3. The one system is already full, so both stay free until
    // StopOverdrive removes them.
    EXPECT_EQ(reactor->GetAllPowerUnits().size(), 5u);
    reactor->StopOverdrive();
    reactor->Tick();
    EXPECT_FALSE(radiation->IsEnabled());
    EXPECT_EQ(reactor->GetAllPowerUnits().size(), 3u);
}

}  // namespace
