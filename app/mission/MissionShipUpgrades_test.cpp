// The shipped mission ship reads its systems' slots from the campaign's ship record: a ship with
// better items starts the mission with their figures, a new campaign's ship with Mk1's, and the
// hull seen from outside wears the record's livery and takes scorch marks where it is hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/awayteam/AwayTeamRackHandOut.h"
#include "game/campaign/ship/NPCCruiserGraphics.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/frame/content/TexturePool.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/TestFields.h"
#include "engine/render/Texture.h"
#include "game/combat/damage/DamageableMeshSharedMask.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipEngineNacelle.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

namespace {

class MissionShipUpgrades : public HeadlessMissionFixture {
protected:
    MissionShipUpgrades() : HeadlessMissionFixture("veltranix-mission-ship-upgrades") {}

    static const ShipUpgradeEquippableCatalogueItem* Item(const std::string& name) {
        return dynamic_cast<const ShipUpgradeEquippableCatalogueItem*>(ShipUpgradeDataCatalogue::Upgrade(name));
    }

    struct Fitting {
        std::string slot, category, item;
    };
    // The default test mission flown from a fresh campaign whose ship the start-up refits with
    // these items first, stepped until its crew is aboard.
    void PlayFromCampaign(const std::vector<Fitting>& fittings) {
        nlohmann::json slots = nlohmann::json::array();
        for (const Fitting& f : fittings)
            slots.push_back(
                {{"m_slotReferenceName", f.slot}, {"m_category", f.category}, {"m_defaultItemName", f.item}});
        TestFields fields;
        ASSERT_EQ(fields.Apply(overlay, {{"m_shipUpgradeSlots", slots}}), "");
        GameStartup* startup = GameStartup::Instance();
        ASSERT_NE(startup, nullptr);
        startup->SetSkipMission(static_cast<MissionDataBase*>(nullptr), std::nullopt, false, &overlay);
        for (int frame = 0; frame < 30 * 60 && !ship_; ++frame) {
            runtime.Step(kFrame);
            CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
            if (crew && !crew->GetSpawnedCrew().empty())
                ship_ = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        }
        ASSERT_NE(ship_, nullptr);
        const ShipUpgradeData& record = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetShipUpgradeData();
        for (const Fitting& f : fittings) ASSERT_EQ(record.GetUpgradeName(f.slot), f.item);
    }
    void PlayFromCampaign(const std::string& shields, const std::string& reactor) {
        PlayFromCampaign({{"Shields", "ShieldGenerator", shields}, {"Reactor", "Reactor", reactor}});
    }

    // The mission ship's figures against the item's.
    void ExpectFigures(const ShipSystems& ship, const ShipUpgradeEquippableCatalogueItem& shields,
                       const ShipUpgradeEquippableCatalogueItem& reactor) {
        ASSERT_EQ(ship.GetShields().size(), 4u);
        for (const auto& handle : ship.GetShields()) {
            const ShipShieldDamageable* section = handle.Get();
            ASSERT_NE(section, nullptr);
            EXPECT_FLOAT_EQ(section->m_startingHealth, static_cast<float>(shields.GetShieldHealth()));
            const ShipSystemHealth* generator = section->m_usesSystemHealth.Get();
            ASSERT_NE(generator, nullptr);
            EXPECT_FLOAT_EQ(generator->m_maxHealth, static_cast<float>(shields.GetHealth()));
        }
        ShipReactor* power = ship.GetShipReactor();
        ASSERT_NE(power, nullptr);
        EXPECT_EQ(static_cast<int32_t>(power->GetAllPowerUnits().size()), reactor.GetReactorPowerUnits());
        const auto* health = power->GetGameObject().GetComponent<ShipSystemHealthReactor>();
        ASSERT_NE(health, nullptr);
        EXPECT_FLOAT_EQ(health->GetTotalHealth(), static_cast<float>(reactor.GetHealth()));
    }

    ShipUpgradeLayout overlay;  // outlives the start-up that reads it
    ShipSystems* ship_ = nullptr;
};

TEST_F(MissionShipUpgrades, ANewCampaignsShipFliesWithTheMk1ShieldsAndReactor) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipUpgradeData& record = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetShipUpgradeData();
    EXPECT_EQ(record.GetUpgradeName("Shields"), "ShipUpgrade_Shields_Mk1");
    EXPECT_EQ(record.GetUpgradeName("Reactor"), "ShipUpgrade_Reactor_Mk1");
    const auto* shields = Item("ShipUpgrade_Shields_Mk1");
    const auto* reactor = Item("ShipUpgrade_Reactor_Mk1");
    ASSERT_TRUE(shields && reactor);
    ExpectFigures(*ship, *shields, *reactor);
    // The Mk1 items keep every system as reliable as the missions are balanced on: none breaks
    // down by itself.
    std::vector<ShipSystemHealth*> healths;
    runtime.FindObjectsOfType(healths, true);
    int fromItems = 0;
    for (const ShipSystemHealth* health : healths) {
        if (!health->m_upgradeSystem.Get()) continue;
        ++fromItems;
        EXPECT_FLOAT_EQ(health->m_reliabilityFactor, 1.0f) << health->GetGameObject().GetName();
        EXPECT_EQ(health->m_timeUntilUnreliableStart, std::numeric_limits<float>::max());
    }
    EXPECT_EQ(fromItems, 5) << "oxygen, gravity, shields and both engines";
    EXPECT_NE(dynamic_cast<AwayTeamRackHandOut*>(ShipUpgradeRackHandOut::Get()), nullptr)
        << "an away rack's weapons have a team to go to";

    // The hull's plating draws the exterior's shared livery copy, holding the record's livery as
    // the livery booth composes it (the same pooled picture the dock's ship shows).
    std::vector<SetShipLiveryTexture*> liveries;
    runtime.FindObjectsOfType(liveries, true);
    auto exterior = std::find_if(liveries.begin(), liveries.end(), [](SetShipLiveryTexture* livery) {
        return livery->GetGameObject().GetName() == "Exterior";
    });
    ASSERT_NE(exterior, liveries.end());
    SetShipLiveryTexture* livery = *exterior;
    EXPECT_TRUE(livery->IsSet()) << "dressed from the save when the ship started";
    const std::vector<engine::Material*> copies = livery->GetLiveryMaterials();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(copies[0], nullptr);
    auto composed = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(record.GetLiveryOwner());
    ASSERT_NE(composed, nullptr);
    EXPECT_GE(composed->GetUsers(), 1) << "the hull holds it";
    EXPECT_EQ(copies[0]->GetTexture("_Tex0"), composed->GetTexture());
    engine::Transform* hull = livery->GetGameObject().GetTransform().Find("Hull");
    ASSERT_NE(hull, nullptr);
    std::vector<engine::Renderer*> renderers;
    hull->GetGameObject().GetComponentsInChildren(renderers, true);
    const bool platingDrawsCopy = std::any_of(renderers.begin(), renderers.end(), [&](engine::Renderer* r) {
        const auto materials = r->GetSharedMaterials();
        return std::find(materials.begin(), materials.end(), copies[0]) != materials.end();
    });
    EXPECT_TRUE(platingDrawsCopy);

    // The plating's copy reads the hull's scorch mask, and a hit on the forward section's stand-in
    // face scorches the plating where it struck: the nose, at the texture place the plating's
    // top-down projection gives that point (the model is written with x the other way round).
    auto* mask = livery->GetGameObject().GetComponent<DamageableMeshSharedMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(copies[0]->GetTexture("_DamageMask"), mask->GetTexture());
    ASSERT_EQ(mask->m_damageBrushes.size(), 3u) << "splat, streak and shards";
    for (const engine::Texture* brush : mask->m_damageBrushes) {
        ASSERT_NE(brush, nullptr);
        EXPECT_TRUE(brush->HasPixels()) << "its shape is read from the picture";
    }
    auto* forward = dynamic_cast<DamageableShipHullSection*>(ship->GetAllHullSections().front().Get());
    ASSERT_NE(forward, nullptr);
    DamageHitInfo hit;
    hit.m_hasUVs = true;
    hit.m_sourcePosition = hull->TransformPoint({3.0f, 2.0f, 15.0f});
    DamageInformation di;
    di.m_maxDamage = 5.0f;
    di.m_damageType = DamageType::InitialDoSplash;
    forward->DoDirectDamage(hit, di);
    runtime.Step(kFrame);
    const engine::Texture* scorch = mask->GetTexture();
    ASSERT_GT(scorch->GetWidth(), 0);
    const int x = static_cast<int>((11.6f - 3.0f) / 23.2f * static_cast<float>(scorch->GetWidth()));
    const int y = static_cast<int>((17.6f - 15.0f) / 35.2f * static_cast<float>(scorch->GetHeight()));
    // The brush is drawn at random and a thin one may miss the projected texel by one: its close
    // neighbourhood is scorched.
    float nearHit = 0.0f;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) nearHit = std::max(nearHit, mask->GetValue(x + dx, y + dy));
    EXPECT_GT(nearHit, 0.0f) << "scorched at " << x << ", " << y;
    EXPECT_EQ(mask->GetValue(scorch->GetWidth() / 2, scorch->GetHeight() - 1), 0.0f) << "the tail is clean";
}

TEST_F(MissionShipUpgrades, ACampaignShipWithBetterItemsStartsTheMissionWithTheirFigures) {
    const auto* shields = Item("ShipUpgrade_Shields_Mk3");
    const auto* reactor = Item("ShipUpgrade_Reactor_Mk2");
    const auto* standard = Item("ShipUpgrade_Shields_Mk1");
    ASSERT_TRUE(shields && reactor && standard);
    ASSERT_GT(shields->GetShieldHealth(), standard->GetShieldHealth()) << "the test needs a better shield";
    ASSERT_NO_FATAL_FAILURE(PlayFromCampaign("ShipUpgrade_Shields_Mk3", "ShipUpgrade_Reactor_Mk2"));
    ExpectFigures(*ship_, *shields, *reactor);

    // The better generator recharges faster and sooner than the authored policy alone.
    const ShipShieldDamageable* section = ship_->GetShields().front().Get();
    ASSERT_NE(section, nullptr);
    const ShipShieldRechargeSettingBase* policy = section->m_rechargeInfo.Get();
    ASSERT_NE(policy, nullptr);
    EXPECT_FLOAT_EQ(section->GetRechargeDelay(),
                    policy->GetDelayAfterHit() * shields->GetShieldRechargeDelayModifier());
}

// Every other system of the shipped ship reads its slot's item too: the hull sections share the
// hull's health, the oxygen, gravity and engine healths take their items', the medical bay its
// capacity and heal rate, and the flight both engines' figures.
TEST_F(MissionShipUpgrades, TheHullEnginesLifeSupportAndMedicalBayFlyWithTheirFittedItems) {
    const auto* hull = Item("ShipUpgrade_Hull_Mk3");
    const auto* engines = Item("ShipUpgrade_Engines_Mk3");
    const auto* oxygen = Item("ShipUpgrade_Oxygen_Mk2");
    const auto* gravity = Item("ShipUpgrade_Gravity_Mk2");
    const auto* medbay = Item("ShipUpgrade_MedBay_Mk3");
    const auto* standardEngines = Item("ShipUpgrade_Engines_Mk1");
    ASSERT_TRUE(hull && engines && oxygen && gravity && medbay && standardEngines);
    ASSERT_GT(engines->GetMaxSpeed(), standardEngines->GetMaxSpeed()) << "the test needs better engines";
    // Every shipped mark is fully reliable; a worn-out oxygen item (in memory only, put back after
    // the test) shows that the system takes its reliability from the item.
    struct PutBack {
        ShipUpgradeEquippableCatalogueItem* item;
        float reliability;
        ~PutBack() { item->m_reliability = reliability; }
    } putBack{const_cast<ShipUpgradeEquippableCatalogueItem*>(oxygen), oxygen->GetReliability()};
    EXPECT_FLOAT_EQ(oxygen->GetReliability(), 1.0f);
    putBack.item->m_reliability = 0.5f;
    ASSERT_NO_FATAL_FAILURE(PlayFromCampaign({{"Hull", "HullPlating", hull->GetIdentifierName()},
                                              {"Engines", "Engine", engines->GetIdentifierName()},
                                              {"Oxygen", "OxygenGenerator", oxygen->GetIdentifierName()},
                                              {"Gravity", "GravityGenerator", gravity->GetIdentifierName()},
                                              {"MedBay", "MedicalBay", medbay->GetIdentifierName()}}));

    ASSERT_EQ(ship_->GetAllHullSections().size(), 4u);
    for (const auto& handle : ship_->GetAllHullSections()) {
        const auto* section = dynamic_cast<const DamageableShipHullSection*>(handle.Get());
        ASSERT_NE(section, nullptr);
        EXPECT_FLOAT_EQ(section->GetStartingHealth(), section->m_healthShareMultiplier * hull->GetHealth());
    }

    std::vector<ShipSystemHealth*> healths;
    runtime.FindObjectsOfType(healths, true);
    const std::vector<std::pair<std::string, const ShipUpgradeEquippableCatalogueItem*>> expected = {
        {"OxygenSystem", oxygen},
        {"GravityGeneratorHealth", gravity},
        {"LeftEngineHealth", engines},
        {"RightEngineHealth", engines}};
    for (const auto& [name, item] : expected) {
        auto found = std::find_if(healths.begin(), healths.end(),
                                  [&](ShipSystemHealth* h) { return h->GetGameObject().GetName() == name; });
        ASSERT_NE(found, healths.end()) << name;
        EXPECT_FLOAT_EQ((*found)->m_maxHealth, static_cast<float>(item->GetHealth())) << name;
        EXPECT_FLOAT_EQ((*found)->m_reliabilityFactor, item->GetReliability()) << name;
        if (item == oxygen) {
            // Its first breakdown is drawn within one period stretched by 1 / (1 - 0.5), plus the
            // grace before it breaks.
            const float grace = 1.5f * (*found)->m_timeFromUnreliableToBreak;
            EXPECT_GE((*found)->m_timeUntilUnreliableStart, grace);
            EXPECT_LE((*found)->m_timeUntilUnreliableStart, 2.0f * (*found)->m_reliabilityTimeDuration + grace);
        } else {
            EXPECT_EQ((*found)->m_timeUntilUnreliableStart, std::numeric_limits<float>::max()) << name;
        }
    }

    auto* bay = runtime.FindObjectOfType<MedicalBayStation>();
    ASSERT_NE(bay, nullptr);
    EXPECT_FLOAT_EQ(bay->m_capacity, medbay->GetMedBayCapacity());
    EXPECT_FLOAT_EQ(bay->m_healRate, medbay->GetMedBaySpeed());

    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship_->GetMotionController());
    ASSERT_NE(flight, nullptr);
    // Both nacelles listen to the engine slot, so an engine model it spawns would reach them.
    std::vector<ShipEngineNacelle*> nacelles;
    runtime.FindObjectsOfType(nacelles, true);
    ASSERT_EQ(nacelles.size(), 2u);
    for (const ShipEngineNacelle* nacelle : nacelles) {
        const auto* slot = dynamic_cast<const ShipUpgradeSystemReference*>(nacelle->m_systemReference.Get());
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->GetSlotReference(), "Engines");
        EXPECT_EQ(slot->OnUpdateSystem.Count(), 2u) << "both nacelles subscribed";
    }
    ASSERT_EQ(flight->m_engineUpgrades.size(), 2u);
    for (const ShipEngineUpgradeValues& values : flight->m_engineUpgrades) {
        EXPECT_FLOAT_EQ(values.m_engineMaxSpeed, engines->GetMaxSpeed());
        EXPECT_FLOAT_EQ(values.m_rotateAcceleration, engines->GetRotateAcceleration());
        EXPECT_FLOAT_EQ(values.m_evasionRateMax, engines->GetEvasivenessMax());
        EXPECT_FLOAT_EQ(values.m_effectivenessWhenDamagedMultiplier, engines->GetDamagedEffectiveness());
    }
}

// The shipped friendly cruiser is of the player's class in a look of its own: a throw-away record
// in the last colour group under a drawn name, whose livery picture (not the player's) its hull
// draws; the name counts one use in the campaign.
TEST_F(MissionShipUpgrades, AFriendlyCruiserWearsALiveryAndANameOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    SaveData* save = SaveTypeAccess::Instance()->GetCampaignData()->GetData();
    const ShipUpgradeData& player = save->GetShipUpgradeData();
    auto* source = content.Load<engine::Template>("templates/space/ships/FriendlyCruiser.json");
    ASSERT_NE(source, nullptr);
    engine::GameObject* cruiser = content.Instantiate(*source, nullptr, ship->GetGameObject().GetScene());
    ASSERT_NE(cruiser, nullptr);
    cruiser->SetActive(true);
    Seconds(0.2f);
    auto* graphics = cruiser->GetComponent<NPCCruiserGraphics>();
    auto* livery = cruiser->GetComponent<SetShipLiveryTexture>();
    ASSERT_TRUE(graphics && livery);
    const ShipUpgradeData* record = graphics->GetShipUpgradeData();
    ASSERT_NE(record, nullptr);

    const std::string name = record->GetShipName();
    EXPECT_EQ(name.find("npcship_"), std::string::npos) << "a name, not its key: " << name;
    EXPECT_NE(name, player.GetShipName());
    const std::string drawn = name.substr(0, name.find(' '));
    EXPECT_FALSE(drawn.empty());
    const int32_t groups = ShipUpgradeDataCatalogue::Find()->GetColourGroupCount();
    ASSERT_GT(groups, 1);
    EXPECT_EQ(record->GetColourSelection(groups), groups - 1) << "non-player ships wear the last group";
    EXPECT_EQ(save->GetNumberOfTimesInitialShipNameUsed(name), 1) << name;

    auto own = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(record->GetLiveryOwner());
    auto players = OstervaineCommon::TexturePool::Instance()->GetAssociatedTexture(player.GetLiveryOwner());
    ASSERT_TRUE(own && players);
    const std::vector<engine::Material*> copies = livery->GetLiveryMaterials();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(copies[0], nullptr);
    EXPECT_EQ(copies[0]->GetTexture("_Tex0"), own->GetTexture());
    EXPECT_NE(own->GetTexture(), players->GetTexture());
    std::vector<engine::Renderer*> renderers;
    cruiser->GetComponentsInChildren(renderers, true);
    const bool hullDrawsCopy = std::any_of(renderers.begin(), renderers.end(), [&](engine::Renderer* r) {
        const auto materials = r->GetSharedMaterials();
        return std::find(materials.begin(), materials.end(), copies[0]) != materials.end();
    });
    EXPECT_TRUE(hullDrawsCopy);
}

}  // namespace
