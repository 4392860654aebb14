// The place of a streaming integration that this edition does not have; it does nothing.
#pragma once

#include "engine/core/Component.h"

class TwitchSDKImplementation : public engine::Component {};
