// Test support: crew members wearing a personal cloak, a personal shield or a plain holster item,
// their records read the way a save holds them.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalCloak.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalShield.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/persistence/JsonSaveReader.h"

namespace crew_test {

// Fixture that builds a three-item gear catalogue and then dresses characters from it. The
// constructor creates the detail assets first, then the catalogue items that refer to them by
// name, then the master list that names the items. Wearer turns an item name into a crew record
// and a character pointing at it, and Seconds moves time on so that durations and recharge delays
// can run out.
class PersonalGearTest : public ::testing::Test {
protected:
    PersonalGearTest() {
        world.runtime.CreateGameObject("Ticks", world.scene)->AddComponent<UpdateList>();
        world.Make<CrewEquipmentHolsterItemPersonalCloak>("CloakDetails",
                                                          {{"m_cloakDuration", 3.0}, {"m_cloakRechargeTime", 5.0}});
        world.Make<CrewEquipmentHolsterItemPersonalShield>("ShieldDetails",
                                                           {{"m_startingHealth", 100.0},
                                                            {"m_rechargeRate", 0.5},
                                                            {"m_rechargeStartDelay", 2.0},
                                                            {"m_rechargeStartFromZeroHealthDelay", 4.0}});
        auto holster = [&](const char* name, const char* details) {
            nlohmann::json fields = {{"m_equipmentType", "HolsterItem"}};
            // Without details the field is left out altogether, which is how the Wrench becomes an
            // item with no cloak or shield behaviour.
            if (details) fields["m_holsterItemDetails"] = details;
            world.Make<CrewEquipmentCatalogueItem>(name, fields);
        };
        holster("Cloak", "CloakDetails");
        holster("Shield", "ShieldDetails");
        holster("Wrench", nullptr);
        world.Gear().SetMasterList(
            world.Make<CrewEquipmentMasterList>("Gear", {{"m_holsterItems", {"Cloak", "Shield", "Wrench"}}}));
    }

    // An active character object with a hub and health, its record wearing the holster item.
    CharacterAvatar* Wearer(const std::string& holsterItem) {
        nlohmann::json record = {
            {"m_equipmentSetUp",
             {{"m_allItems", {{{"m_equipmentType", 4}, {"m_identifier", holsterItem}, {"m_variantIndex", 0}}}}}}};
        // The avatar keeps a plain pointer to the record, so each one is allocated separately and
        // held by the fixture. Growing the vector does not move it.
        records.push_back(std::make_unique<CrewMemberData>());
        // The record names its item by identifier, so it is read only after the constructor has
        // filled the master list.
        JsonSaveReader(record.dump()).ReadRecord(*records.back());
        engine::GameObject* o = world.runtime.CreateGameObject("Crew", world.scene);
        auto* health = o->AddComponent<CharacterHealthState>();
        auto* avatar = o->AddComponent<CharacterAvatar>();
        avatar->m_healthState = health;
        avatar->m_memberData = records.back().get();
        return avatar;
    }
    void Seconds(float s) {
        // Adding a half rounds to the nearest whole step, so a quotient just under 30 still gives
        // 30 steps for 3 seconds. Anything under 0.05 seconds gives no step.
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) world.runtime.Step(dt);
    }

    static constexpr float dt = 0.1f;
    CrewTestWorld world;
    std::vector<std::unique_ptr<CrewMemberData>> records;
};

}  // namespace crew_test
