// Confirms an action by holding a controller or keyboard button: the hold runs on the game's time
// without its scale, so slow motion and a pause do not slow it. Every event of its button is
// taken; others pass.
#pragma once

#include "game/control/tagging/HoldToConfirmHold.h"

class HoldToConfirmButton : public HoldToConfirmHold {
public:
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
};
