// The shipped mission ship's port and starboard guns take their weapons from the pods fitted in
// their upgrade slots: a bought pod's weapon is on the gun at the start and fires, and a dual pod
// swaps between its two weapons, unarmed while it swaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "engine/render/Renderer.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/weapons/WeaponPod.h"
#include "game/combat/weapons/WeaponPodSelection.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/TestFields.h"
#include "game/ship/stations/WeaponStation.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

namespace {

class MissionWeaponPods : public HeadlessMissionFixture {
protected:
    MissionWeaponPods() : HeadlessMissionFixture("veltranix-mission-weapon-pods") {}

    static const ShipUpgradeEquippableCatalogueItem* Item(const std::string& name) {
        return dynamic_cast<const ShipUpgradeEquippableCatalogueItem*>(ShipUpgradeDataCatalogue::Upgrade(name));
    }

    // The default test mission flown from a fresh campaign whose ship has these pods fitted in
    // its port and starboard slots, stepped until its crew is aboard and the pods are on.
    // Without `bothArmed` the starboard pod alone is waited for. A `corruptPortTo` name replaces
    // the port slot's in the new campaign's record before the ship is built, as a damaged save would.
    void PlayWithPods(const std::string& port, const std::string& starboard, bool bothArmed = true,
                      const std::string& corruptPortTo = "") {
        TestFields fields;
        ASSERT_EQ(fields.Apply(overlay, {{"m_shipUpgradeSlots",
                                          {{{"m_slotReferenceName", "Weapon01"},
                                            {"m_category", "WeaponStationPod"},
                                            {"m_defaultItemName", port}},
                                           {{"m_slotReferenceName", "Weapon02"},
                                            {"m_category", "WeaponStationPod"},
                                            {"m_defaultItemName", starboard}}}}}),
                  "");
        GameStartup* startup = GameStartup::Instance();
        ASSERT_NE(startup, nullptr);
        startup->SetSkipMission(static_cast<MissionDataBase*>(nullptr), std::nullopt, false, &overlay);
        bool corrupted = corruptPortTo.empty();
        for (int frame = 0; frame < 30 * 60 && !ship_; ++frame) {
            runtime.Step(kFrame);
            SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
            if (!corrupted && campaign && campaign->GetData() && !runtime.FindObjectOfType<WeaponPodSelection>()) {
                auto& slots =
                    const_cast<ShipUpgradeData::SlotMap&>(campaign->GetData()->GetShipUpgradeData().GetSlots());
                if (slots.count("Weapon01")) {
                    slots["Weapon01"] = corruptPortTo;
                    corrupted = true;
                }
            }
            CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
            if (crew && !crew->GetSpawnedCrew().empty())
                ship_ = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        }
        ASSERT_NE(ship_, nullptr);
        ship = ship_;  // the fixture's flight helpers fly it
        const ShipUpgradeData& record = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetShipUpgradeData();
        ASSERT_TRUE(corrupted) << "the ship was built before the record could be damaged";
        ASSERT_EQ(record.GetUpgradeName("Weapon01"), corruptPortTo.empty() ? port : corruptPortTo);
        ASSERT_EQ(record.GetUpgradeName("Weapon02"), starboard);
        for (int frame = 0; frame < 30 * 10 && !((!bothArmed || Selection("WeaponLeft")) && Selection("WeaponRight"));
             ++frame)
            runtime.Step(kFrame);
        if (bothArmed) {
            ASSERT_NE(Selection("WeaponLeft"), nullptr) << "the port pods never came";
        }
        ASSERT_NE(Selection("WeaponRight"), nullptr) << "the starboard pods never came";
    }

    // The station's selection once its pods are set.
    WeaponPodSelection* Selection(const std::string& station) const {
        std::vector<WeaponPodSelection*> all;
        ship_->GetGameObject().GetComponentsInChildren(all, true);
        for (WeaponPodSelection* selection : all)
            if (selection->GetGameObject().GetName() == station && selection->GetNumWeaponPods() > 0) return selection;
        return nullptr;
    }

    // Shots the turret fires over the time with its trigger held.
    int ShotsOver(ShipTurretWeapon& turret, float seconds) {
        int shots = 0;
        auto id = turret.OnFireWeapon.Subscribe([&] { ++shots; });
        // The unmanned station would let go of the trigger each frame: it stands aside meanwhile.
        WeaponStation* station = turret.GetGameObject().GetComponent<WeaponStation>();
        if (station) station->SetEnabled(false);
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            turret.SetIsFiring(true);
            runtime.Step(kFrame);
        }
        turret.SetIsFiring(false);
        if (station) station->SetEnabled(true);
        turret.OnFireWeapon.Unsubscribe(id);
        return shots;
    }

    // How far the dual pod's barrels stand out of its housing: 0 run out, below 0 drawn in.
    static float BarrelsOut(const WeaponPod& pod) {
        const engine::Transform* barrels = pod.GetTransform().Find("ShipUpgrade_DualPod_Mk1/Trim");
        return barrels ? barrels->GetLocalPosition().z : 100.0f;
    }

    // The material the pod's power lamp shows.
    static const engine::Material* Lamp(const WeaponPod& pod) {
        const engine::Transform* lamp = pod.GetTransform().Find("PowerLight");
        const auto* renderer = lamp ? lamp->GetGameObject().GetComponentInChildren<engine::Renderer>() : nullptr;
        return renderer ? renderer->GetSharedMaterial() : nullptr;
    }

    ShipUpgradeLayout overlay;  // outlives the start-up that reads it
    ShipSystems* ship_ = nullptr;
};

TEST_F(MissionWeaponPods, ABoughtPodsWeaponIsOnItsGunAtTheStartAndFiresFromThePod) {
    const auto* rapid = Item("ShipUpgrade_RapidGun_Mk1");
    const auto* cannon = Item("ShipUpgrade_Cannon_Mk1");
    ASSERT_TRUE(rapid && cannon);
    ASSERT_NO_FATAL_FAILURE(PlayWithPods("ShipUpgrade_RapidGun_Mk1", "ShipUpgrade_Cannon_Mk1"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());

    struct Case {
        const char* station;
        const ShipUpgradeEquippableCatalogueItem* item;
    };
    for (const Case& c : {Case{"WeaponLeft", rapid}, Case{"WeaponRight", cannon}}) {
        SCOPED_TRACE(c.station);
        WeaponPodSelection* selection = Selection(c.station);
        ASSERT_NE(selection, nullptr);
        EXPECT_FALSE(selection->IsComboWeapon());
        const auto* station = selection->GetGameObject().GetComponent<WeaponStation>();
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->GetPodSelection(), selection) << "the station's panel and gunner reach the pod";
        ShipTurretWeapon* turret = selection->m_weaponToControl.Get();
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->GetCurrentWeaponDefinition(), c.item->GetWeaponDefinitions().front());
        // The pod's own barrel, on the gun's mount, is what fires.
        WeaponPod* pod = selection->GetWeaponPod(0);
        ASSERT_NE(pod, nullptr);
        ASSERT_EQ(pod->GetFiringTransforms().size(), 1u);
        ASSERT_EQ(turret->GetWeaponInfo()->GetFiringTransforms().size(), 1u);
        EXPECT_EQ(turret->GetWeaponInfo()->GetFiringTransforms().front().Get(), pod->GetFiringTransforms().front());
        EXPECT_GT(ShotsOver(*turret, 2.0f), 0);
        // One pod: no swap.
        selection->SwitchWeapon();
        EXPECT_TRUE(selection->CanSwitchWeapon());
        EXPECT_EQ(turret->GetCurrentWeaponDefinition(), c.item->GetWeaponDefinitions().front());
    }
}

TEST_F(MissionWeaponPods, ADualPodSwapsItsWeaponsUnarmedMeanwhileAndACutOffSwapLeavesItUsable) {
    const auto* dual = Item("ShipUpgrade_DualPod_Mk1");
    ASSERT_NE(dual, nullptr);
    ASSERT_EQ(dual->GetWeaponDefinitions().size(), 2u);
    const WeaponDefinition* first = dual->GetWeaponDefinitions()[0];
    const WeaponDefinition* second = dual->GetWeaponDefinitions()[1];
    ASSERT_NO_FATAL_FAILURE(PlayWithPods("ShipUpgrade_DualPod_Mk1", "ShipUpgrade_Cannon_Mk1"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    WeaponPodSelection* selection = Selection("WeaponLeft");
    ASSERT_NE(selection, nullptr);
    ASSERT_TRUE(selection->IsComboWeapon());
    ShipTurretWeapon* turret = selection->m_weaponToControl.Get();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(selection->GetWeaponPod(0), nullptr);
    ASSERT_NE(selection->GetWeaponPod(1), nullptr);
    EXPECT_NE(selection->GetWeaponPod(0), selection->GetWeaponPod(1)) << "one pod on each mount";
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), first);
    WeaponPod& pod0 = *selection->GetWeaponPod(0);
    WeaponPod& pod1 = *selection->GetWeaponPod(1);
    engine::Transform& mount0 = *pod0.GetTransform().GetParent();
    const float mount0Rest = mount0.GetLocalPosition().x;
    ASSERT_LT(mount0Rest, 0.0f) << "pod 0 starts on the port mount";
    EXPECT_NEAR(BarrelsOut(pod0), 0.0f, 0.01f) << "the pod in use has its barrels out";
    EXPECT_LT(BarrelsOut(pod1), -1.0f) << "the other pod has them drawn in";
    // The station shows the gun's power on the lamp of the pod in use.
    ShipTurretPowerProviderBase* power = turret->m_powerProvider.Get();
    ASSERT_NE(power, nullptr);
    ASSERT_NE(pod0.m_powerOnMaterial, pod0.m_powerOffMaterial);
    EXPECT_EQ(Lamp(pod0), power->IsPowered() ? pod0.m_powerOnMaterial : pod0.m_powerOffMaterial);

    // Swapping: no weapon and no shots until the three stages (1 s) are over.
    selection->SwitchWeapon();
    EXPECT_FALSE(selection->CanSwitchWeapon());
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), nullptr);
    EXPECT_EQ(ShotsOver(*turret, 0.8f), 0);
    Seconds(0.4f);
    EXPECT_TRUE(selection->CanSwitchWeapon());
    EXPECT_EQ(selection->GetCurrentWeapon(), 1);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), second);
    EXPECT_EQ(turret->GetWeaponInfo()->GetFiringTransforms().front().Get(),
              selection->GetWeaponPod(1)->GetFiringTransforms().front());
    EXPECT_GT(ShotsOver(*turret, 2.0f), 0);
    // Seen: the rack turned the pods round (pod 1 now where pod 0 was), pod 1's barrels out, pod 0's in.
    EXPECT_NEAR(mount0.GetLocalPosition().x, -mount0Rest, 0.01f);
    EXPECT_NEAR(pod1.GetTransform().GetParent()->GetLocalPosition().x, mount0Rest, 0.01f);
    EXPECT_NEAR(BarrelsOut(pod1), 0.0f, 0.01f);
    EXPECT_LT(BarrelsOut(pod0), -1.0f);
    runtime.Step(kFrame);
    EXPECT_EQ(Lamp(pod1), power->IsPowered() ? pod1.m_powerOnMaterial : pod1.m_powerOffMaterial);

    // A second request during a swap waits for it, then swaps back.
    selection->SwitchWeapon();
    Seconds(0.2f);
    selection->SwitchWeapon();
    Seconds(1.2f);
    EXPECT_FALSE(selection->CanSwitchWeapon()) << "the second swap runs after the first";
    EXPECT_EQ(selection->GetCurrentWeapon(), 1);
    Seconds(1.2f);
    EXPECT_TRUE(selection->CanSwitchWeapon());
    EXPECT_EQ(selection->GetCurrentWeapon(), 1);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), second);

    // A swap cut off by the gun's deactivation: re-enabled, pod 0 is armed and swaps run again.
    selection->SwitchWeapon();
    Seconds(0.5f);
    engine::GameObject& station = selection->GetGameObject();
    station.SetActive(false);
    runtime.Step(kFrame);
    station.SetActive(true);
    runtime.Step(kFrame);
    EXPECT_TRUE(selection->CanSwitchWeapon());
    EXPECT_EQ(selection->GetCurrentWeapon(), 0);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), first);
    selection->SwitchWeapon();
    Seconds(1.2f);
    EXPECT_EQ(selection->GetCurrentWeapon(), 1);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), second);
}

// A slot whose recorded item no catalogue knows: the error names the save and the slot, its gun
// stays unarmed (also once its station is switched off and on), the record keeps the name, and the
// other gun is armed as fitted.
TEST_F(MissionWeaponPods, ASlotNamingAnUnknownItemIsReportedItsGunStaysUnarmedAndTheSaveKeepsTheName) {
    ASSERT_NO_FATAL_FAILURE(
        PlayWithPods("ShipUpgrade_RapidGun_Mk1", "ShipUpgrade_Cannon_Mk1", false, "ShipUpgrade_NoSuchPod_Mk9"));
    std::vector<WeaponPodSelection*> all;
    ship_->GetGameObject().GetComponentsInChildren(all, true);
    WeaponPodSelection* port = nullptr;
    for (WeaponPodSelection* selection : all)
        if (selection->GetGameObject().GetName() == "WeaponLeft") port = selection;
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetNumWeaponPods(), 0);
    ShipTurretWeapon* turret = port->m_weaponToControl.Get();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), nullptr);
    engine::GameObject& station = port->GetGameObject();
    station.SetActive(false);
    runtime.Step(kFrame);
    station.SetActive(true);
    runtime.Step(kFrame);
    EXPECT_EQ(turret->GetCurrentWeaponDefinition(), nullptr);
    ASSERT_NE(Selection("WeaponRight"), nullptr);
    EXPECT_EQ(Selection("WeaponRight")->m_weaponToControl->GetCurrentWeaponDefinition(),
              Item("ShipUpgrade_Cannon_Mk1")->GetWeaponDefinitions().front());
    const ShipUpgradeData& record = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetShipUpgradeData();
    EXPECT_EQ(record.GetUpgradeName("Weapon01"), "ShipUpgrade_NoSuchPod_Mk9");
    int reported = 0;
    for (const std::string& error : Errors())
        if (error.find("ShipUpgrade_NoSuchPod_Mk9") != std::string::npos) {
            ++reported;
            EXPECT_NE(error.find("m_shipUpgradeSlots[\"Weapon01\"]"), std::string::npos) << error;
            EXPECT_NE(error.find("Campaign save "), std::string::npos) << error;
        }
    EXPECT_EQ(reported, 1);
}

}  // namespace
