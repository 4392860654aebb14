// The floor of the whole away-team level: a release on it sends the selected crew to the touched
// point, and while a finger is down or the pointer hovers the path preview follows. The manager
// lets it walk at the switch-over. The press must begin on this floor for the release to walk.
#pragma once

#include "game/ship/navigation/WalkCollider.h"

class AwayTeamWalkCollider : public WalkCollider {
public:
    int32_t GetTouchPriority() const override { return -10; }
    bool OnTouch(const engine::Touch& touch) override;
    void Drag(const InteractionData& data) override;
    void PressDown(const InteractionData& data) override;
    void PressUp(const InteractionData& data) override;
    void HoverOver(const InteractionData& data) override { SetCursorPos(data.m_worldRaycastHitPosition); }
    void Hovering(const InteractionData& data) override { SetCursorPos(data.m_worldRaycastHitPosition); }
    void Release() override;
    void HoverOff() override;

private:
    void SetCursorPos(const engine::Vector3& point);
};
