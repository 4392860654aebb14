// Marks the champion debug tools' place in a scene; it holds and does nothing.
#pragma once

#include "engine/core/Component.h"

class ChampionDebug : public engine::Component {};
