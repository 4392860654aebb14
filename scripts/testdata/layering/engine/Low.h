// Includes a higher subsystem.
#pragma once
#include "game/frame/High.h"
