#pragma once
#include "engine/Low.h"
