/*
 * Registers ShipCCTVCameras as a component type with the engine's registry.
 */
#include "game/ship/ShipCCTVCameras.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipCCTVCameras);
