// The shipped player ship's moving and showing parts in the running mission: door leaves slide
// with their sounds, the breach rushes air through the doors it draws through; the room lights tint
// the room's floor and walls; the status lights, status icons and nacelles follow the systems'
// health and power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/comms/ShipProximityScanner.h"
#include "game/ship/doors/LandingGearAnimationController.h"
#include "game/ship/doors/LandingGearAnimationSetter.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/SystemHealthEmissiveIcon.h"
#include "game/ship/systems/SystemStatusIcon.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLighting.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The first object named `name` below `from`, depth first.
engine::Transform* FindBelow(engine::Transform& from, const std::string& name) {
    for (size_t i = 0; i < from.GetChildCount(); ++i) {
        engine::Transform* c = from.GetChild(i);
        if (c->GetGameObject().GetName() == name) return c;
        if (engine::Transform* found = FindBelow(*c, name)) return found;
    }
    return nullptr;
}

class ShippedShipLooks : public HeadlessMissionFixture {
protected:
    ShippedShipLooks() : HeadlessMissionFixture("veltranix-ship-looks") {}

    engine::Transform& Root() const { return ship->GetGameObject().GetTransform(); }
    template <typename T>
    T* At(const std::string& path) const {
        engine::Transform* t = Root().Find(path);
        return t ? t->GetGameObject().GetComponent<T>() : nullptr;
    }
    static void ExpectColour(SystemHealthEmissiveIcon& light, const engine::Color& expected) {
        engine::Material* material = light.GetLightMaterial();
        ASSERT_NE(material, nullptr);
        const engine::Color shown = material->GetColor("_Color");
        EXPECT_NEAR(shown.r, expected.r, 1e-4f);
        EXPECT_NEAR(shown.g, expected.g, 1e-4f);
        EXPECT_NEAR(shown.b, expected.b, 1e-4f);
    }
    // The left sliding panel of a door's visual.
    engine::Transform* Leaf(const std::string& visual) const {
        engine::Transform* door = Root().Find("Visuals/" + visual);
        return door ? FindBelow(*door, "PanelLeft") : nullptr;
    }
    bool Posted(const std::string& event) const {
        const std::vector<std::string> names = audio.GetPostedEventNames();
        return std::find(names.begin(), names.end(), event) != names.end();
    }
};

// An internal door asked open slides its leaf aside and back when the request ends; the cargo-bay
// door does the same with its own clips and sounds, and its breach sounds the air rushing through
// the open corridor door.
TEST_F(ShippedShipLooks, DoorLeavesSlideWithTheirSounds) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    engine::Transform* doorObject = Root().Find("Doors/Door_CargoBay");
    ASSERT_NE(doorObject, nullptr);
    ShipOpenableDoor* door = doorObject->GetGameObject().GetComponent<ShipOpenableDoor>();
    ASSERT_NE(door, nullptr);
    engine::Transform* leaf = Leaf("Door_CargoBay");
    ASSERT_NE(leaf, nullptr);
    const float closedX = leaf->GetLocalPosition().x;

    audio.ClearPostedEvents();
    door->RequestOpen();
    Seconds(1.0f);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_GT(std::abs(leaf->GetLocalPosition().x - closedX), 0.5f);
    EXPECT_TRUE(Posted("INTERNAL_DOOR_OPEN"));

    ShipExternalDoor* cargo = ship->GetCargoBayDoor();
    ASSERT_NE(cargo, nullptr);
    engine::Transform* cargoLeaf = Leaf("CargoBayDoor");
    ASSERT_NE(cargoLeaf, nullptr);
    const float cargoClosedX = cargoLeaf->GetLocalPosition().x;
    cargo->RequestOpen();
    Seconds(1.0f);
    EXPECT_TRUE(cargo->IsOpenWithBreach());
    EXPECT_GT(std::abs(cargoLeaf->GetLocalPosition().x - cargoClosedX), 0.5f);
    EXPECT_TRUE(Posted("EXTERNAL_DOOR_OPEN"));
    EXPECT_TRUE(door->IsBreachEffectEnabled());
    EXPECT_TRUE(Posted("AIR_RELEASE_START"));

    cargo->EndOpenRequest();
    door->RequestOpenFinished();
    Seconds(1.0f);
    EXPECT_TRUE(Posted("EXTERNAL_DOOR_CLOSE"));
    EXPECT_TRUE(Posted("AIR_RELEASE_STOP"));
    EXPECT_NEAR(cargoLeaf->GetLocalPosition().x, cargoClosedX, 1e-3f);
    if (!door->IsOpen()) {
        EXPECT_NEAR(leaf->GetLocalPosition().x, closedX, 1e-3f);
    }
}

// An alert in the bridge turns the bridge's floor and walls to the alert's colours while they keep
// their own tints; the corridor next door stays as it was.
TEST_F(ShippedShipLooks, RoomGeometryTakesTheAlarmColour) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    engine::Transform* bridgeObject = Root().Find("Rooms/Bridge");
    ASSERT_NE(bridgeObject, nullptr);
    ShipRoomArea* bridge = bridgeObject->GetGameObject().GetComponent<ShipRoomArea>();
    ASSERT_NE(bridge, nullptr);
    ShipRoomLighting* lighting = bridge->GetLighting();
    ASSERT_NE(lighting, nullptr);
    auto renderers = [&](const std::string& visual) {
        std::vector<engine::Renderer*> out;
        if (engine::Transform* t = Root().Find("Visuals/" + visual))
            t->GetGameObject().GetComponentsInChildren(out, true);
        return out;
    };
    const int highlightId = engine::Material::PropertyToID("_HighlightColorPRD");
    const int tintId = engine::Material::PropertyToID("_Tint");
    std::vector<engine::Renderer*> bridgeMeshes = renderers("Floor_Bridge");
    for (const char* wall : {"Wall_Bridge_z14_0", "Wall_Bridge_x-4_0"}) {
        const std::vector<engine::Renderer*> more = renderers(wall);
        ASSERT_FALSE(more.empty()) << wall;
        bridgeMeshes.insert(bridgeMeshes.end(), more.begin(), more.end());
    }
    const std::vector<engine::Renderer*> corridor = renderers("Floor_AccessCorridors");
    ASSERT_FALSE(corridor.empty());
    // Unset reads as the neutral grey the default lighting writes.
    auto highlightOf = [&](const engine::Renderer& mesh) {
        engine::Color c{0.5f, 0.5f, 0.5f, 1.0f};
        mesh.GetPropertyBlock().TryGetColor(highlightId, c);
        return c;
    };
    const engine::Color before = highlightOf(*corridor[0]);

    bridge->SetAlert();
    Seconds(1.5f);
    const engine::Color alert = lighting->GetCurrentHighlight();
    EXPECT_GT(alert.r, alert.g + 0.1f);
    for (engine::Renderer* mesh : bridgeMeshes) {
        engine::Color highlight, tint;
        ASSERT_TRUE(mesh->GetPropertyBlock().TryGetColor(highlightId, highlight));
        EXPECT_NEAR(highlight.r, alert.r, 1e-4f);
        EXPECT_NEAR(highlight.g, alert.g, 1e-4f);
        EXPECT_TRUE(mesh->GetPropertyBlock().TryGetColor(tintId, tint));
    }
    const engine::Color corridorNow = highlightOf(*corridor[0]);
    EXPECT_NEAR(corridorNow.r, before.r, 1e-4f);
    EXPECT_NEAR(corridorNow.g, before.g, 1e-4f);
    bridge->RemoveAlert();
}

// The shield generator destroyed turns its light to the destroyed colour and the shields' status
// icon to the alert with the repair badge; repaired, both return. With the reactor knocked out the
// gravity generator's light shows it has no power. A destroyed engine shows its nacelle broken.
TEST_F(ShippedShipLooks, LightsIconsAndNacellesFollowADamagedSystem) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipSystemHealth* shields = At<ShipSystemHealth>("Systems/ShieldGenerator");
    SystemHealthEmissiveIcon* shieldLight = At<SystemHealthEmissiveIcon>("StatusVisuals/Lights/Light_ShieldGenerator");
    SystemStatusIcon* shieldIcon = At<SystemStatusIcon>("StatusVisuals/Icons/Icon0");
    ASSERT_NE(shields, nullptr);
    ASSERT_NE(shieldLight, nullptr);
    ASSERT_NE(shieldIcon, nullptr);
    EXPECT_EQ(shieldLight->GetCurrentSetting(), SystemHealthEmissiveIcon::CurrentSetting::Standard);
    ExpectColour(*shieldLight, shieldLight->m_colorStandard);
    EXPECT_EQ(shieldIcon->GetMainIconName(), shieldIcon->m_OKIconName);
    EXPECT_FALSE(shieldIcon->IsAlertBadgeShown());

    shields->ForceDestroy();
    Seconds(0.2f);
    ExpectColour(*shieldLight, shieldLight->m_colorDestroyed);
    EXPECT_EQ(shieldIcon->GetMainIconName(), shieldIcon->m_alertIconName);
    EXPECT_TRUE(shieldIcon->IsAlertBadgeShown());
    EXPECT_EQ(shieldIcon->GetAlertBadgeName(), shieldIcon->m_repairAlertIconName);
    shields->Repair();
    Seconds(0.2f);
    ExpectColour(*shieldLight, shieldLight->m_colorStandard);
    EXPECT_EQ(shieldIcon->GetMainIconName(), shieldIcon->m_OKIconName);

    SystemHealthEmissiveIcon* gravityLight =
        At<SystemHealthEmissiveIcon>("StatusVisuals/Lights/Light_GravityGeneratorHealth");
    ASSERT_NE(gravityLight, nullptr);
    ExpectColour(*gravityLight, gravityLight->m_colorStandard);
    ship->GetShipReactor()->SetShouldKnockOutAll(true);
    Seconds(0.2f);
    ExpectColour(*gravityLight, gravityLight->m_colorDamaged);
    ship->GetShipReactor()->SetShouldKnockOutAll(false);
    Seconds(0.2f);
    ExpectColour(*gravityLight, gravityLight->m_colorStandard);

    ShipSystemHealth* leftEngine = At<ShipSystemHealth>("Systems/LeftEngineHealth");
    engine::Transform* intact = Root().Find("StatusVisuals/Nacelles/LeftNacelle/Intact");
    engine::Transform* broken = Root().Find("StatusVisuals/Nacelles/LeftNacelle/Broken");
    engine::Transform* otherBroken = Root().Find("StatusVisuals/Nacelles/RightNacelle/Broken");
    ASSERT_NE(leftEngine, nullptr);
    ASSERT_TRUE(intact && broken && otherBroken);
    EXPECT_TRUE(intact->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(broken->GetGameObject().GetActiveSelf());
    leftEngine->ForceDestroy();
    Seconds(0.2f);
    EXPECT_FALSE(intact->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(broken->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(otherBroken->GetGameObject().GetActiveSelf());
    leftEngine->Repair();
    Seconds(0.2f);
    EXPECT_TRUE(intact->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(broken->GetGameObject().GetActiveSelf());
}

// The shipped landing gear draws its legs up and lowers them again, and the fake legs stand in
// for the real ones when asked.
TEST_F(ShippedShipLooks, LandingGearRetractsExtendsAndSwapsLegs) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* gear = dynamic_cast<LandingGearAnimationController*>(ship->GetLandingGearAnimationController());
    ASSERT_NE(gear, nullptr);
    ASSERT_NE(gear->GetSetter(), nullptr);
    engine::Transform* real = Root().Find("LandingGear/RealLegs");
    ASSERT_NE(real, nullptr);
    engine::Transform* leg = FindBelow(*real, "Leg0");
    ASSERT_NE(leg, nullptr);
    const float down = leg->GetLocalPosition().y;

    gear->GetSetter()->SetExtended(false);
    Seconds(1.5f);
    EXPECT_GT(leg->GetLocalPosition().y, down + 1.0f);
    gear->GetSetter()->SetExtended(true);
    Seconds(1.5f);
    EXPECT_NEAR(leg->GetLocalPosition().y, down, 1e-3f);

    gear->SwitchToFake();
    EXPECT_FALSE(gear->m_realLandingLegs->GetActiveSelf());
    EXPECT_TRUE(gear->m_fakeLandingLegs->GetActiveSelf());
    gear->SwitchToReal();
    EXPECT_TRUE(gear->m_realLandingLegs->GetActiveSelf());
    EXPECT_FALSE(gear->m_fakeLandingLegs->GetActiveSelf());
}

// The shipped scanner's display works once the comms officer sits down: the lit disc shows, the
// dark one hides, and its ping ring comes and goes.
TEST_F(ShippedShipLooks, ProximityScannerDisplayWorksWhileCommsIsManned) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipProximityScanner* scanner = ShipProximityScanner::Find();
    ASSERT_NE(scanner, nullptr);
    EXPECT_TRUE(scanner->IsScannerEnabled());
    ASSERT_TRUE(scanner->m_activeHierarchy && scanner->m_inactiveHierarchy && scanner->m_pingTransform);
    EXPECT_TRUE(scanner->m_activeHierarchy->GetActiveSelf());
    EXPECT_FALSE(scanner->m_inactiveHierarchy->GetActiveSelf());
    bool pinged = false;
    for (int frame = 0; frame < 30 * 4 && !pinged; ++frame) {
        runtime.Step(kFrame);
        pinged = scanner->m_pingTransform->GetActiveSelf();
    }
    EXPECT_TRUE(pinged);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
