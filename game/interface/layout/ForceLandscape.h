// Keeps the game in landscape: the screen may turn between the two landscape orientations but
// never to portrait.
#pragma once

#include "engine/core/Component.h"

class ForceLandscape : public engine::Component {
public:
    void Start() override;
};
