// Marks the frame-rate counter's place in the debug scenes; it holds and does nothing.
#pragma once

#include "engine/core/Component.h"

class DebugFPSCounter : public engine::Component {};
