#include "game/awayteam/AwayTeamControlServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"

VX_REGISTER_COMPONENT(AwayTeamControlServices);

bool AwayTeamControlServices::IsAwayTeamMode() const { return AwayTeamManager::m_isAwayTeamMode; }
