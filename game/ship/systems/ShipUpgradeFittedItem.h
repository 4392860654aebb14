// What a ship-upgrade slot needs of the item fitted in it to build it on the model: the addressed
// part templates it spawns, the meshes it swaps into the slot's renderers and its weapon count. The
// campaign's catalogue items implement it beside their record-facing base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/AssetReference.h"

class WeaponDefinition;

class ShipUpgradeFittedItem {
public:
    virtual ~ShipUpgradeFittedItem() = default;
    virtual const std::vector<AssetReference>& GetTemplatesSoftReference() const = 0;
    // Content paths of models; mesh i is the first mesh of model i.
    virtual const std::vector<std::string>& GetMeshes() const = 0;
    virtual size_t GetWeaponCount() const = 0;
    // Weapon i of a weapon pod (nullptr past the count); the mark its weapon names carry.
    virtual const WeaponDefinition* GetWeaponDefinition(size_t index) const { return nullptr; }
    virtual int32_t GetMarkNumber() const { return 0; }
};
