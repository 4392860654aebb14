// The reactor and its power units. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class ShipReactor : public engine::Component {};
