// The three livery colours of a ship record: the "BaseTexture" slot's own colours when it says
// "ColorCustom" "true" (white where one is missing or does not read), else the colours of the
// catalogue's colour group at its "ColorSelection" (wrapped into the list, 0 when not a number).
// The models' livery materials and the livery booth both read them here.
#pragma once

#include <array>

#include "engine/math/Color.h"

class ShipUpgradeData;

namespace ShipLiveryColours {

constexpr const char* c_baseTextureSlot = "BaseTexture";

std::array<engine::Color, 3> Get(const ShipUpgradeData& ship);

}  // namespace ShipLiveryColours
