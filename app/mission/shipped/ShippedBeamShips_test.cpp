// The beam ships met with the drift patrol's frigate, as shipped: the lightning fighter's arc opens
// on the player ship and wears its shield down at the gun's rate; the disruptor's beam turns onto
// one of the ship's systems once it holds its station beside the ship, seizes it (its hum pitched by
// the progress), holds it until the system is destroyed, then lets go and its ship runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/audio/AudioLayer.h"
#include "game/combat/damage/BeamDisableableSystem.h"
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/weapons/ShipBeamWithEMP.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/SystemDisableBeam.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/SimpleBeamDisplay.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

class ShippedBeamShips : public HeadlessMissionFixture {
protected:
    ShippedBeamShips() : HeadlessMissionFixture("veltranix-shipped-beam-ships") {}

    // Aboard the drift patrol and one jump out, where the frigate, its escort and the beam ships are.
    void Arrive() {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M02"));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        AreaData* target = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
        AreaManager::Instance()->JumpToArea(target);
        AreaManager::Instance()->SetPlaceInformation(target);
        runtime.Step(kFrame);
    }
    template <class T>
    T* WaitFor(float seconds) {
        T* found = nullptr;
        Until([&] { return (found = runtime.FindObjectOfType<T>()) != nullptr; }, seconds);
        return found;
    }
    // Every gun but `keep` holds its fire (the escort's, and the ship's own so the beam ships live),
    // so what the ship takes is the beam's doing.
    void HoldFireBut(const ShipTurretWeapon* keep) {
        std::vector<ShipTurretWeapon*> guns;
        runtime.FindObjectsOfType(guns);
        for (ShipTurretWeapon* gun : guns)
            if (gun != keep) gun->SetEnabled(false);
    }
};

TEST_F(ShippedBeamShips, TheLightningFightersArcOpensOnTheShipAndWearsItsShieldAtTheGunsRate) {
    ASSERT_NO_FATAL_FAILURE(Arrive());
    ShipTurretWeapon* lightning = nullptr;
    for (int f = 0; f < 30 * 20 && !lightning; ++f) {
        runtime.Step(kFrame);
        std::vector<ShipTurretWeapon*> guns;
        runtime.FindObjectsOfType(guns);
        for (ShipTurretWeapon* gun : guns)
            if (gun->m_weaponDefinition && gun->m_weaponDefinition->GetIdentifierName() == "EnemyLightningGun")
                lightning = gun;
    }
    ASSERT_NE(lightning, nullptr) << "the beam ships' wing came in";
    const WeaponDefinition& wd = *lightning->m_weaponDefinition;
    ASSERT_EQ(wd.GetFireMethod(), WeaponDefinition::WeaponFireMethod::Beam);
    HoldFireBut(lightning);

    // Frame by frame: while an arc's spark sits on one of the ship's shield sections, that
    // section's loss is the arc's damage.
    float contact = 0.0f, loss = 0.0f;
    for (int f = 0; f < 30 * 90 && contact < 1.0f; ++f) {
        std::vector<ShipBeamWithEMP*> beams;
        runtime.FindObjectsOfType(beams);
        ShipShieldDamageable* struck = nullptr;
        for (ShipBeamWithEMP* beam : beams) {
            engine::GameObject* spark = beam->m_impactFXShield.Get();
            if (spark && spark->GetTransform().GetParent() && beam->GetState() == ShipBeam::State::Normal)
                struck = spark->GetTransform().GetParent()->GetGameObject().GetComponent<ShipShieldDamageable>();
        }
        if (struck) {
            const auto& shields = ship->GetShields();
            EXPECT_NE(std::find_if(shields.begin(), shields.end(), [&](const auto& h) { return h.Get() == struck; }),
                      shields.end());
        }
        const float before = struck ? struck->GetHealth() : 0.0f;
        runtime.Step(kFrame);
        if (struck && struck->GetHealth() < before) {
            contact += static_cast<float>(kFrame);
            loss += before - struck->GetHealth();
        }
    }
    ASSERT_GE(contact, 1.0f) << "the arc stayed on the ship's shield for a while";
    const float rate = loss / contact;
    const float expected = wd.GetDamage() * wd.GetDamageMultiplierShield();
    EXPECT_NEAR(rate, expected, expected * 0.25f) << "per second, not per hit";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedBeamShips, TheDisruptorSeizesOneOfTheShipsSystemsHoldsItUntilItIsDestroyedThenRuns) {
    ASSERT_NO_FATAL_FAILURE(Arrive());
    SystemDisableBeam* beam = WaitFor<SystemDisableBeam>(20.0f);
    ASSERT_NE(beam, nullptr) << "the beam ships' wing came in";
    HoldFireBut(nullptr);
    auto* display = dynamic_cast<SimpleBeamDisplay*>(beam->m_simpleBeamDisplay.Get());
    ASSERT_NE(display, nullptr);
    auto* playlist = beam->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>();
    ASSERT_NE(playlist, nullptr);
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    ASSERT_NE(audio, nullptr);
    auto* align = beam->GetGameObject().GetComponent<NonPlayerShipInstructionAlignToPlayer>();
    ASSERT_NE(align, nullptr);
    EXPECT_FALSE(beam->IsEnabled()) << "off until the disruptor holds its station";

    std::vector<BeamDisableableSystem*> seizable;
    for (const auto& part : ship->GetAllBeamDisableSystems())
        if (auto* system = dynamic_cast<BeamDisableableSystem*>(part.Get())) seizable.push_back(system);
    ASSERT_EQ(seizable.size(), ship->GetAllBeamDisableSystems().size());
    ASSERT_GE(seizable.size(), 4u) << "the ship's systems with a health of their own";

    BeamDisableableSystem* held = nullptr;
    bool progressFollowed = true, shownWhileHeld = true, onStationWhileHeld = true;
    for (int f = 0; f < 30 * 120 && beam->GetCurrentUses() == 0; ++f) {
        runtime.Step(kFrame);
        auto* now = dynamic_cast<BeamDisableableSystem*>(beam->GetCurrentlyDisabledSystem());
        if (!now) continue;
        held = now;
        // Switched on by its station-keeping, which holds a slot beside the ship meanwhile.
        if (beam->GetCurrentUses() == 0)
            onStationWhileHeld = onStationWhileHeld && beam->IsEnabled() && align->GetCurrentBooking() != nullptr;
        EXPECT_NE(std::find(seizable.begin(), seizable.end(), now), seizable.end());
        EXPECT_TRUE(now->GetIsDisabledByBeam());
        shownWhileHeld = shownWhileHeld && display->IsShown();
        const float progress = audio->GetVoiceParameter("BEAM_PROGRESS", beam->m_voice.Get(), -1.0f);
        if (now->GetCurrentT() < 1.0f && std::abs(progress - now->GetCurrentT()) > 0.1f) progressFollowed = false;
    }
    ASSERT_NE(held, nullptr) << "the beam seized a system";
    ASSERT_EQ(beam->GetCurrentUses(), 1) << "held long enough, the system gave out";
    ASSERT_NE(held->m_health.Get(), nullptr);
    EXPECT_TRUE(held->m_health.Get()->IsDestroyed());
    EXPECT_TRUE(shownWhileHeld);
    EXPECT_TRUE(progressFollowed) << "the hum's \"BEAM_PROGRESS\" follows the seizing";
    EXPECT_TRUE(onStationWhileHeld);
    EXPECT_TRUE(playlist->IsFleeing()) << "one system and it runs";
    EXPECT_FALSE(beam->IsEnabled()) << "running, it leaves its station and its beam goes off";
    EXPECT_EQ(align->GetCurrentBooking(), nullptr) << "and its slot goes back";

    // Its system gone, it lets go.
    runtime.Step(kFrame);
    EXPECT_NE(beam->GetCurrentlyDisabledSystem(), held);
    EXPECT_FALSE(held->GetIsDisabledByBeam());
    EXPECT_FALSE(display->IsShown());
    int starts = 0;
    for (const engine::PostedAudioEvent& e : audio->GetPostedEvents())
        if (e.eventName == beam->m_startEvent) ++starts;
    EXPECT_GE(starts, 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
