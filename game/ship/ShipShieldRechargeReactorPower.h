// Shield recharge driven by reactor power. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class ShipShieldRechargeReactorPower : public engine::Component {};
