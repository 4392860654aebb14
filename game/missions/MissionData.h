// A mission's data: what one mission is made of. Missions are compared by identity (the very same
// data object), never by content.
#pragma once

#include "game/frame/startup/GameModeData.h"

class MissionData : public MissionDataBase {};
