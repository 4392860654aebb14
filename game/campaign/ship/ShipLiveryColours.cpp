/*
 * Works out a ship's three livery colours, either from the slot's own colour texts or from a group
 * in the catalogue, starting from white so that whatever cannot be found stays white.
 */
#include "game/campaign/ship/ShipLiveryColours.h"

#include <optional>
#include <string>

#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/frame/persistence/ShipUpgradeData.h"

namespace ShipLiveryColours {

std::array<engine::Color, 3> Get(const ShipUpgradeData& ship) {
    std::array<engine::Color, 3> colours{engine::Color::White, engine::Color::White, engine::Color::White};
    // The text must be exactly "true"; a missing or different value leads to the catalogue's
    // groups.
    if (ship.GetExtraInfo(c_baseTextureSlot, "ColorCustom").value_or("") == "true") {
        for (size_t i = 0; i < colours.size(); ++i) {
            const std::string text = ship.GetExtraInfo(c_baseTextureSlot, "Color" + std::to_string(i + 1)).value_or("");
            if (std::optional<engine::Color> parsed = ShipUpgradeData::ParseColour(text)) colours[i] = *parsed;
        }
        // Custom colours never fall back to a group, even when none of the three can be read.
        return colours;
    }
    ShipUpgradeEquippableCatalogue* catalogue = ShipUpgradeEquippableCatalogue::Instance();
    // An empty list has to leave here, as there would be no valid index to wrap the selection
    // into.
    if (!catalogue || catalogue->GetAllColours().empty()) return colours;
    const auto& groups = catalogue->GetAllColours();
    const ShipUpgradeLiveryBaseTextureColourGroup* group =
        groups[static_cast<size_t>(ship.GetColourSelection(static_cast<int32_t>(groups.size())))];
    if (group) colours = {group->GetColor1(), group->GetColor2(), group->GetColor3()};
    return colours;
}

}  // namespace ShipLiveryColours
