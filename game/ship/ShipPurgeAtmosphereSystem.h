// The atmosphere purge. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class ShipPurgeAtmosphereSystem : public engine::Component {};
