// Test support: save records holding the looks and gear of the shipped hand-made characters, read
// the way a save is read. Needs the crew catalogues loaded (a CrewTestWorld with the game's content).
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/persistence/JsonSaveReader.h"

// Reads the looks and gear of "crew/legendary/<look>.json" into `into`, the way a save is read;
// every gear slot is filled (an empty one wears the slot's none item, as records the game makes do).
inline void ReadShippedLook(engine::ContentLibrary& content, const std::string& look, CrewMemberData& into) {
    auto* data = content.Load<CrewMemberDataAsset>("crew/legendary/" + look + ".json");
    EXPECT_NE(data, nullptr) << look;
    if (!data) return;
    const nlohmann::json looks = {{"m_modelTypeItem", data->GetModelType()},
                                  {"m_skinColourItem", data->GetSkinColourItem()},
                                  {"m_eyeVariantItem", data->GetEyeVariantItem()},
                                  {"m_eyeVariantColourIndex", data->GetEyeColourIndex()},
                                  {"m_mouthVariantItem", data->GetMouthVariantItem()},
                                  {"m_hairColourVariantItem", data->GetHairColourItem()},
                                  {"m_facialHairColourVariantItem", data->GetFacialHairColourItem()},
                                  {"m_hairMeshVariantItem", data->GetHairMeshItem()},
                                  {"m_facialHairMeshVariantItem", data->GetFacialHairMeshItem()}};
    nlohmann::json items = nlohmann::json::array();
    auto gear = [&](std::string id, int variant, const char* slot) {
        if (id.empty() && slot) id = std::string("CrewEquipment_") + slot + "_None";
        const CrewEquipmentCatalogueItem* item = CrewEquipmentCatalogue::Instance()->GetByName(id);
        EXPECT_NE(item, nullptr) << id;
        if (!item) return;
        items.push_back({{"m_equipmentType", static_cast<int>(item->GetCrewEquipmentType())},
                         {"m_identifier", id},
                         {"m_variantIndex", variant}});
    };
    gear(data->GetClothing(), data->GetClothingVariantIndex(), nullptr);
    gear(data->GetHeadGear(), data->GetHeadGearVariantIndex(), "Headgear");
    gear(data->GetGloves(), 0, "Gloves");
    gear(data->GetHolster(), 0, "Holster");
    gear(data->GetBoots(), 0, "Boots");
    const nlohmann::json record = {{"m_appearanceSetUp", looks}, {"m_equipmentSetUp", {{"m_allItems", items}}}};
    JsonSaveReader(record.dump()).ReadRecord(into);
}

// The records of shipped looks, kept for the world's lifetime.
class ShippedCrewRecords {
public:
    explicit ShippedCrewRecords(CrewTestWorld& world) : m_world(world) {}

    CrewMemberData& Record(const std::string& look) {
        m_records.push_back(std::make_unique<CrewMemberData>());
        ReadShippedLook(*m_world.library, look, *m_records.back());
        return *m_records.back();
    }

private:
    CrewTestWorld& m_world;
    std::vector<std::unique_ptr<CrewMemberData>> m_records;
};
