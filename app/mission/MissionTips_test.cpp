// Mission tips in the shipped mission: the table is made once the mission has loaded, a tip that
// keeps holding takes its turns in the top bar until its mission budget is spent, the player's
// hint blocking withdraws every tip at once, the skill gates follow the campaign crew's level, the
// show time adds up in the campaign save from one mission's table to the next and ends a tip's
// turns once the campaign's budget is spent, and every tip has its texts in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

// Returns a borrowed pointer into the save, or null when the save access or the campaign data is
// absent. SetUp asserts that it is not null, which is why the tests use the result without
// checking it again.
SaveData* Campaign() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
}

// The campaign's whole crew at the first experience of the zero-based level.
void SetCampaignCrewLevel(int level) {
    // Searches upwards from 0 in steps of 10 for the first step whose level is at least the wanted
    // one, then gives that experience to each member's primary role. The assertion after the loop
    // catches both a level jumped over by a step and a search that ran into the cap.
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    ASSERT_NE(roles, nullptr);
    int xp = 0;
    while (roles->GetLevelZeroBased(xp) < level && xp < 10000000) xp += 10;
    ASSERT_EQ(roles->GetLevelZeroBased(xp), level);
    for (const auto& member : Campaign()->GetAllCrew()) member->GetRolePrimary()->SetXP(xp);
}

// Copies the identifiers in table order, so a list stays usable after CreateHints has made the
// table again.
std::vector<std::string> Identifiers(const TopBarMissionTipsConstant& tips) {
    std::vector<std::string> ids;
    for (const auto& tip : tips.GetAllMissionTips()) ids.push_back(tip->GetIdentifier());
    return ids;
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class MissionTips : public HeadlessMissionFixture {
protected:
    MissionTips() : HeadlessMissionFixture("veltranix-mission-tips") {}

    void SetUp() override {
        // The mission has to be played first, since the instances fetched below are expected only
        // once it has loaded. The wrapper ends SetUp if PlayMission fails fatally.
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        tips = TopBarMissionTipsConstant::Instance();
        ASSERT_NE(tips, nullptr);
        queue = TopBarInfoQueue::Instance();
        ASSERT_NE(queue, nullptr);
        ASSERT_NE(Campaign(), nullptr);
    }

    // The left engine down: the engine tip holds from now on, landed or flying.
    TopBarMissionTip* BreakAnEngine() {
        // The returned tip belongs to the present table, so a test that calls CreateHints must do
        // so before this or look the tip up again. A function that returns a value cannot use
        // ASSERT, so callers assert the pointer themselves.
        ship->GetLeftEngine()->ForceDestroy();
        TopBarMissionTip* tip = tips->FindTip("topbarhint_engine_destroyed");
        EXPECT_NE(tip, nullptr);
        return tip;
    }

    TopBarMissionTipsConstant* tips = nullptr;
    TopBarInfoQueue* queue = nullptr;
};

TEST_F(MissionTips, TheTableIsMadeOnceTheMissionHasLoadedWithNumberedPointersExpanded) {
    const std::vector<std::string> ids = Identifiers(*tips);
    // Also guards front() and back() below, which need a list that is not empty.
    ASSERT_GE(ids.size(), 33u);
    EXPECT_EQ(ids.front(), "topbarhint_fires_not_extinguished");
    EXPECT_EQ(ids.back(), "awayteam_topbar_hacknearby");

    struct Numbered {
        const char* tip;
        const char* stem;
    };
    for (const Numbered& row :
         {Numbered{"topbarhint_fires_not_extinguished", "EXTINGUISHER"},
          Numbered{"topbarhint_crew_incapacitated", "MEDICALKIT"}, Numbered{"topbarhint_boarded", "PHASERIFLE"}}) {
        SCOPED_TRACE(row.tip);
        const TopBarMissionTip* tip = tips->FindTip(row.tip);
        ASSERT_NE(tip, nullptr);
        const auto& hints = tip->GetRequest()->GetPointerHints();
        // The size is asserted before indexing. For the first row, entries 0 to 13 must read
        // EXTINGUISHER0 to EXTINGUISHER13, and entry 14 is the one without a name.
        ASSERT_EQ(hints.size(), 15u) << "fourteen numbered names and the tip's own object hint";
        for (int i = 0; i < 14; ++i) EXPECT_EQ(hints[i].m_pointerHintName, row.stem + std::to_string(i));
        EXPECT_TRUE(hints[14].m_pointerHintName.empty());
    }
    const TopBarMissionTip* multiSelect = tips->FindTip("briefing_awayteam_mission_multiselect_touch");
    ASSERT_NE(multiSelect, nullptr);
    const auto& hints = multiSelect->GetRequest()->GetPointerHints();
    ASSERT_EQ(hints.size(), 5u);
    EXPECT_EQ(hints[0].m_pointerHintName, "CrewMember_ALL");
    EXPECT_EQ(hints[0].m_arrowStyle, TopBarPointerHint::ArrowStyle::Left);

    const TopBarMissionTip* permanent = tips->FindTip("awayteam_topbar_hint_send");
    ASSERT_NE(permanent, nullptr);
    EXPECT_TRUE(permanent->DoesNotTimeOut());
    EXPECT_EQ(permanent->GetRequest()->m_preShowTime, 2.0f);
    EXPECT_EQ(permanent->GetRequest()->m_expiryTime, 0.0f);
    // The waits in the other tests rest on these timings: 5 s before a tip shows, 10 s on the bar,
    // then 10 s before it may show again.
    const TopBarRequest& ordinary = *tips->FindTip("topbarhint_engine_destroyed")->GetRequest();
    EXPECT_EQ(ordinary.GetRequestType(), TopBarRequest::TopBarRequestType::Alert);
    EXPECT_EQ(ordinary.m_preShowTime, 5.0f);
    EXPECT_EQ(ordinary.m_expiryTime, 10.0f);
    EXPECT_EQ(ordinary.m_reshowAllowedTime, 10.0f);
    EXPECT_EQ(ordinary.m_priority, 10);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionTips, ATipThatKeepsHoldingShowsTenSecondsHidesTenAndIsWithdrawnAfterThirtyShown) {
    TopBarMissionTip* tip = BreakAnEngine();
    ASSERT_NE(tip, nullptr);
    // Shown and hidden stretches, in frames, while the tip holds.
    std::vector<std::pair<bool, int>> stretches;
    bool withdrawn = false;
    // The cap is 75 s at 30 frames a second. Three turns need about 5 + 10 + 10 + 10 + 10 + 10 =
    // 55 s, so a tip that is never withdrawn ends the loop and fails the assertion after it.
    for (int frame = 0; frame < 30 * 75 && !withdrawn; ++frame) {
        runtime.Step(kFrame);
        const bool shown = queue->GetCurrentlyShownRequest() == tip->GetRequest().get();
        // Run-length counting: a change of state opens a new stretch and any other frame lengthens
        // the last one. Hidden, hidden, shown becomes {false, 2}, {true, 1}.
        if (stretches.empty() || stretches.back().first != shown)
            stretches.push_back({shown, 1});
        else
            ++stretches.back().second;
        // The tip is also not queued before its first turn, so only a tip that has already been
        // shown counts as withdrawn.
        withdrawn = tip->GetSecondsShownFor() > 0.0f && !tip->IsCurrentlyQueued();
    }
    ASSERT_TRUE(withdrawn);
    EXPECT_NEAR(tip->GetSecondsShownFor(), 30.0f, 0.5f);
    std::vector<float> shownStretches, hiddenStretches;
    // Stretch 0 is skipped because it is the wait before the first showing, not a re-show window.
    // Frames become seconds at 30 a second.
    for (size_t i = 1; i < stretches.size(); ++i)
        (stretches[i].first ? shownStretches : hiddenStretches).push_back(stretches[i].second / 30.0f);
    ASSERT_GE(shownStretches.size(), 3u);
    // Only the first two turns are measured, as the third is the one the spent budget cuts off.
    for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(shownStretches[i], 10.0f, 0.3f) << i;
    ASSERT_GE(hiddenStretches.size(), 2u);
    EXPECT_NEAR(hiddenStretches[0], 10.0f, 0.5f) << "the re-show window";

    // Longer than the 10 s re-show window, so a tip that was merely waiting for its next turn
    // would be back by now.
    Seconds(15.0f);
    EXPECT_FALSE(tip->IsCurrentlyQueued()) << "withdrawn for the rest of the mission";
    EXPECT_NE(queue->GetCurrentlyShownRequest(), tip->GetRequest().get());
}

TEST_F(MissionTips, HintBlockingWithdrawsEveryTipWithinAFrameAndQueuesNone) {
    TopBarMissionTip* tip = BreakAnEngine();
    ASSERT_NE(tip, nullptr);
    // Past the 5 s before showing and well inside the 10 s on the bar, so the tip is on show when
    // hints are blocked.
    Seconds(6.0f);
    ASSERT_EQ(queue->GetCurrentlyShownRequest(), tip->GetRequest().get());
    SystemData* system = SaveTypeAccess::CurrentSystemData();
    ASSERT_NE(system, nullptr);
    system->SetHintsAllowed(false);
    // The first step withdraws the tips from the queue; the bar itself is checked only after a
    // second step.
    runtime.Step(kFrame);
    for (const auto& each : tips->GetAllMissionTips()) EXPECT_FALSE(each->IsCurrentlyQueued()) << each->GetIdentifier();
    runtime.Step(kFrame);
    EXPECT_NE(queue->GetCurrentlyShownRequest(), tip->GetRequest().get()) << "off the bar at the queue's next turn";
    // Outlasts the 10 s re-show window, so it is the block and not that wait which keeps the tip
    // away.
    Seconds(12.0f);
    EXPECT_FALSE(tip->IsCurrentlyQueued()) << "none is queued while blocked";
    EXPECT_EQ(queue->GetCurrentlyShownRequest(), nullptr);

    // The engine is still down, so the tip's condition holds and it queues again without a new
    // trigger.
    system->SetHintsAllowed(true);
    Seconds(0.5f);
    EXPECT_TRUE(tip->IsCurrentlyQueued());

    // Checked with no frame stepped in between, unlike the hint setting above. The 8 s that follow
    // exceed the 5 s before showing, so a tip queued again would have reached the bar.
    tips->SetDisabledForMission(true);
    EXPECT_FALSE(tip->IsCurrentlyQueued()) << "disabling withdraws at once";
    Seconds(8.0f);
    EXPECT_FALSE(tip->IsCurrentlyQueued());
    EXPECT_NE(queue->GetCurrentlyShownRequest(), tip->GetRequest().get());
}

TEST_F(MissionTips, TheHighLevelTipReplacesFocusAndBoostAboveLevelFour) {
    // The gates are read when the table is made, so each change of level needs a CreateHints
    // before the identifiers are read. At level 4 both sides overlap; 5 leaves only the high-level
    // tip and 3 only the other two.
    SetCampaignCrewLevel(4);
    tips->CreateHints();
    std::vector<std::string> ids = Identifiers(*tips);
    EXPECT_TRUE(Has(ids, "topbarhint_generic_highlevel"));
    EXPECT_TRUE(Has(ids, "topbarhint_weapons_focus"));
    EXPECT_TRUE(Has(ids, "topbarhint_engineer_boost"));

    SetCampaignCrewLevel(5);
    tips->CreateHints();
    ids = Identifiers(*tips);
    EXPECT_TRUE(Has(ids, "topbarhint_generic_highlevel"));
    EXPECT_FALSE(Has(ids, "topbarhint_weapons_focus"));
    EXPECT_FALSE(Has(ids, "topbarhint_engineer_boost"));

    // Going back down after level 5 shows that a new table follows the present level and brings
    // back tips the last one left out.
    SetCampaignCrewLevel(3);
    tips->CreateHints();
    ids = Identifiers(*tips);
    EXPECT_FALSE(Has(ids, "topbarhint_generic_highlevel"));
    EXPECT_TRUE(Has(ids, "topbarhint_weapons_focus"));
    EXPECT_TRUE(Has(ids, "topbarhint_engineer_boost"));
}

// The table's object goes with the mission scene; each mission makes its table anew.
TEST_F(MissionTips, ShowTimeAddsUpInTheCampaignSaveFromOneTableToTheNext) {
    const std::string id = "topbarhint_engine_destroyed";
    engine::GameObject& object = tips->GetGameObject();
    ASSERT_NE(BreakAnEngine(), nullptr);
    // Covers the 55 s or so that three turns take, so the mission's whole 30 s budget is spent
    // before the object is switched off.
    Seconds(70.0f);
    EXPECT_NEAR(tips->FindTip(id)->GetSecondsShownFor(), 30.0f, 0.5f);
    // Switching the object off is what writes the show time to the save. The table can still be
    // read afterwards, as the lookup below does.
    object.SetActive(false);
    EXPECT_NEAR(Campaign()->GetTimeHintShownFor(id), 30.0f, 0.5f) << "the mission's show time is stored";
    EXPECT_EQ(Campaign()->GetTimeHintShownFor("topbarhint_oxygen_repair"), 0.0f) << "a tip not shown stores nothing";
    EXPECT_NE(queue->GetCurrentlyShownRequest(), tips->FindTip(id)->GetRequest().get());

    object.SetActive(true);
    // The new table starts its own mission count while the total over all missions carries on from
    // the save. That is why the second run reaches 30 s again and the save then holds 60 s.
    tips->CreateHints();
    EXPECT_NEAR(tips->FindTip(id)->GetSecondsShownForEver(), 30.0f, 0.5f) << "the next table reads it";
    Seconds(70.0f);
    EXPECT_NEAR(tips->FindTip(id)->GetSecondsShownFor(), 30.0f, 0.5f);
    object.SetActive(false);
    EXPECT_NEAR(Campaign()->GetTimeHintShownFor(id), 60.0f, 1.0f) << "added to, not replaced";

    // Brings the stored total to about 150 s, well over ninety. It is added before CreateHints so
    // that the next table starts with the budget already spent.
    Campaign()->AddTimeHintShownFor(id, 90.0f);
    object.SetActive(true);
    tips->CreateHints();
    Seconds(8.0f);
    EXPECT_FALSE(tips->FindTip(id)->IsCurrentlyQueued()) << "ninety seconds over the campaign: never again";
    EXPECT_EQ(tips->FindTip(id)->GetSecondsShownFor(), 0.0f);
}

TEST_F(MissionTips, ATipQueuedWithLittleCampaignTimeLeftIsWithdrawnOnceItIsSpent) {
    const std::string id = "topbarhint_engine_destroyed";
    // Stored before the table is made, and the table is made before the engine breaks, so the tip
    // returned below is one that knows of the 85 s.
    Campaign()->AddTimeHintShownFor(id, 85.0f);
    tips->CreateHints();
    TopBarMissionTip* tip = BreakAnEngine();
    ASSERT_NE(tip, nullptr);
    // 5 s of waiting and about 2 s on the bar leave roughly 3 s of the campaign's budget, so the
    // tip must still be showing.
    Seconds(7.0f);
    ASSERT_TRUE(tip->IsCurrentlyQueued()) << "five seconds of the campaign's ninety are left";
    ASSERT_EQ(queue->GetCurrentlyShownRequest(), tip->GetRequest().get());
    Seconds(30.0f);
    EXPECT_FALSE(tip->IsCurrentlyQueued()) << "withdrawn once the campaign's budget is spent";
    EXPECT_NEAR(tip->GetSecondsShownFor(), 5.0f, 0.3f) << "not the mission's thirty";
    EXPECT_NE(queue->GetCurrentlyShownRequest(), tip->GetRequest().get());
    tips->GetGameObject().SetActive(false);
    // The 85 s put in at the start plus the 5 s shown.
    EXPECT_NEAR(Campaign()->GetTimeHintShownFor(id), 90.0f, 0.3f);
}

// A key without a text in a language puts the missing-text marker in that language's top bar.
TEST_F(MissionTips, EveryTipHasItsTextsInEveryShippedLanguage) {
    // Every row made: level 4 keeps both sides of the level gate, and the defence skills come
    // with a security officer, whom the default crew lacks.
    SetCampaignCrewLevel(4);
    const CrewRoleTypeData* security = CrewRoleCatalogue::Instance()->GetCrewRole("CrewRole_SecurityOfficer");
    ASSERT_NE(security, nullptr);
    auto second = std::make_unique<CrewMemberRoleData>(*security);
    // The second role gets the experience of the member's primary role, and so the level set
    // above. It is set before the move, which leaves the local pointer empty.
    second->SetXP(Campaign()->GetAllCrew().back()->GetRolePrimary()->GetXP());
    Campaign()->GetAllCrew().back()->SetRoleSecondary(std::move(second));
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    ASSERT_NE(catalogue, nullptr);
    std::set<std::string> tokens;
    for (const auto& chunk : catalogue->GetLoadedChunks())
        if (chunk.Get())
            for (const auto& language : chunk->GetAllLanguages()) tokens.insert(language.GetLanguageToken());
    ASSERT_GE(tokens.size(), 2u);
    // Both are copies, since the loop changes what the catalogue reports as current; they are used
    // to put the starting language back at the end.
    const std::optional<std::string> startToken = catalogue->GetCurrentlyLoadedLanguageToken();
    const std::optional<LanguageSelection::SupportedLanguage> startRecord = catalogue->GetCurrentLanguageData();
    for (const std::string& token : tokens) {
        // The language is switched before the table is made anew, so the texts read below belong
        // to this language.
        catalogue->SetLanguage(token, nullptr);
        tips->CreateHints();
        // The exact count shows that no row was left out by a gate, so the texts of the whole
        // table are checked.
        EXPECT_EQ(tips->GetAllMissionTips().size(), 40u);
        for (const auto& tip : tips->GetAllMissionTips()) {
            const TopBarRequest& request = *tip->GetRequest();
            // A tip may lack some of its three text forms. Those are skipped, but at least one
            // must be there, or a tip with none would pass unnoticed.
            int texts = 0;
            for (const ProcessedStringPtr& text :
                 {request.m_namedText, request.m_namedTextPC, request.m_namedTextController}) {
                if (!text) continue;
                ++texts;
                EXPECT_NE(text->GetString(), PreProcessedString::Missing()->GetOriginalText())
                    << tip->GetIdentifier() << " in " << token;
            }
            EXPECT_GT(texts, 0) << tip->GetIdentifier();
        }
    }
    catalogue->SetLanguage(startToken, startRecord ? &*startRecord : nullptr);
}

}  // namespace
