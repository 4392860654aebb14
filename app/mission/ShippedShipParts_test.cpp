// The shipped ship's status icons, hull armour and the test mission's hackable objects in the
// running mission: the icons draw their sprites from the interface atlas, a hull section that
// takes damage sheds armour plates that drift away as debris, and the hackable beacon counts down
// until it is hacked, when its warning ring turns to the safe material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/combat/debris/DetachableDestroyableObject.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackableNavigationObject.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hacking/HackableTaggableItem.h"
#include "game/ship/hacking/HackableTimerToSpawns.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/SystemStatusIcon.h"

namespace {

class ShippedShipParts : public HeadlessMissionFixture {
protected:
    ShippedShipParts() : HeadlessMissionFixture("veltranix-ship-parts") {}

    engine::Transform& Root() const { return ship->GetGameObject().GetTransform(); }
    // The sprite is drawn: the atlas holds the name and it has a size.
    static void ExpectDrawn(const engine::Sprite& sprite, const std::string& name) {
        EXPECT_EQ(sprite.GetSpriteName(), name);
        const auto* shown = sprite.GetCurrentSprite();
        ASSERT_NE(shown, nullptr) << name << " is not in the atlas";
        EXPECT_GT(shown->size.x, 0.0f) << name;
    }
};

// Each powered system's icon draws the sprite its state names, and the badge the repair sprite
// once the shields are destroyed; back to OK when repaired.
TEST_F(ShippedShipParts, StatusIconsDrawTheirSpritesFromTheAtlas) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<SystemStatusIcon*> icons;
    Root().Find("StatusVisuals/Icons")->GetGameObject().GetComponentsInChildren(icons, true);
    ASSERT_EQ(icons.size(), 4u);
    for (SystemStatusIcon* icon : icons) {
        ASSERT_NE(icon->m_mainIcon.Get(), nullptr);
        ASSERT_NE(icon->m_alertIconSprite.Get(), nullptr);
        ExpectDrawn(*icon->m_mainIcon, icon->GetMainIconName());
    }
    SystemStatusIcon* shieldIcon = icons[0];
    ShipSystemHealth* shields =
        Root().Find("Systems/ShieldGenerator")->GetGameObject().GetComponent<ShipSystemHealth>();
    ASSERT_NE(shields, nullptr);
    shields->ForceDestroy();
    Seconds(0.2f);
    ExpectDrawn(*shieldIcon->m_mainIcon, shieldIcon->m_alertIconName);
    EXPECT_TRUE(shieldIcon->m_alertIconObject->GetActiveSelf());
    ExpectDrawn(*shieldIcon->m_alertIconSprite, shieldIcon->m_repairAlertIconName);
    shields->Repair();
    Seconds(0.2f);
    ExpectDrawn(*shieldIcon->m_mainIcon, shieldIcon->m_OKIconName);
    EXPECT_TRUE(Errors().empty());
}

// The ship has its four hull sections, each with an armour module of four plates. Half the forward
// section's buffer gone, two plates break off: each rides a debris piece away from the hull and
// the piece is gone with it after its lifetime; the other plates stay in place.
TEST_F(ShippedShipParts, HullPlatesBreakOffAsDriftingDebris) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& sections = ship->GetAllHullSections();
    ASSERT_EQ(sections.size(), 4u);
    for (const auto& s : sections) ASSERT_NE(dynamic_cast<DamageableShipHullSection*>(s.Get()), nullptr);
    auto* forward = dynamic_cast<DamageableShipHullSection*>(sections[0].Get());
    engine::Transform* plates = forward->GetTransform().Find("HullArmourPlating/Plates");
    ASSERT_NE(plates, nullptr);
    ASSERT_EQ(plates->GetChildCount(), 4u);
    std::vector<engine::Handle<engine::GameObject>> plate;
    // The ship flies: a lost plate drifts in space, an attached one stays put in the ship.
    std::vector<engine::Vector3> start, startInShip;
    for (size_t i = 0; i < 4; ++i) {
        plate.emplace_back(&plates->GetChild(i)->GetGameObject());
        start.push_back(plate.back()->GetTransform().GetPosition());
        startInShip.push_back(ship->GetTransform().InverseTransformPoint(start.back()));
    }

    DamageInformation hit;
    hit.m_damageType = DamageType::InitialDoSplash;
    hit.m_maxDamage = 1.0f;
    while (forward->GetHealthNormalisedDamageBuffer() > 0.5f) forward->DoDirectDamage({}, hit);
    Seconds(1.0f);
    int drifting = 0;
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(plate[i]);
        const float moved = engine::Vector3::Distance(plate[i]->GetTransform().GetPosition(), start[i]);
        auto* piece = plate[i]->GetTransform().GetParent()->GetGameObject().GetComponent<DetachableDestroyableObject>();
        if (piece) {
            ++drifting;
            EXPECT_TRUE(plate[i]->IsActiveInHierarchy());
            EXPECT_GT(moved, 3.0f) << "a lost plate drifts away";
            EXPECT_GT(plate[i]->GetTransform().GetPosition().z, start[i].z) << "outwards, off the bow";
        } else {
            const engine::Vector3 inShip =
                ship->GetTransform().InverseTransformPoint(plate[i]->GetTransform().GetPosition());
            EXPECT_LT(engine::Vector3::Distance(inShip, startInShip[i]), 1e-3f) << "an attached plate stays";
        }
    }
    EXPECT_EQ(drifting, 2);
    Seconds(13.0f);
    int gone = 0;
    for (const auto& p : plate) gone += p ? 0 : 1;
    EXPECT_EQ(gone, 2);
    EXPECT_TRUE(Errors().empty());
}

// The beacon raises its countdown alert; hacked through the comms station (the place the
// ship's alignment hands it over), it stops and its warning ring takes the safe material. Its codes
// are written in the shipped symbols, as long as the campaign's difficulty asks; the relay has its
// name.
TEST_F(ShippedShipParts, TheHackableBeaconCountsDownUntilHackedAndTurnsSafe) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* device = runtime.FindObjectOfType<HackableTimerToSpawns>();
    auto* beacon = runtime.FindObjectOfType<HackableNavigationObject>();
    ASSERT_TRUE(device && beacon);
    HackableObject* hackable = beacon->GetHackableObject();
    ASSERT_NE(hackable, nullptr);
    EXPECT_TRUE(device->IsAlertShowing());
    EXPECT_GT(device->m_timer, 250.0f);
    ASSERT_EQ(device->m_renderer.size(), 1u);
    engine::Renderer* ring = device->m_renderer[0].Get();
    ASSERT_NE(ring, nullptr);
    const engine::Material* armed = ring->GetSharedMaterial();
    ASSERT_NE(armed, nullptr);
    ASSERT_NE(device->m_materialToSwitchTo, nullptr);
    EXPECT_NE(armed, device->m_materialToSwitchTo);

    const HackCodeSource* codes = hackable->GetHackCodeSource();
    ASSERT_NE(codes, nullptr);
    ASSERT_NE(codes->GetDisplayableCode(0), nullptr);
    // The campaign's table sizes the codes: a fresh campaign's automatic consoles are starter ones.
    EXPECT_EQ(codes->GetDisplayableCode(0)->GetCode().size(), 2u);
    EXPECT_EQ(hackable->GetHackableName(), "Navigation Beacon");

    CommsStation* comms = CommsServices::Find().GetCommsStation();
    ASSERT_NE(comms, nullptr);
    comms->SetHackable(hackable, false);
    comms->OnAutohackFinish();
    Seconds(0.2f);
    EXPECT_TRUE(hackable->IsHacked());
    EXPECT_FALSE(device->IsAlertShowing());
    EXPECT_EQ(ring->GetSharedMaterial(), device->m_materialToSwitchTo);

    auto* relay = runtime.FindObjectOfType<HackableTaggableItem>();
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(relay->m_hackable.Get(), nullptr);
    EXPECT_EQ(relay->m_hackable->GetHackableName(), "Data Relay");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
