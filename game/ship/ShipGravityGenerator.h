// The ship's artificial gravity. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class ShipGravityGenerator : public engine::Component {};
