// The cargo-bay tractor beam. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class TractorBeam : public engine::Component {};
