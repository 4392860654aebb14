// Carried by some scene objects so that their content loads; it does nothing while the game runs.
#pragma once

#include "engine/core/Component.h"

class CombineBakeColliders : public engine::Component {};
