// A touchable that only swallows touches: registered with priority 20, it takes any touch that
// meets its collider first, so that everything of a lower priority under it gets nothing. It
// presses nothing and ignores occlusion and its own interaction flag.
#pragma once

#include "game/interface/interaction/UISelectable.h"

class InteractionBlocker : public UISelectable {
public:
    void OnEnable() override;
    void OnDisable() override;
    int32_t GetTouchPriority() const override;
    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
};
