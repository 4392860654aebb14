// A test may use its subsystem's higher folders.
#include "engine/core/Object.h"
