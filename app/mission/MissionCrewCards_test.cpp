// The crew cards, the game speed controls, return to stations and the carried-item orders on the
// shipped mission: cards along the left edge select their member with a tap but not with a drag
// that ends elsewhere; fast forward runs only while the ship is safe; the slow-time settings hold;
// the saved layout brings the crew back; stow, extinguish and heal pick their targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/control/panels/CarryableItemPanel.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/control/panels/ExtinguishFireButton.h"
#include "game/control/panels/HealCrewmemberButton.h"
#include "game/control/panels/StationPanelNone.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/speed/GameSpeedControls.h"
#include "game/control/stations/ReturnToStations.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Shared helpers for the tests below. They find the card of a member, turn scene objects into
// screen points, play scripted touches through the runtime and count posted audio events. Tests
// either tap the screen with Touch, which exercises the whole input path, or call DoOnClick on a
// button, which leaves positions and hit areas out of the test.
class MissionCrewCards : public HeadlessMissionFixture {
protected:
    MissionCrewCards() : HeadlessMissionFixture("veltranix-mission-crew-cards") {}

    ContextControl* Hub() const { return ContextControl::Instance(); }
    // The spawner's own list by reference, not a copy. The first test pins its order: card i
    // belongs to crew member i and carries the number i + 1.
    const std::vector<engine::Handle<CrewMemberDisplayUIPanel>>& Cards() const {
        return Hub()->GetCrewSpawner()->GetSpawnedDisplays();
    }
    // Compares avatar pointers and skips handles that are no longer set. Returns nullptr when no
    // card belongs to the member, so callers should assert the result before using it.
    CrewMemberDisplayUIPanel* CardOf(const CharacterAvatar* member) const {
        for (const auto& card : Cards())
            if (card && card->GetCharacter() == member) return card.Get();
        return nullptr;
    }
    // Projects through the interface camera, because that is the camera the panels are placed for,
    // and drops the depth. The results can go straight into Touch. Screen y grows upwards: cards
    // further down the edge have a smaller y.
    engine::Vector2 ScreenOf(const engine::GameObject& object) const {
        const engine::Vector3 at = Hub()->GetInterfaceCamera()->WorldToScreenPoint(object.GetTransform().GetPosition());
        return {at.x, at.y};
    }
    // Queues one finger going down, moving to the halfway point, moving to the end and lifting,
    // then steps frames until the script has run out. With down at (100, 500) and up at (100, 200)
    // the moves go to (100, 350) and (100, 200). Passing the same point twice gives a plain tap.
    // The waits between the steps give the interface frames in which to see each state, and the
    // last one lets the release take effect before the caller checks anything.
    void Touch(engine::Vector2 down, engine::Vector2 up) {
        script.TouchDown(0, down).Wait(2).TouchMove(0, {(down.x + up.x) / 2, (down.y + up.y) / 2}).Wait(2);
        script.TouchMove(0, up).Wait(2).TouchUp(0).Wait(3);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    // Hands out the campaign's live save data, so a setting changed through this pointer is what
    // the game reads from then on.
    SaveData* Save() const { return SaveTypeAccess::Instance()->GetCampaignData()->GetData(); }
    // Puts the member at an interaction position at once, without a walk. The position is a world
    // position and has to be converted to a navigation mesh point first, as the movement
    // controller works in that space.
    void Warp(CharacterAvatar& member, const InteractionPosition& at) {
        member.GetMovementController()->WarpToPosition(PositionConverter::WorldToNavMeshPoint(at.GetPosition()),
                                                       at.GetTransform(), false);
    }
    std::vector<std::string> Events() const { return audio.GetPostedEventNames(); }
    // Counts exact matches over the whole list of posted events, so the result adds up over a test
    // and is not reset between its steps.
    int Count(const std::string& name) const {
        const auto events = Events();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

// Every crew member has a card along the left edge, numbered as in the save; a tap on a card
// selects its member, a second tap deselects, and the card shows the selection.
TEST_F(MissionCrewCards, CardsAlongTheLeftEdgeSelectTheirMemberOnATap) {
    // A fatal failure inside PlayMission leaves only that function. The macro turns it into a
    // return from the test as well, so nothing below runs on a mission that did not start.
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = Hub()->GetCrewSpawner()->GetSpawnedCrew();
    // The loop below uses one index for both lists, so equal sizes must be settled before it
    // starts.
    ASSERT_EQ(Cards().size(), crew.size());
    // Starts above any real screen position so that the first card passes the comparison; from
    // then on each card has to lie below the one before it.
    float lastY = 1e9f;
    for (size_t i = 0; i < Cards().size(); ++i) {
        CrewMemberDisplayUIPanel* card = Cards()[i].Get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetCharacter(), crew[i].Get());
        EXPECT_EQ(card->GetNumber(), static_cast<int>(i) + 1);
        const engine::Vector2 at = ScreenOf(card->GetGameObject());
        EXPECT_LT(at.x, 250.0f) << "along the left edge";
        EXPECT_LT(at.y, lastY) << "one below the other";
        lastY = at.y;
        ASSERT_NE(card->GetSelectButton(), nullptr);
        EXPECT_TRUE(card->GetSelectButton()->IsInteractionEnabled());
    }
    CrewMemberDisplayUIPanel* card = CardOf(free);
    ASSERT_NE(card, nullptr);
    int deselected = 0;
    // The event is static and the handler captures a local by reference, so the handler must be
    // removed before the test returns. The checks from here to the Unsubscribe are EXPECTs for
    // that reason to hold: an ASSERT that failed in between would return early and leave a handler
    // pointing at a dead counter.
    const engine::SubscriptionId id = ContextControl::OnDeselectActiveCharacter.Subscribe([&] { ++deselected; });
    const engine::Vector2 at = ScreenOf(card->GetGameObject());
    Touch(at, at);
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), free);
    EXPECT_TRUE(card->m_selectedSetActive->IsActive());
    EXPECT_EQ(deselected, 0);
    Touch(at, at);
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), nullptr);
    EXPECT_EQ(deselected, 1);
    EXPECT_FALSE(card->m_selectedSetActive->IsActive());
    // Another card while one is selected: one deselect, then the other member.
    CrewMemberDisplayUIPanel* other = Cards().front().Get() == card ? Cards().back().Get() : Cards().front().Get();
    // At this point nobody is selected and the counter stands at 1. This tap selects `free` and
    // leaves it at 1; the tap on the other card drops `free`, which makes 2, and selects the other
    // member without a second tap.
    Touch(at, at);
    Touch(ScreenOf(other->GetGameObject()), ScreenOf(other->GetGameObject()));
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), other->GetCharacter());
    EXPECT_EQ(deselected, 2);
    ContextControl::OnDeselectActiveCharacter.Unsubscribe(id);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A card shows the icon of its member's station; a member without a station shows the item it
// carries, and nothing once it has put the item down.
TEST_F(MissionCrewCards, ACardShowsItsMembersStationOrTheItemItCarries) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    // Folds the two ways of showing nothing, a hidden icon and an empty icon list, into nullptr.
    // It reads the card afresh on each call, so it has to be called again after a change.
    auto shown = [](const CrewMemberDisplayUIPanel& card) -> const engine::Sprite* {
        if (!card.m_stationIconSetActive->IsActive() || card.m_currentStationIcons.empty()) return nullptr;
        return card.m_currentStationIcons.front().Get();
    };
    int seated = 0;
    for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew()) {
        const Station* station = member->GetInMissionController()->GetCurrentStation();
        // Members without a station are left out here; the second half of the test covers that
        // case with `free`.
        if (!station) continue;
        SCOPED_TRACE(station->GetGameObject().GetName());
        ++seated;
        const engine::Sprite* icon = shown(*CardOf(member.Get()));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(station->GetStationIcon().empty());
        // Names are compared first and the resolved sprite after that, since a sprite can carry
        // the right name while no image of that name was found.
        EXPECT_EQ(icon->GetSpriteName(), station->GetStationIcon());
        EXPECT_NE(icon->GetCurrentSprite(), nullptr) << "the interface sprites hold the station's icon";
    }
    // Without this the loop would pass on a mission where nobody sits at a station.
    EXPECT_GT(seated, 0);

    CrewMemberDisplayUIPanel* card = CardOf(free);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(shown(*card), nullptr) << "no station, nothing carried";
    // Takes the item straight out of the first rack's first slot and hands it to the carrier, so
    // the test depends neither on walking nor on the interaction orders.
    CarryableItem* item = ship->GetAllRacks().front()->GetSlot(0)->m_currentlyStoredItem.Get();
    ASSERT_NE(item, nullptr);
    item->PickUp(*free->GetItemCarrier());
    Seconds(0.2f);
    const engine::Sprite* icon = shown(*card);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(item->GetIcon().empty());
    EXPECT_EQ(icon->GetSpriteName(), item->GetIcon());
    EXPECT_NE(icon->GetCurrentSprite(), nullptr) << "the interface sprites hold the item's icon";
    free->GetInMissionController()->DropItem();
    Seconds(0.2f);
    EXPECT_EQ(shown(*card), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A press on a card that drags away and lifts elsewhere selects nobody.
TEST_F(MissionCrewCards, ADragThatEndsOffTheCardSelectsNobody) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CrewMemberDisplayUIPanel* card = CardOf(free);
    ASSERT_NE(card, nullptr);
    const engine::Vector2 at = ScreenOf(card->GetGameObject());
    // Lifts 300 below the card, with a move at 150 on the way. The second drag leaves sideways by
    // 400, so both directions off the card are covered.
    Touch(at, {at.x, at.y - 300});
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), nullptr);
    Touch(at, {at.x + 400, at.y});
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), nullptr);
    // And the card still takes a plain tap afterwards.
    Touch(at, at);
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), free);
}

// The card's bubble shows the member's line and goes with it; a bubble left showing without a
// line goes after 5 s.
TEST_F(MissionCrewCards, TheSpeechBubbleFollowsTheLineAndALeftoverGoesAfterFiveSeconds) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CrewMemberDisplayUIPanel* card = CardOf(free);
    ASSERT_NE(card, nullptr);
    // The checks use the bubble's own active flag, not whether its parents are active, because it
    // is this flag that the card switches.
    engine::GameObject* bubble = card->m_speechHierarchy.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->GetActiveSelf());
    // The prioritiser may turn a request down, so its answer is asserted; otherwise a refused line
    // would look like a bubble that failed to open.
    ASSERT_TRUE(SpeechPrioritiser::Instance()->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, free));
    Seconds(0.2f);
    EXPECT_TRUE(bubble->GetActiveSelf());
    EXPECT_EQ(card->m_speechTextMesh->GetBasicString(), card->GetShownSpeech()->GetText()->GetString());
    // Lines differ in length, so this waits for the speech to end and gives up after 600 frames.
    // The ASSERT below tells the two ways out of the loop apart.
    for (int frame = 0; frame < 30 * 20 && card->GetShownSpeech(); ++frame) runtime.Step(kFrame);
    ASSERT_FALSE(card->GetShownSpeech());
    EXPECT_FALSE(bubble->GetActiveSelf()) << "gone with its line";

    // Shows the bubble by hand with no line behind it. The two waits bracket the limit: at 4.5 s
    // it must still be there, at 5.5 s it must be gone.
    bubble->SetActive(true);
    Seconds(4.5f);
    EXPECT_TRUE(bubble->GetActiveSelf());
    Seconds(1.0f);
    EXPECT_FALSE(bubble->GetActiveSelf());
}

// The bar's save button stores who sits where; after the seated crew walked off, its load button
// brings each back to the saved station, in passes one second apart.
TEST_F(MissionCrewCards, TheSavedLayoutBringsTheCrewBackInPassesOneSecondApart) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* bar = runtime.FindObjectOfType<StationPanelNone>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->m_saveLayout.Get(), nullptr);
    const auto& crew = Hub()->GetCrewSpawner()->GetSpawnedCrew();
    // Taken before anyone moves. These pairs are what the end of the test compares against, so
    // they must not be rebuilt after the swap.
    std::vector<std::pair<CharacterAvatar*, Station*>> seated;
    for (const auto& member : crew)
        if (Station* s = member->GetInMissionController()->GetCurrentStation()) seated.emplace_back(member.Get(), s);
    // Swapping needs two seated members; with fewer, seated[1] would be out of range.
    ASSERT_GE(seated.size(), 2u);
    bar->m_saveLayout->DoOnClick();
    const auto& primary = ship->GetShipStations()->GetAllPrimaryStations();
    // The save is keyed by the member's place in the spawned crew, and the stored value is an
    // index into the primary stations. A member at primary[3] is stored as 3, one without a
    // station as -1, which is why -1 must be ruled out before indexing.
    for (size_t k = 0; k < crew.size(); ++k) {
        Station* s = crew[k]->GetInMissionController()->GetCurrentStation();
        const int32_t saved = Save()->GetSavedStationFor(static_cast<int32_t>(k));
        if (!s) {
            EXPECT_EQ(saved, -1);
            continue;
        }
        ASSERT_GE(saved, 0);
        EXPECT_EQ(primary[saved].Get(), s);
    }

    // The first two swap places: each is sent to the other's seat by hand.
    CharacterAvatar* a = seated[0].first;
    CharacterAvatar* b = seated[1].first;
    // Empties all the saved seats before the first swap order is given, so neither of the two is
    // sent to a seat the other still holds.
    for (auto [member, seat] : seated) member->GetInMissionController()->LeaveStation(seat, true, false);
    // Pairs a with b's old seat and b with a's. The contract is made by the seat for this member
    // and then given as an order, so both walk there and sit down as they would in play.
    for (auto [member, seat] : {std::pair{a, seated[1].second}, std::pair{b, seated[0].second}})
        member->GetInMissionController()->GiveInteractionOrder(
            seat->CreateContract(member, *seat->GetInteraction(member)));
    // Runs until both sit in the swapped seats, for 900 frames at most.
    for (int frame = 0; frame < 30 * 30 && (a->GetInMissionController()->GetCurrentStation() != seated[1].second ||
                                            b->GetInMissionController()->GetCurrentStation() != seated[0].second);
         ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(a->GetInMissionController()->GetCurrentStation(), seated[1].second);

    auto* routine = Hub()->GetGameObject().GetComponent<ReturnToStations>();
    ASSERT_NE(routine, nullptr);
    // From here each of the two holds the seat the other one has saved, the case a single pass
    // does not settle.
    bar->m_loadLayout->DoOnClick();
    runtime.Step(kFrame);
    EXPECT_TRUE(routine->IsRunning());
    // The first pass is made as soon as the routine starts, so one frame is enough to see it. The
    // count is kept to show that half a second later no further pass has been added.
    const int first = routine->GetPassesMade();
    EXPECT_GE(first, 1);
    Seconds(0.5f);
    EXPECT_EQ(routine->GetPassesMade(), first) << "no pass within the second";
    for (int frame = 0; frame < 30 * 40; ++frame) {
        runtime.Step(kFrame);
        // Stays true only if no member fails the comparison. The loop ends early once everyone is
        // home and the routine has stopped by itself; being home alone is not enough, because
        // IsRunning is checked right after.
        bool home = true;
        for (auto [member, seat] : seated) home = home && member->GetInMissionController()->GetCurrentStation() == seat;
        if (home && !routine->IsRunning()) break;
    }
    for (auto [member, seat] : seated) EXPECT_EQ(member->GetInMissionController()->GetCurrentStation(), seat);
    EXPECT_FALSE(routine->IsRunning());
    EXPECT_GE(routine->GetPassesMade(), 2) << "the swapped seats were taken on a later pass";
    // c_tries is the upper bound on passes, so the routine must finish within it and not merely at
    // some time.
    EXPECT_LE(routine->GetPassesMade(), ReturnToStations::c_tries);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The Stations button opens the return-to-stations bar. Its idle-only button sends an idle crew
// member back to a free station of its role and moves nobody seated, nor the one whose role has no
// station; its full return then puts two who swapped seats back by role. Both are tapped on screen.
TEST_F(MissionCrewCards, ReturningByRoleSeatsTheIdleAndThenTheMisplaced) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* bar = runtime.FindObjectOfType<StationPanelNone>();
    ASSERT_NE(bar, nullptr);
    std::vector<std::pair<CharacterAvatar*, Station*>> seated;
    for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew())
        if (Station* s = member->GetInMissionController()->GetCurrentStation()) seated.emplace_back(member.Get(), s);
    ASSERT_GE(seated.size(), 2u);
    ASSERT_EQ(free->GetInMissionController()->GetCurrentStation(), nullptr);
    // The role decides where a member belongs in this test, unlike the saved layout, which goes by
    // station index.
    const auto roleOf = [](const CharacterAvatar* m) {
        return m->GetCrewMemberData()->GetRolePrimary()->GetRoleType();
    };

    auto [idler, post] = seated[0];
    // Leaving the seat is not enough to count as idle: instructions still queued could keep the
    // member busy. They are cancelled, and IsIdle confirms the state before the button is relied
    // on.
    idler->GetInMissionController()->LeaveStation(post, true, false);
    idler->GetInstructionRunner()->CancelAll();
    Seconds(0.5f);
    ASSERT_TRUE(ReturnToStations::IsIdle(*idler));
    // The handle is tested before it is dereferenced, so a scene without the button ends in the
    // assertion below and not in a crash.
    engine::GameObject* opener =
        Hub()->m_ReturnToStationButton.Get() ? &Hub()->m_ReturnToStationButton->GetGameObject() : nullptr;
    ASSERT_NE(opener, nullptr) << "the scene has a button that opens the bar";
    ASSERT_TRUE(opener->IsActiveInHierarchy());
    ASSERT_FALSE(Hub()->IsStationPanelExpanded());
    Touch(ScreenOf(*opener), ScreenOf(*opener));
    // The tap is judged by the panel's state within one second. The further 0.4 s lets time pass
    // before button positions are read, since the taps that follow aim at those positions.
    ASSERT_TRUE(Until([&] { return Hub()->IsStationPanelExpanded(); }, 1.0f)) << "the bar opens";
    Seconds(0.4f);
    // A tap outside the picture could not reach a button, so both buttons must project inside the
    // camera's pixel area before they are tapped.
    const engine::Rect screen = Hub()->GetInterfaceCamera()->GetPixelRect();
    for (UISelectable* button : {bar->m_returnIdle.Get(), bar->m_returnAll.Get()}) {
        const engine::Vector2 at = ScreenOf(button->GetGameObject());
        EXPECT_TRUE(at.x > 0 && at.x < screen.width && at.y > 0 && at.y < screen.height)
            << "on screen once open: " << at.x << ", " << at.y;
    }
    Touch(ScreenOf(bar->m_returnIdle->GetGameObject()), ScreenOf(bar->m_returnIdle->GetGameObject()));
    for (int frame = 0; frame < 30 * 40 && idler->GetInMissionController()->GetCurrentStation() != post; ++frame)
        runtime.Step(kFrame);
    EXPECT_EQ(idler->GetInMissionController()->GetCurrentStation(), post) << "back at its role's station";
    // Goes over all the seated pairs, not just the idle one: the idle-only return must leave
    // everyone else where they were.
    for (auto [member, seat] : seated) EXPECT_EQ(member->GetInMissionController()->GetCurrentStation(), seat);
    EXPECT_EQ(free->GetInMissionController()->GetCurrentStation(), nullptr) << roleOf(free) << " has no station";

    CharacterAvatar* a = seated[0].first;
    CharacterAvatar* b = seated[1].first;
    // With equal roles, both would already be at a fitting station after the swap and a return by
    // role would have no reason to move them.
    ASSERT_NE(roleOf(a), roleOf(b));
    for (auto [member, seat] : seated) member->GetInMissionController()->LeaveStation(seat, true, false);
    for (auto [member, seat] : {std::pair{a, seated[1].second}, std::pair{b, seated[0].second}})
        member->GetInMissionController()->GiveInteractionOrder(
            seat->CreateContract(member, *seat->GetInteraction(member)));
    for (int frame = 0; frame < 30 * 30 && (a->GetInMissionController()->GetCurrentStation() != seated[1].second ||
                                            b->GetInMissionController()->GetCurrentStation() != seated[0].second);
         ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(b->GetInMissionController()->GetCurrentStation(), seated[0].second);
    ASSERT_TRUE(Hub()->IsStationPanelExpanded()) << "the bar stays open until closed";
    Touch(ScreenOf(bar->m_returnAll->GetGameObject()), ScreenOf(bar->m_returnAll->GetGameObject()));
    // Waits for both to be back in their own seats, for 1200 frames at most. The checks after the
    // loop decide the result, so running out of frames shows up as a failure there.
    for (int frame = 0; frame < 30 * 40; ++frame) {
        runtime.Step(kFrame);
        if (a->GetInMissionController()->GetCurrentStation() == seated[0].second &&
            b->GetInMissionController()->GetCurrentStation() == seated[1].second)
            break;
    }
    EXPECT_EQ(a->GetInMissionController()->GetCurrentStation(), seated[0].second);
    EXPECT_EQ(b->GetInMissionController()->GetCurrentStation(), seated[1].second);
    for (size_t i = 2; i < seated.size(); ++i)
        EXPECT_EQ(seated[i].first->GetInMissionController()->GetCurrentStation(), seated[i].second)
            << "the rightly seated stay";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Fast forward needs the ship in normal flight with nothing dangerous about; a fire ends it in
// the next frame.
TEST_F(MissionCrewCards, FastForwardRunsOnlyWhileTheShipIsSafe) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    GameSpeedControls* speed = GameSpeedControls::Instance();
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(speed->CanFastForward()) << "not while landed";
    // Pressing while it is not allowed must do nothing, and must not be remembered and take effect
    // after take-off.
    speed->FastForwardPressed();
    EXPECT_FALSE(speed->IsFastForwarding());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    Seconds(0.5f);
    ASSERT_TRUE(speed->CanFastForward());
    ASSERT_FALSE(speed->m_fastForwardTouchButton.empty());
    // Goes through the touch button's click handler, so the link from button to controls is tested
    // too. The event count of 1 also shows that the refused press while landed made no sound.
    speed->m_fastForwardTouchButton.front()->DoOnClick();
    EXPECT_TRUE(speed->IsFastForwarding());
    EXPECT_EQ(Count(GameSpeedControls::c_speedUpEvent), 1);
    Seconds(1.0f);
    // Checked after a second and against a lower bound, so the test does not depend on the exact
    // speed or on how quickly it is reached.
    EXPECT_GT(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 2.0f);
    EXPECT_TRUE(speed->m_ffActiveHierarchy->IsActive());

    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    ASSERT_NE(fires, nullptr);
    // Lights exactly one square. SpawnFire reports whether it worked, so if one square refuses,
    // the loop tries the next, and after the first success the flag stops further attempts.
    // Squares that belong to a door are passed over.
    bool lit = false;
    for (const ShipGridSquare& s : fires->m_onBoardGrid->m_grid)
        if (!lit && s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor)
            lit = fires->SpawnFire(s.m_gridX, s.m_gridZ, 0);
    ASSERT_TRUE(lit);
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    // No button was pressed since the fire was lit, so it is the controls themselves that ended
    // fast forward, and they posted the end event once.
    EXPECT_FALSE(speed->IsFastForwarding());
    EXPECT_EQ(Count(GameSpeedControls::c_speedUpEndEvent), 1);
    EXPECT_TRUE(speed->m_ffDisabledHierarchy->IsActive());
    speed->FastForwardPressed();
    EXPECT_FALSE(speed->IsFastForwarding()) << "not while the fire burns";
}

// The campaign's slow-time option: unlimited never drains the bar; none never slows.
TEST_F(MissionCrewCards, TheUnlimitedAndNoSlowTimeSettingsHold) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    GameSpeedControls* speed = GameSpeedControls::Instance();
    ASSERT_NE(speed, nullptr);
    ASSERT_FALSE(speed->m_holdSlowTouchButton.empty());

    // The mode is changed in the save while the mission runs, and the controls have to follow it
    // without a reload.
    Save()->SetSlowTimeMode(SaveData::SlowTimeMode::UnlimitedSlowTime);
    // Half full on purpose: a bar at an end could hide draining or refilling. After 5 s of slow
    // time the value must still be 0.5.
    speed->SetSlowdownBarAmount(0.5f);
    speed->m_holdSlowTouchButton.front()->DoOnClick();
    Seconds(0.2f);
    ASSERT_TRUE(speed->IsSlowed());
    Seconds(5.0f);
    EXPECT_TRUE(speed->IsSlowed());
    EXPECT_FLOAT_EQ(speed->GetSlowdownBarAmount(), 0.5f);
    // The same button toggles: the first click started slow time, this one ends it. It has to be
    // off before the next setting is tried.
    speed->m_holdSlowTouchButton.front()->DoOnClick();
    Seconds(0.2f);
    EXPECT_FALSE(speed->IsSlowed());

    Save()->SetSlowTimeMode(SaveData::SlowTimeMode::NoSlowTime);
    // Fills the bar so that an empty one cannot be the reason why slow time stays off.
    speed->SetSlowdownBarAmount(1.0f);
    speed->SlowHeld();
    Seconds(0.2f);
    EXPECT_FALSE(speed->IsSlowed());
    // The count covers the whole test: one event from the unlimited run, and none from the attempt
    // in the mode without slow time.
    EXPECT_EQ(Count(GameSpeedControls::c_slowDownEvent), 1) << "only the unlimited run slowed";
}

// Stow goes to the rack with a free slot that is the shortest walk away.
TEST_F(MissionCrewCards, StowPicksTheRackWithTheShortestWalk) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& racks = ship->GetAllRacks();
    // The test speaks of the two racks as front and back, which covers all of them only when there
    // are exactly two.
    ASSERT_EQ(racks.size(), 2u);
    // One item off each rack leaves each a free slot: `free` carries the first, another member
    // takes the second and drops it.
    CharacterAvatar* helper = nullptr;
    for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew())
        if (member.Get() != free && !helper) helper = member.Get();
    ASSERT_NE(helper, nullptr);
    // The helper empties a slot of the back rack and `free` one of the front rack. The helper then
    // drops its item, so that slot stays open, while `free` keeps its own, which is what makes the
    // carried-item panel appear when it is selected.
    for (CharacterAvatar* who : {helper, free}) {
        EquipmentRack* rack = (who == free ? racks.front() : racks.back()).Get();
        CarryableItem* item = rack->GetSlot(0)->m_currentlyStoredItem.Get();
        ASSERT_NE(item, nullptr);
        item->PickUp(*who->GetItemCarrier());
    }
    helper->GetInMissionController()->DropItem();
    Seconds(0.2f);
    Hub()->SelectCrewCharacter(free);
    Seconds(0.2f);
    auto* panels = runtime.FindObjectOfType<StationPanelSwitcher>();
    ASSERT_TRUE(panels->IsStationPanelShowing());
    auto* panel = panels->GetCurrentStationPanel()->GetComponent<CarryableItemPanel>();
    ASSERT_NE(panel, nullptr);
    // Visits both racks in list order and expects the answer to change with the position. The
    // order matters for what follows: the loop leaves `free` standing by the back rack, where the
    // stow is then tried.
    for (const auto& rack : racks) {
        SCOPED_TRACE(rack->GetGameObject().GetName());
        ASSERT_GT(rack->GetFreeSlots(), 0);
        Warp(*free, *rack->GetInteractionStartPosition());
        runtime.Step(kFrame);
        EXPECT_EQ(panel->GetNearestRack(), rack.Get());
    }
    // Standing by the second rack, stowing goes there.
    ASSERT_NE(panel->m_stowButton.Get(), nullptr);
    panel->m_stowButton->DoOnClick();
    // The back rack has had one item taken out, so its free slots drop to 0 once the carried item
    // is put in. Finding 0 there also proves that the item, which came from the front rack, went
    // to the nearer one.
    for (int frame = 0; frame < 30 * 20 && racks.back()->GetFreeSlots() > 0; ++frame) runtime.Step(kFrame);
    EXPECT_EQ(racks.back()->GetFreeSlots(), 0);
    EXPECT_EQ(free->GetInMissionController()->GetCarriedItem(), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Heal crew offers the downed member nearest; once someone is on the way to heal them, nobody
// else is offered the job and the button is disabled.
TEST_F(MissionCrewCards, HealIsDisabledWhileSomeoneIsOnTheWay) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = Hub()->GetCrewSpawner()->GetSpawnedCrew();
    CharacterAvatar* patient = nullptr;
    CharacterAvatar* other = nullptr;
    // Takes the first two crew members other than `free`, in spawn order: one to be hurt, one to
    // be the first healer.
    for (const auto& member : crew) {
        if (member.Get() == free) continue;
        if (!patient)
            patient = member.Get();
        else if (!other)
            other = member.Get();
    }
    ASSERT_NE(patient, nullptr);
    ASSERT_NE(other, nullptr);
    // Healing someone takes a medical kit: both carry one.
    for (CharacterAvatar* who : {free, other}) {
        engine::GameObject* kit = content.Instantiate(*content.Load<engine::Template>("templates/gear/MedicalKit.json"),
                                                      &ship->GetLooseItemsTransform()->GetGameObject());
        kit->SetActive(true);
        kit->GetComponent<CarryableItem>()->PickUp(*who->GetItemCarrier());
    }
    Hub()->SelectCrewCharacter(free);
    Seconds(0.2f);
    auto* panels = runtime.FindObjectOfType<StationPanelSwitcher>();
    ASSERT_TRUE(panels->IsStationPanelShowing());
    auto* button = panels->GetCurrentStationPanel()->GetComponentInChildren<HealCrewmemberButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(HealCrewmemberButton::GetNearestToHeal(*free), nullptr) << "nobody is down";
    EXPECT_FALSE(button->m_button->IsInteractionEnabled());
    // With false the member goes down but stays alive and can be healed; the test of the danger
    // looks passes true to reach the dead state.
    patient->GetHealthState()->InstantIncapacitate(false);
    Seconds(0.2f);
    ASSERT_EQ(HealCrewmemberButton::GetNearestToHeal(*free), patient);
    EXPECT_TRUE(button->m_button->IsInteractionEnabled());
    InteractiveItem* heal = patient->GetHealInteraction();
    ASSERT_NE(heal, nullptr);
    // The option depends on who asks, so it is requested for `other`, who then receives the
    // contract made from it.
    const InteractiveItem::InteractionOption* option = heal->GetInteraction(other);
    ASSERT_NE(option, nullptr);
    other->GetInMissionController()->GiveInteractionOrder(heal->CreateContract(other, *option));
    runtime.Step(kFrame);
    EXPECT_EQ(HealCrewmemberButton::GetNearestToHeal(*free), nullptr) << "someone is on the way";
    EXPECT_FALSE(button->m_button->IsInteractionEnabled());
    // Calls the click handler directly although the button is disabled, so it also has to hold
    // back by itself. The one contract left on the patient is the order given to `other`.
    button->m_button->DoOnClick();
    EXPECT_EQ(heal->GetNumCurrentContracts(), 1) << "the tap gives no second order";
}

// The extinguisher's preview goes to the nearest fire by a straight line: a burning crew member 3
// away beats a grid fire 5 away; burning people alone do not enable the button.
TEST_F(MissionCrewCards, ABurningCrewMemberThreeAwayBeatsAGridFireFiveAway) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    ASSERT_NE(fires, nullptr);
    OnBoardCombatShipTacticalGrid* grid = fires->m_onBoardGrid.Get();
    ASSERT_NE(grid, nullptr);
    // Read once and used for all distances below. `free` gets no order in this test, so the rings
    // around this point stay valid.
    const engine::Vector3 at = free->GetMovementController()->GetShipLocalPosition();
    // Returns the first usable square, in grid order, whose distance lies strictly between the two
    // limits, or nullptr if there is none. Height is set to zero, so the distance is measured flat
    // along the deck. For limits of 2.8 and 3.2, a square at 3.1 fits and one at 3.2 does not.
    const auto squareAt = [&](float from, float to) -> const ShipGridSquare* {
        for (const ShipGridSquare& s : grid->m_grid) {
            engine::Vector3 d = s.m_shipLocalCentrePosition - at;
            d.y = 0;
            if (s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor && d.Magnitude() > from &&
                d.Magnitude() < to)
                return &s;
        }
        return nullptr;
    };
    // A member without a station is preferred, since taking one from a seat changes more of the
    // ship. If all the others are seated, the second loop takes the first of them, who then leaves
    // the seat.
    CharacterAvatar* burner = nullptr;
    for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew())
        if (member.Get() != free && !member->GetInMissionController()->GetCurrentStation() && !burner)
            burner = member.Get();
    if (!burner)
        for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew())
            if (member.Get() != free && !burner) burner = member.Get();
    ASSERT_NE(burner, nullptr);
    if (Station* seat = burner->GetInMissionController()->GetCurrentStation())
        burner->GetInMissionController()->LeaveStation(seat, true, false);
    // Anything still queued could walk the member away from the chosen square after the warp and
    // spoil the distance.
    burner->GetInstructionRunner()->CancelAll();
    const ShipGridSquare* near = squareAt(2.8f, 3.2f);
    ASSERT_NE(near, nullptr);
    burner->GetMovementController()->WarpToPosition(near->m_shipLocalCentrePosition,
                                                    burner->GetTransform().GetRotation());
    CharacterFireController* burning = burner->GetFireController();
    ASSERT_NE(burning, nullptr);
    // Feeds damage and fire time straight to the controller until the member catches fire: at most
    // 20 rounds, which makes 20 damage and 10 s. The ASSERT after the loop reports a member that
    // never caught fire.
    for (int i = 0; i < 20 && !burning->IsOnFire(); ++i) {
        burning->TakeFireDamage(1.0f);
        burning->TickFire(0.5f);
    }
    ASSERT_TRUE(burning->IsOnFire());
    // No grid fire was lit by the test yet, so this shows that burning people are found at all,
    // before two fires compete.
    EXPECT_EQ(ExtinguishFireButton::GetNearestFire(*free), burning);

    engine::GameObject* extinguisher =
        content.Instantiate(*content.Load<engine::Template>("templates/gear/FireExtinguisher.json"),
                            &ship->GetLooseItemsTransform()->GetGameObject());
    extinguisher->SetActive(true);
    extinguisher->GetComponent<CarryableItem>()->PickUp(*free->GetItemCarrier());
    Hub()->SelectCrewCharacter(free);
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    auto* panels = runtime.FindObjectOfType<StationPanelSwitcher>();
    ASSERT_TRUE(panels->IsStationPanelShowing());
    auto* button = panels->GetCurrentStationPanel()->GetComponentInChildren<ExtinguishFireButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->m_button->IsInteractionEnabled()) << "a burning person alone does not enable it";

    // A ring from 4.8 to 5.2 gives the grid fire a clear gap of at least 1.6 to the burning
    // member, so the order of the two does not hang on where in the squares they are.
    const ShipGridSquare* far = squareAt(4.8f, 5.2f);
    ASSERT_NE(far, nullptr);
    ASSERT_TRUE(fires->SpawnFire(far->m_gridX, far->m_gridZ, 0));
    // Frames have run since the member was set alight, so the fire is fed again. The tick of 0 s
    // updates the controller without letting fire time pass, and the ASSERT makes sure both fires
    // burn during the comparison.
    burning->TakeFireDamage(1.0f);
    burning->TickFire(0.0f);
    ASSERT_TRUE(burning->IsOnFire());
    EXPECT_EQ(ExtinguishFireButton::GetNearestFire(*free), burning) << "3 away beats 5 away";
    // With the nearer fire out, the same call must fall back to the grid fire. This proves that
    // the far fire was a candidate before and lost by distance alone.
    burning->DoExtinguishImmediate();
    burning->TickFire(0.0f);
    ASSERT_FALSE(burning->IsOnFire());
    EXPECT_EQ(ExtinguishFireButton::GetNearestFire(*free), fires->GetFireAt(far->m_gridX, far->m_gridZ));
}

// What a card shows for a member in danger, down, dead or speaking is built while the mission
// loads, hidden and not yet started; each shows when its moment comes, the count-down reading the
// seconds left.
TEST_F(MissionCrewCards, TheDangerDownDeadAndSpeechLooksAreBuiltAtLoadAndShowWithTheMember) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_FALSE(Cards().empty());
    // Collects the danger background, the dead display, the down display and the dead portrait. A
    // missing one is kept as nullptr and not skipped, so the caller's check reports it.
    auto hiddenParts = [](CrewMemberDisplayUIPanel& card) {
        std::vector<engine::GameObject*> parts;
        for (const auto* look :
             {&card.m_backgroundInDanger, &card.m_deadDisplaySetActive, &card.m_incapacitatedSetActive})
            parts.push_back(look->Get() ? &look->Get()->GetGameObject() : nullptr);
        parts.push_back(card.m_portraitRendererDead.Get() ? &card.m_portraitRendererDead.Get()->GetGameObject()
                                                          : nullptr);
        return parts;
    };
    for (const auto& handle : Cards()) {
        ASSERT_TRUE(handle);
        // The bubble may have shown already: a member can speak as the mission opens.
        engine::GameObject* bubble = handle->m_speechHierarchy.Get();
        ASSERT_NE(bubble, nullptr);
        // Walks the bubble and everything under it. Only waking is checked, because whether the
        // bubble has started depends on whether someone has spoken yet.
        bubble->ForEachInHierarchy([&](engine::GameObject& object) {
            for (const auto& component : object.GetComponents())
                EXPECT_TRUE(component->HasAwoken()) << object.GetName() << " woken at load";
        });
        for (engine::GameObject* part : hiddenParts(*handle.Get())) {
            ASSERT_NE(part, nullptr);
            EXPECT_FALSE(part->GetActiveSelf()) << part->GetName() << " hidden while nobody is hurt";
            // Children are included, so a part added below one of these looks has to meet the same
            // rule: woken during loading, so showing it later needs no building, and not started
            // while hidden.
            part->ForEachInHierarchy([&](engine::GameObject& object) {
                for (const auto& component : object.GetComponents()) {
                    EXPECT_TRUE(component->HasAwoken()) << object.GetName() << " woken at load";
                    EXPECT_FALSE(component->HasStarted()) << object.GetName() << " started only once shown";
                }
            });
        }
    }

    CrewMemberDisplayUIPanel* card = CardOf(free);
    ASSERT_NE(card, nullptr);
    CharacterHealthState* health = free->GetHealthState();
    ASSERT_NE(health, nullptr);
    health->InstantIncapacitate(false);
    Seconds(1.5f);
    EXPECT_TRUE(card->m_incapacitatedSetActive.Get()->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(card->m_backgroundInDanger.Get()->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(card->m_deadDisplaySetActive.Get()->GetGameObject().GetActiveSelf());
    // The card's field is declared with a more general type, so the cast is needed to reach the
    // text data and the mesh.
    auto* countdown = dynamic_cast<MultiFontTextMesh*>(card->m_incapacitatedCountdownNumberText.Get());
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(countdown->GetData().text);
    const std::string shown = engine::Utf16::ToUtf8(countdown->GetData().text->GetString());
    // An empty text would pass the digit check below, as all_of is true for an empty range, and
    // would make stof throw.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; })) << shown;
    // The text holds whole seconds. With 58.7 s left the floor is 58, and a text of 57, 58 or 59
    // is accepted, as the display and the health state may be updated at different moments.
    EXPECT_NEAR(std::stof(shown), std::floor(health->GetTimeUntilDead()), 1.0f);
    EXPECT_FALSE(countdown->GetVertices().empty()) << "its mesh holds the digits";

    // The member is already down, so this is the step from down to dead: the down display must
    // give way to the dead one.
    health->InstantIncapacitate(true);
    Seconds(0.2f);
    EXPECT_TRUE(card->m_deadDisplaySetActive.Get()->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(card->m_incapacitatedSetActive.Get()->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(card->m_portraitRendererDead.Get()->GetGameObject().GetActiveSelf());
    for (engine::GameObject* part : hiddenParts(*card))
        part->ForEachInHierarchy([&](engine::GameObject& object) {
            // Looks that are hidden again, such as the down display, are passed over. What is left
            // are the parts visible now, whose enabled components must have started by the time
            // they are seen.
            if (!object.IsActiveInHierarchy()) return;
            for (const auto& component : object.GetComponents())
                if (component->IsActiveAndEnabled()) {
                    EXPECT_TRUE(component->HasStarted()) << object.GetName() << " started once shown";
                }
        });
}

}  // namespace
