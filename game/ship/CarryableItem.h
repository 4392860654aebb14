// An item a character can carry. So far only what the ship's parts registry lists.
#pragma once

#include "engine/core/Component.h"

class CarryableItem : public engine::Component {};
