// The health of one ship system. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class ShipSystemHealth : public engine::Component {};
