// What the ship record and the ship's slot layout ask of the upgrade catalogue (campaign): items by
// identifier name, as far as the record needs to know them, and the livery colour groups. The
// campaign's catalogue implements it; the frame finds it among the loaded objects.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Color.h"
#include "game/frame/content/CatalogueAsset.h"

// One upgrade item as the ship record sees it: its category, its price and, for livery art, the
// flip it takes in a slot that flips by default.
class ShipUpgradeItemBase : public CatalogueAsset {
public:
    enum class ShipUpgradeCategoryType : int32_t {
        HullPlating = 0,
        ShieldGenerator = 1,
        GravityGenerator = 2,
        OxygenGenerator = 3,
        Reactor = 4,
        WeaponStationPod = 5,
        Engine = 6,
        Livery = 7,
        EscapePods = 8,
        EquipmentRackSlot = 9,
        BaseTexture = 10,
        LiveryText = 11,
        MedicalBay = 12,
        GearPackMuleItems = 13,
    };

    virtual ShipUpgradeCategoryType GetCategoryType() const = 0;
    virtual int32_t GetPrice() const = 0;
    // The decimal art flip ("0" none, "1" x, "2" x and y, "3" y); 0 for everything but livery art.
    virtual int32_t GetFlipInFlipSlotNumber() const { return 0; }
};

class ShipUpgradeDataCatalogue : public engine::SlotMember<ShipUpgradeDataCatalogue> {
public:
    virtual ~ShipUpgradeDataCatalogue() = default;

    // nullptr for a name the catalogue does not know.
    virtual ShipUpgradeItemBase* FindUpgrade(const std::string& identifierName) = 0;
    // Colour groups are addressed by their index in this list.
    virtual int32_t GetColourGroupCount() = 0;
    // White for an index outside the list.
    virtual engine::Color GetColourGroupDefaultTextColor(int32_t index) = 0;

    // The catalogue among the loaded objects, or nullptr.
    static ShipUpgradeDataCatalogue* Find() { return engine::SceneSlot<ShipUpgradeDataCatalogue>::FindActive(); }
    // Through the catalogue; nullptr without one.
    static ShipUpgradeItemBase* Upgrade(const std::string& identifierName) {
        ShipUpgradeDataCatalogue* catalogue = Find();
        return catalogue ? catalogue->FindUpgrade(identifierName) : nullptr;
    }
};

template <>
struct engine::EnumNames<ShipUpgradeItemBase::ShipUpgradeCategoryType> {
    static constexpr std::array<const char*, 14> names{
        "HullPlating",      "ShieldGenerator", "GravityGenerator", "OxygenGenerator",  "Reactor",
        "WeaponStationPod", "Engine",          "Livery",           "EscapePods",       "EquipmentRackSlot",
        "BaseTexture",      "LiveryText",      "MedicalBay",       "GearPackMuleItems"};
};
