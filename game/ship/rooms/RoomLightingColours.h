// The three colours a room's light currently gives characters and items in it. The ship's own
// room lighting and an away-team level's lighting group both answer them, so a room can take
// either without knowing the away-team code.
#pragma once

#include "engine/math/Color.h"

class RoomLightingColours {
public:
    virtual ~RoomLightingColours() = default;
    virtual engine::Color GetCurrentCharacterRim() const = 0;
    virtual engine::Color GetCurrentHighlight() const = 0;
    virtual engine::Color GetCurrentShadow() const = 0;
};
