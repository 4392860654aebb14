// The boarding points on the engines. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class EngineBoardingConfig : public engine::Component {};
