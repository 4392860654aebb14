#pragma once
#include "engine/Low.h"
#include "engine/math/Vector.h"
