/*
 * Hands out the installed services, or a built-in default while none are installed.
 */
#include "game/ship/ShipInteriorServices.h"

namespace {
ShipInteriorServices s_default;
ShipInteriorServices* s_installed = nullptr;
}  // namespace

ShipInteriorServices& ShipInteriorServices::Get() { return s_installed ? *s_installed : s_default; }

// Returns the previous pointer so a caller can restore it; null brings back the default.
ShipInteriorServices* ShipInteriorServices::Install(ShipInteriorServices* services) {
    ShipInteriorServices* previous = s_installed;
    s_installed = services;
    return previous;
}
