// The controller-prompt family (STEAM 0, PS4 1, XBOX 2, SWITCH 3; STEAM at start) that font groups
// choose their icon fonts by, and the event that tells text meshes to switch fonts. The control
// prompts (ControlPromptDisplayHelpers) are the owner of the family and report every change here.
#pragma once

#include "engine/Event.h"

class FontPromptFamily {
public:
    static int Get();
    // Raises OnChanged when the family differs from the current one.
    static void Set(int controllerMapSpriteType);
    static engine::Event<>& OnChanged();
};
