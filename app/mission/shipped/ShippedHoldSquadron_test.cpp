// The hold mission's friendly squadron in the shipped game: its fighters and cruisers are of the
// player's side and keep station beside the ship, the fighters on the sides nobody guns for,
// showing off there; once the area is held, a surviving ship says the battle is over. A squadron
// ship shot down goes: a fighter vanishes, a cruiser leaves its wreck, and losing them earns nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/topbar/FriendlyShipSpeech.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/flight/npc/ChampionPlayTrickAnimation.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/objectives/MissionObjectiveDefendAreaTimer.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/spawners/FriendlyShipSpawner.h"

namespace {

using Smart = NonPlayerShipInstructionAlignToPlayerSmart;
using Escort = NonPlayerShipInstructionAlignToPlayerFriendlyShip;
using Slot = ShipAlignmentSlotBooking::ShipAlignmentHintType;

// Watches a friendly squadron through a hold mission in two separate runs. The first records frame
// by frame which ships held station, which tricks played and what the top bar said, and judges the
// records once the closing line has appeared or time has run out. The second shoots down one
// fighter and one cruiser and looks at what remains. Both sort the spawner's ships by their align
// instruction, which is what tells a fighter from a cruiser here, and both put the ship straight
// into the target area.
class ShippedHoldSquadron : public HeadlessMissionFixture {
protected:
    ShippedHoldSquadron() : HeadlessMissionFixture("veltranix-shipped-hold-squadron") {}
};

TEST_F(ShippedHoldSquadron, TheSquadronKeepsStationBesideTheShipShowsOffAndSaysWhenTheAreaIsHeld) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_Hold"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* hold = runtime.FindObjectOfType<MissionObjectiveDefendAreaTimer>();
    ASSERT_NE(hold, nullptr);
    // The duration is changed before the jump into the area. The watch below runs for up to 1080
    // frames, meant to outlast this shorter hold and leave room for the closing line.
    hold->m_counterDuration = 30.0f;  // a shorter hold: the squadron is on station well before
    AreaData* drift = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
    AreaManager::Instance()->JumpToArea(drift);
    AreaManager::Instance()->SetPlaceInformation(drift);
    // Put straight into the drift, the ship would still circle the home station; it holds still
    // there instead, as on a jump's arrival, so the escorts take their stations beside it.
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    ASSERT_NE(navigation, nullptr);
    navigation->ClearAll();
    Seconds(0.5f);
    const auto* squadron = runtime.FindObjectOfType<FriendlyShipSpawner>();
    ASSERT_NE(squadron, nullptr);
    // A copy of the handles, so the same ships can be asked again after the watch. A ship lost
    // meanwhile shows as an empty handle, which the later loop skips.
    const std::vector<engine::Handle<engine::GameObject>> ships = squadron->GetAllShips();
    ASSERT_GE(ships.size(), 4u);

    std::vector<Smart*> fighters;
    std::vector<Escort*> cruisers;
    for (const auto& handle : ships) {
        engine::GameObject* made = handle.Get();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetComponent<TargetIdentifier>()->m_targetType, TargetIdentifier::TargetType::PlayerTeam)
            << made->GetName() << ": the squadron is of the player's side";
        if (auto* smart = made->GetComponent<Smart>()) fighters.push_back(smart);
        if (auto* escort = made->GetComponent<Escort>()) cruisers.push_back(escort);
    }
    ASSERT_GE(fighters.size(), 3u);
    ASSERT_GE(cruisers.size(), 1u);

    // Watch the hold: who held a station, which tricks played and turned the models, what the bar said.
    std::vector<bool> fighterHeld(fighters.size()), flipped(fighters.size()), rolled(fighters.size());
    std::vector<bool> cruiserHeld(cruisers.size());
    bool modelTurned = false;
    std::u16string battleOver;
    std::u16string caller;
    for (int frame = 0; frame < 30 * 36 && battleOver.empty(); ++frame) {
        runtime.Step(kFrame);
        for (size_t i = 0; i < fighters.size(); ++i) {
            Smart* smart = fighters[i];
            fighterHeld[i] = fighterHeld[i] || smart->m_hadAlign;
            const engine::ClipPlayer* player = smart->GetGameObject().GetComponent<engine::ClipPlayer>();
            // Moves on to the next fighter, not the next frame; the station flag above has already
            // been taken for this one.
            if (!player || !player->IsPlaying()) continue;
            // Clips are compared by identity with the first entry of each trick list, so another
            // clip playing on the same ship counts as neither trick.
            flipped[i] = flipped[i] || player->GetClip() == smart->m_flipTrickAnimation.front();
            rolled[i] = rolled[i] || player->GetClip() == smart->m_longRotateTrickAnimation.front();
            if (const engine::Transform* model = smart->GetGameObject().GetTransform().Find("Model"))
                modelTurned = modelTurned || std::abs(model->GetLocalRotation().w) < 0.9f;
        }
        // Has to come before the top bar is read, since the continue below ends the frame's work
        // whenever no suitable message is showing.
        for (size_t i = 0; i < cruisers.size(); ++i) cruiserHeld[i] = cruiserHeld[i] || cruisers[i]->m_hadAlign;
        const TopBarRequest* shown = TopBarInfoQueue::Instance()->GetCurrentlyShownRequest();
        if (!shown || !shown->m_namedText || !shown->m_titleName) continue;
        const std::u16string text = shown->m_namedText->GetString();
        // Looks for the sentence inside the text, because the speaker's callsign comes before it.
        // Filling battleOver also ends the watch.
        if (text.find(u"That was the last of them.") != std::u16string::npos) {
            battleOver = text;
            caller = shown->m_titleName->GetString();
        }
    }

    for (size_t i = 0; i < fighters.size(); ++i) {
        EXPECT_TRUE(fighterHeld[i]) << "fighter " << i << " held a station beside the ship";
        // A fighter without a booking gets CargoBayDock as a stand-by value. None of the branches
        // below handles it, so such a fighter is held to no trick, though it must still have held
        // a station at some point.
        const Slot kind =
            fighters[i]->GetCurrentBooking() ? fighters[i]->GetCurrentBooking()->m_alignmentType : Slot::CargoBayDock;
        if (kind == Slot::Above) {
            EXPECT_TRUE(flipped[i]) << "fighter " << i << " flips above the ship";
        } else if (kind == Slot::Behind || kind == Slot::InFront) {
            EXPECT_TRUE(rolled[i]) << "fighter " << i << " rolls";
        } else if (kind == Slot::Below || kind == Slot::Left || kind == Slot::Right) {
            // On these three sides neither trick may have played at any time during the watch, as
            // the flags cover all of it and not just the present booking.
            EXPECT_FALSE(flipped[i] || rolled[i]) << "fighter " << i << ": no trick on this side";
        }
    }
    bool anyTrick = false;
    for (size_t i = 0; i < fighters.size(); ++i) anyTrick = anyTrick || flipped[i] || rolled[i];
    // Backs up the checks by side, which would all pass without a trick if no fighter were booked
    // above, behind or in front at the end.
    EXPECT_TRUE(anyTrick) << "three fighters or more: one holds above, ahead or behind";
    EXPECT_TRUE(modelTurned) << "a trick turns the fighter's model";
    for (size_t i = 0; i < cruisers.size(); ++i)
        EXPECT_TRUE(cruiserHeld[i]) << "cruiser " << i << " held its station off the ship";

    EXPECT_EQ(hold->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    ASSERT_FALSE(battleOver.empty()) << "no ship said the battle is over";
    // One ship has to match on both counts: its name is the title shown, and its callsign
    // completes the sentence. A ship with the callsign "Kite" would have to say "Kite here. That
    // was the last of them."
    bool bySquadron = false;
    for (const auto& handle : ships)
        if (engine::GameObject* made = handle.Get())
            if (auto* voice = made->GetComponentInChildren<FriendlyShipSpeech>())
                bySquadron = bySquadron ||
                             (voice->GetName()->GetString() == caller &&
                              battleOver == voice->GetCallsign()->GetString() + u" here. That was the last of them.");
    EXPECT_TRUE(bySquadron) << "a ship of the squadron says it under its callsign";
    // The hold mission is in no campaign yet, and the start-up says so: its only error line.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"[SKIP MISSION] mission not found in campaign - debrief will not function!"});
}

TEST_F(ShippedHoldSquadron, ASquadronShipShotDownGoesAFighterWithoutATraceACruiserLeavingItsWreck) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_Hold"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    AreaData* drift = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
    AreaManager::Instance()->JumpToArea(drift);
    AreaManager::Instance()->SetPlaceInformation(drift);
    Seconds(0.5f);
    const auto* squadron = runtime.FindObjectOfType<FriendlyShipSpawner>();
    ASSERT_NE(squadron, nullptr);
    // Handles, so that each can be seen to turn false once its ship is gone. The loop keeps the
    // last ship found of each kind.
    engine::Handle<engine::GameObject> fighter, cruiser;
    for (const auto& handle : squadron->GetAllShips()) {
        ASSERT_TRUE(handle);
        if (handle->GetComponent<Smart>()) fighter = handle;
        if (handle->GetComponent<Escort>()) cruiser = handle;
    }
    ASSERT_TRUE(fighter);
    ASSERT_TRUE(cruiser);
    // The wreck is a child of the cruiser and has to be found now, as the cruiser cannot be asked
    // once it is gone. It gets its own handle, which must outlive the cruiser's.
    engine::Transform* wreckAt = cruiser->GetTransform().Find("Wreck");
    ASSERT_NE(wreckAt, nullptr);
    const engine::Handle<engine::GameObject> wreck(&wreckAt->GetGameObject());
    EXPECT_FALSE(wreck->GetActiveSelf());
    // Taken before the first shot, so that experience earned from either loss would show in the
    // comparison at the end.
    const int xpBefore = ObjectiveManager::Instance()->GetCurrentXP();

    // Shot down as enemy guns would, in several hits.
    for (const engine::Handle<engine::GameObject>& target : {fighter, cruiser}) {
        auto* hull = target->GetComponent<DamageableFighterShipHull>();
        ASSERT_NE(hull, nullptr) << target->GetName() << " has a hull to lose";
        DamageInformation hit;
        hit.m_maxDamage = 60.0f;
        // At most 100 hits of 60 are dealt, and the assertion after the loop fails if the hull
        // still stands.
        for (int i = 0; i < 100 && !hull->IsDestroyed(); ++i) hull->DoDirectDamage({}, hit);
        ASSERT_TRUE(hull->IsDestroyed());
        // Checked before another frame is stepped, while the ship can still be asked: the AI
        // playlist must learn of the hull's loss at once.
        EXPECT_TRUE(target->GetComponent<NonPlayerShipStandardAIPlaylist>()->IsDestroyed()) << target->GetName();
    }
    // Removal is given two seconds. After that both ship handles must be empty while the wreck's
    // is not.
    Seconds(2.0f);
    EXPECT_FALSE(fighter) << "the fighter is gone";
    EXPECT_FALSE(cruiser) << "the cruiser is gone";
    ASSERT_TRUE(wreck) << "its wreck stays";
    // Being active in the hierarchy asks more than the wreck's own flag, which was off at the
    // start: whatever it now hangs under must be active too.
    EXPECT_TRUE(wreck->IsActiveInHierarchy());
    EXPECT_EQ(ObjectiveManager::Instance()->GetCurrentXP(), xpBefore) << "losing our own earns nothing";
}

}  // namespace
