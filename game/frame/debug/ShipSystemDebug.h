// Debug access to the ship's systems, reactor and weapon stations. Those belong to the ship, which the frame cannot see, so it holds nothing yet.
#pragma once

#include "engine/core/Component.h"

class ShipSystemDebug : public engine::Component {};
