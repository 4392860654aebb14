// Includes a higher folder of its own subsystem.
#pragma once
#include "engine/core/Object.h"
