// The ship's air balance, breaches and leaks. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class ShipEnvironmentalControlSystem : public engine::Component {};
