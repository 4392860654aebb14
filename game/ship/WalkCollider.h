// The ship's walk areas: touchables of the lowest priority, registered with the touch prioritiser
// while enabled, that take a touch no other object under the finger took.
#pragma once

#include "game/interface/TouchWalkArea.h"
#include "game/interface/UISelectable.h"

class WalkCollider : public UISelectable, public TouchWalkArea {
public:
    void OnEnable() override;
    void OnDisable() override;
    int32_t GetTouchPriority() const override;
    void ProcessInput() override {}
};
