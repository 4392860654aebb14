// One power conduit. So far only its place in the ship's parts registry.
#pragma once

#include "engine/core/Component.h"

class PowerConduitInteractive : public engine::Component {};
