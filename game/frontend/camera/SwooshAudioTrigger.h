// Marks a trigger volume along the home base's camera paths: the hub camera passing into it
// plays the camera's swoosh.
#pragma once

#include "engine/core/Component.h"

class SwooshAudioTrigger : public engine::Component {};
