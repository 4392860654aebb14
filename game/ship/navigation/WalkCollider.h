// The touchable floor of one walkable area (the ship's decks, the outside of an engine, an
// away-team level): a tap orders the selected crew member to walk to the tapped point, and while a
// finger rests or moves on it the path preview follows. It has the lowest touch priority of all
// touchables, so anything else under the finger wins; interface layers in front refuse the touch.
// The whole press must be on this floor for it to walk.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/interface/input/TouchWalkArea.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/navigation/NavMeshArea.h"

class WalkCollider : public UISelectable, public TouchWalkArea {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    int32_t GetTouchPriority() const override;
    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
    bool ExcludeFromDirectionalSearches() const override { return true; }
    void Drag(const InteractionData& id) override;
    void PressDown(const InteractionData& id) override;
    void PressUp(const InteractionData& id) override;
    void HoverOver(const InteractionData& id) override {}
    void Hovering(const InteractionData& id) override {}
    void Release() override;
    void HoverOff() override;

    // Set each frame by the mission hub; switching it off ends a press and hides the preview.
    void SetCanWalk(bool canWalk);
    bool CanWalk() const { return m_canWalk; }
    bool IsDown() const { return m_isDown; }
    bool IsHover() const { return m_isHover; }
    NavMeshArea* GetNavMeshArea() const { return m_navMeshArea.Get(); }

    // The walkable area this floor belongs to.
    engine::Handle<NavMeshArea> m_navMeshArea;
    // The tapped point in world space.
    engine::Event<const engine::Vector3&> OnClickWalk;
    bool m_isDown = false;
    bool m_canWalk = false;
    bool m_isHover = false;
    // A tap that hits nothing of the ship deselects the selected crew member.
    bool m_bclickOutsideTarget = false;

private:
    void SetCursorPos(const engine::Vector3& worldPoint);
    void ConfirmWalk(const engine::Vector3& worldPoint);

    // The missing-camera error is written once until a camera turns up, not on every frame a
    // finger rests on the floor.
    bool m_reportedNoCamera = false;
};
