// The fires on board. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class OnBoardFireManager : public engine::Component {};
