// The root of an away-team level template. A generated away-team mission builds the level and links
// its instance to the landable station the team goes out from; the station holds that instance.
#pragma once

#include "engine/core/Component.h"

class AwayTeamLevel : public engine::Component {};
