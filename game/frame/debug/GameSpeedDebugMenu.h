// Marks the game-speed debug menu's place in a scene; it holds and does nothing.
#pragma once

#include "engine/core/Component.h"

class GameSpeedDebugMenu : public engine::Component {};
