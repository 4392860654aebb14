// The shipped ship's status icons, hull armour and the test mission's hackable objects in the
// running mission: the icons draw their sprites from the interface atlas, a hull section that
// takes damage sheds armour plates that drift away as debris, and the hackable beacon counts down
// until it is hacked, when its warning ring turns to the safe material. Blows to the ship and the
// boarding ship's docking kick reach the controller's motors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/input/ControllerRumbleOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/combat/cloak/DockerKicKEvent.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/combat/debris/DetachableDestroyableObject.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frontend/rumble/RumbleMixer.h"
#include "game/interface/input/ControllerRumble.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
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

// A pad with motors, as the windowed input road installs the active controller's.
class PadMotors : public engine::RumbleMotors {
public:
    PadMotors() { engine::ControllerRumbleOutput::Install(this); }
    ~PadMotors() override { engine::ControllerRumbleOutput::Uninstall(this); }
    bool HasRumble() const override { return true; }
    void Rumble(float low, float high, uint32_t) override { sent.push_back({low, high}); }
    bool Still() const { return sent.empty() || (sent.back().low == 0.0f && sent.back().high == 0.0f); }

    struct Levels {
        float low, high;
    };
    std::vector<Levels> sent;
};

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

namespace {

// On the drift patrol in flight each blow reaches the pad and fades out to a stop: a blown engine
// kicks the hit rumble (the high motor's) and, through its nacelle, the long shock; a hull section
// shedding a plate pushes the ship, kicks the shock rumble and shakes the scene around the plate;
// the boarding ship's docking kick pushes and shakes the same way.
TEST_F(ShippedShipParts, BlowsToTheShipAndTheDockingKickReachThePad) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M02", 0));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ControllerRumble* rumble = ControllerRumble::Instance();
    RumbleMixer* mixer = RumbleMixer::Instance();
    ASSERT_NE(rumble, nullptr) << "the mission scene has no controller rumble";
    ASSERT_NE(mixer, nullptr) << "the mission scene has no rumble mixer";
    PadMotors pad;
    Seconds(0.5f);
    ASSERT_TRUE(pad.Still()) << "nothing rumbles before the first blow";
    const auto fadesToAStop = [&](const char* blow) {
        SCOPED_TRACE(blow);
        EXPECT_TRUE(Until([&] { return pad.Still() && mixer->GetRumbleCount() == 0; }, 3.0f));
        pad.sent.clear();
    };

    auto* engineHealth = Root().Find("Systems/LeftEngineHealth")->GetGameObject().GetComponent<ShipSystemHealth>();
    ASSERT_NE(engineHealth, nullptr);
    engineHealth->ForceDestroy();
    EXPECT_EQ(rumble->GetRumbleMixerHit().m_currentTimer, 0.0f);
    EXPECT_EQ(rumble->GetRumbleMixerShockLong().m_currentTimer, 0.0f) << "the nacelle's long shock";
    EXPECT_EQ(mixer->GetRumbleCount(), 1u) << "the blown system shakes the scene";
    runtime.Step(kFrame);
    ASSERT_FALSE(pad.sent.empty());
    EXPECT_GT(pad.sent.back().high, pad.sent.back().low + 0.2f) << "the hit is felt on the high motor";
    EXPECT_GT(pad.sent.back().low, 0.3f);
    fadesToAStop("a blown engine");

    auto* forward = dynamic_cast<DamageableShipHullSection*>(ship->GetAllHullSections()[0].Get());
    ASSERT_NE(forward, nullptr);
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    const engine::Vector3 before = flight->GetVelocity();
    DamageInformation hit;
    hit.m_damageType = DamageType::InitialDoSplash;
    hit.m_maxDamage = 1.0f;
    while (forward->GetHealthNormalisedDamageBuffer() > 0.5f) forward->DoDirectDamage({}, hit);
    runtime.Step(kFrame);
    EXPECT_EQ(mixer->GetRumbleCount(), 2u) << "each lost plate shakes the scene";
    EXPECT_LT(rumble->GetRumbleMixerShock().m_currentTimer, rumble->GetRumbleMixerShock().m_fadeDelay);
    runtime.Step(kFrame);
    EXPECT_GT(engine::Vector3::Distance(flight->GetVelocity(), before), 0.01f) << "the plates push the ship";
    EXPECT_GT(mixer->GetCurrentRumble().Magnitude(), 0.0f);
    ASSERT_FALSE(pad.sent.empty());
    EXPECT_GT(pad.sent.back().low, 0.3f) << "the shock is felt on both motors";
    EXPECT_GT(pad.sent.back().high, 0.3f);
    fadesToAStop("a hull section losing plates");

    AreaData* drift = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
    AreaManager::Instance()->JumpToArea(drift);
    AreaManager::Instance()->SetPlaceInformation(drift);
    runtime.Step(kFrame);
    auto* docker = runtime.FindObjectOfType<DockerKicKEvent>();
    ASSERT_NE(docker, nullptr) << "no boarding ship at the drift";
    pad.sent.clear();
    // The docking clip's event, as it fires once the boarding ship latches on.
    docker->OnAnimationKick();
    EXPECT_EQ(rumble->GetRumbleMixerShock().m_currentTimer, 0.0f);
    EXPECT_EQ(mixer->GetRumbleCount(), 1u);
    runtime.Step(kFrame);
    ASSERT_FALSE(pad.sent.empty());
    EXPECT_GT(pad.sent.back().low, 0.3f);
    EXPECT_GT(pad.sent.back().high, 0.3f);
    fadesToAStop("the docking kick");
}

}  // namespace
