/*
 * Follows hack codes from a source into the mission's bank, on to the player's saved codes and to
 * the object that takes them, then covers hacking with several codes, automatic unhacking and the
 * choice of wormhole targets. The fixture puts one bank into a fake mission, and MakeSource adds
 * sources whose symbol picker is a constant, so the symbols of a code tell which source generated
 * it. Bank and takers share statuses, so the order of generating, giving and taking decides each
 * result. The wormhole test stands apart, with its own fake mission and fixed jump counts.
 */
#include "game/ship/hacking/HackCodeSource.h"

#include <gtest/gtest.h>

#include "game/ship/comms/CommsStation.h"
#include "game/ship/testing/CommsTestWorld.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hacking/HackableUnstableWormhole.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using Type = HackCodeSource::HackCodeSourceType;
using HackCode = HackLanguage::HackCode;

class HackCodeBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        comms = world.Make<comms_test::FakeComms>("Mission");
        station = world.Make<CommsStation>("Comms");
        bank = world.Make<HackCodeSource>("Bank");
        bank->m_sourceType = Type::BankSource;
        // Make returns with the default Generate type in place, so the bank needs a Regenerate
        // after its type is set.
        bank->Regenerate();
        comms->m_bank = bank;
        // Three symbols here and two below: the constant given to MakeSource must stay under the
        // language's count, because the picker ignores the count it is passed.
        runes.m_spriteNames = {"a", "b", "c"};
        glyphs.m_spriteNames = {"x", "y"};
    }
    HackCodeSource* MakeSource(Type type, const HackLanguage* language, int symbol = 0) {
        HackCodeSource* s = world.Make<HackCodeSource>("Source");
        s->m_sourceType = type;
        s->m_generateLanguage = const_cast<HackLanguage*>(language);
        // The picker must be in place before Regenerate draws from it; symbol 2 at length 4 gives
        // the code 2, 2, 2, 2.
        s->m_randomIndex = [symbol](int) { return symbol; };
        s->Regenerate();
        return s;
    }

    station_test::World world;
    ShipInteriorTestServices services;
    comms_test::FakeComms* comms = nullptr;
    CommsStation* station = nullptr;
    HackCodeSource* bank = nullptr;
    HackLanguage runes, glyphs;
};

TEST_F(HackCodeBankTest, ACodeGeneratedToTheBankGivenByAScanOpensTheObjectThatTakesIt) {
    HackCodeSource* scanned = MakeSource(Type::GenerateToBank, &runes, 1);
    ASSERT_EQ(bank->GetHackCodes().size(), 1u);
    EXPECT_TRUE(bank->HasOutstandingCodes());
    EXPECT_TRUE(bank->GetHackCodes()[0]->m_spawned);

    // Lying in the bank is not enough for the fallback type, which wants a code the player holds;
    // this call puts the code into the station's first slot.
    scanned->SetHackCodeKnownToPlayer();
    ASSERT_NE(station->GetSavedCode(0), nullptr);
    EXPECT_EQ(station->GetSavedCode(1), nullptr);

    // This picker would spell 2s, so a generated code could not pass for the banked one of 1s.
    HackCodeSource* door = MakeSource(Type::GetFromBankFallbackGenerate, &runes, 2);
    ASSERT_EQ(door->GetHackCodes().size(), 1u);
    EXPECT_EQ(door->GetHackCodes()[0], bank->GetHackCodes()[0]);  // one status, shared
    EXPECT_FALSE(door->IsGeneratedCode());
    EXPECT_TRUE(door->IsSavedOrGivenCode());
    EXPECT_FALSE(bank->HasOutstandingCodes());

    EXPECT_TRUE(door->DoMatchSubmitted(*station->GetSavedCode(0)));
    EXPECT_EQ(station->GetSavedCode(0), nullptr);  // the player no longer holds it
    EXPECT_TRUE(door->AreAllSubmitted());
    // The attempt spells the same 1, 1, 1, 1 as the code, so it is refused for being submitted
    // already and not for a mismatch.
    EXPECT_FALSE(door->DoMatchSubmitted(HackCode(4, &runes, [](int) { return 1; })));  // only once
}

TEST_F(HackCodeBankTest, TheFallbackGeneratesWhenThePlayerHoldsNoBankedCode) {
    MakeSource(Type::GenerateToBank, &runes, 1);  // banked but not given
    HackCodeSource* door = MakeSource(Type::GetFromBankFallbackGenerate, &runes, 2);
    EXPECT_TRUE(door->IsGeneratedCode());
    EXPECT_FALSE(door->IsSavedOrGivenCode());
    ASSERT_EQ(door->GetHackCodes().size(), 1u);
    EXPECT_EQ(door->GetHackCodes()[0]->m_code.GetCode(), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_TRUE(bank->HasOutstandingCodes());
}

TEST_F(HackCodeBankTest, GetFromBankTakesAnUnheldCodeOfItsLanguageOrHasNone) {
    MakeSource(Type::GenerateToBank, &glyphs, 1);
    HackCodeSource* none = MakeSource(Type::GetFromBank, &runes);
    EXPECT_TRUE(none->GetHackCodes().empty());
    EXPECT_EQ(none->GetCodeLength(), 4);  // can only be hacked automatically
    // With no codes there is nothing left to submit, so an empty source counts as complete.
    EXPECT_TRUE(none->AreAllSubmitted());

    // Plain GetFromBank takes a code the player was never given, unlike the fallback type, but the
    // language must still match.
    HackCodeSource* taker = MakeSource(Type::GetFromBank, &glyphs);
    ASSERT_EQ(taker->GetHackCodes().size(), 1u);
    EXPECT_TRUE(taker->GetHackCodes()[0]->m_used);
    EXPECT_TRUE(MakeSource(Type::GetFromBank, &glyphs)->GetHackCodes().empty());  // used up
}

TEST_F(HackCodeBankTest, SeveralCodesEachAcceptedAndTheObjectHackedOnlyAtTheLast) {
    // Two codes of three symbols, set first because MakeSource already generates them.
    comms->m_settings = {2, 3};
    HackCodeSource* s = MakeSource(Type::Generate, &runes);
    // The constant picker spells both codes 0, 0, 0; changing the second lets each attempt fit
    // just one of them.
    s->m_hackCodes[1]->m_code.m_code = {1, 1, 1};
    HackableObject* object = s->GetGameObject().AddComponent<HackableObject>();
    object->m_hackSource = s;
    int hacked = 0;
    object->OnObjectHacked.Subscribe([&] { ++hacked; });
    HackCode first(&runes), second(&runes);
    for (int i = 0; i < 3; ++i) {
        first.AddCharacter(0);
        second.AddCharacter(1);
    }
    EXPECT_TRUE(object->SubmitHackCode(second));
    EXPECT_FALSE(object->IsHacked());
    EXPECT_FALSE(object->SubmitHackCode(second));
    EXPECT_TRUE(object->SubmitHackCode(first));
    EXPECT_TRUE(object->IsHacked());
    EXPECT_EQ(hacked, 1);
}

TEST_F(HackCodeBankTest, AutoUnhackCountsFortyFiveSecondsDownAndReArmsWithFreshCodes) {
    HackCodeSource* s = MakeSource(Type::Generate, &runes, 1);
    HackableObject* object = s->GetGameObject().AddComponent<HackableObject>();
    object->m_hackSource = s;
    object->m_autoUnhack = true;
    object->m_showHackLengthCountdown = true;
    object->m_hackLengthCountdownNamedText = "hack_countdown";
    int unhacked = 0;
    object->OnObjectUnhacked.Subscribe([&] { ++unhacked; });
    object->AutoHack();
    // Swapped after the hack, so the 2s checked at the end can only come from codes drawn when the
    // object re-armed.
    s->m_randomIndex = [](int) { return 2; };
    object->Tick(0.0f);
    EXPECT_TRUE(world.crew->m_alerts.count(&object->GetHackedAlert()));
    EXPECT_FLOAT_EQ(object->GetHackedAlert().m_timeRemaining, 45.0f);
    EXPECT_FLOAT_EQ(object->GetHackedAlert().m_progress, 1.0f);
    // 360 steps of 0.125 s make 45 s, yet the alert still shows 0.125 and the object stays hacked;
    // the 361st step ends it. Eighths are exact in binary floating point, so the boundary does not
    // drift.
    for (int i = 0; i < 360; ++i) object->Tick(0.125f);
    EXPECT_TRUE(object->IsHacked());
    EXPECT_FLOAT_EQ(object->GetHackedAlert().m_timeRemaining, 0.125f);
    object->Tick(0.125f);
    EXPECT_FLOAT_EQ(object->GetHackedAlert().m_timeRemaining, 0.0f);
    EXPECT_FALSE(object->IsHacked());
    EXPECT_EQ(unhacked, 1);
    EXPECT_FALSE(world.crew->m_alerts.count(&object->GetHackedAlert()));
    EXPECT_EQ(s->GetHackCodes()[0]->m_code.GetCode(), (std::vector<int>{2, 2, 2, 2}));
}

// Areas with their safest-route jump counts to the start area.
class WormholeComms : public comms_test::FakeComms {
public:
    std::vector<CommsArea> GetMissionAreas() const override { return m_areas; }
    CommsArea GetStartArea() const override { return m_start; }
    CommsArea GetUnknownArea() const override { return m_unknown; }
    // The lookup throws for an area without a jump count, so asking for the route from the unknown
    // area would fail the test.
    int GetSafestRouteJumps(CommsArea from, CommsArea) const override { return m_jumps.at(from); }
    std::vector<CommsArea> m_areas;
    std::map<CommsArea, int> m_jumps;
    CommsArea m_start = nullptr;
    CommsArea m_unknown = nullptr;
};

TEST(HackableUnstableWormholeTest, CandidatesLieMoreThanTwoJumpsNearerTheStart) {
    int a[6] = {};
    WormholeComms comms;
    comms.m_start = &a[0];
    comms.m_unknown = &a[5];
    comms.m_areas = {&a[0], &a[1], &a[2], &a[3], &a[4]};
    comms.m_jumps = {{&a[0], 0}, {&a[1], 1}, {&a[2], 2}, {&a[3], 3}, {&a[4], 4}};
    const auto first = [](int) { return 0; };

    comms.m_here = &a[4];
    // From 4 jumps out a candidate needs fewer than 2: a[1] has 1, a[2] has exactly 2 and drops
    // out, and the start area is excluded despite its 0.
    EXPECT_EQ(HackableUnstableWormhole::GetCandidates(comms), (std::vector<CommsArea>{&a[1]}));
    auto t = HackableUnstableWormhole::PickTargets(comms, false, false, first);
    EXPECT_EQ(t.m_final, &a[1]);
    EXPECT_EQ(t.m_first, &a[1]);
    EXPECT_EQ(HackableUnstableWormhole::PickTargets(comms, true, false, first).m_final, &a[0]);
    // The second flag changes only the first target, to the unknown area; the final one is still
    // the candidate.
    t = HackableUnstableWormhole::PickTargets(comms, false, true, first);
    EXPECT_EQ(t.m_first, &a[5]);
    EXPECT_EQ(t.m_final, &a[1]);

    // Three jumps or fewer: only the start area is nearer by more than two, and it is never a candidate.
    comms.m_here = &a[3];
    EXPECT_TRUE(HackableUnstableWormhole::GetCandidates(comms).empty());
    EXPECT_EQ(HackableUnstableWormhole::PickTargets(comms, false, false, first).m_final, &a[0]);
}

}  // namespace
