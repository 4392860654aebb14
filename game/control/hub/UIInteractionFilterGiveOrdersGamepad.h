// Orders on a gamepad: an on-screen cursor that starts on the selected crew member. The left stick
// moves it with acceleration, a digital press jumps it to the next selectable in that direction,
// nearby selectables pull it in like magnets, and confirm presses whatever lies under it (a deck, an
// item, a crew member); an item's hotkey button presses that item directly. Game time slows while
// the cursor is on the stack. Start and the right trigger pass to the filters below; every other
// button is swallowed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UISelectable.h"

class CharacterAvatar;

class UIInteractionFilterGiveOrdersGamepad : public UIInteractionFilter {
public:
    UIInteractionFilterGiveOrdersGamepad();

    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override { Step(CursorFrameTime()); }
    void OnEnterInputStack() override;
    void OnLeaveInputStack() override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override { return EventResponse::BlockEventPass; }

    // The frame's game time without its scale; 0 while the game is paused, so the cursor rests.
    static float CursorFrameTime();
    // The frame step (magnet, graphic, hover) over `dt` seconds of cursor time.
    void Step(float dt);
    // The stick's part of an axis event over `dt` seconds of cursor time.
    void MoveWithStick(const AxisInputEvent& event, float dt);

    engine::Vector3 GetCursor() const { return m_currentScreenSpacePosition; }
    void SetCursor(engine::Vector3 screen) { m_currentScreenSpacePosition = screen; }
    float GetAcceleration() const { return m_currentAcceleration; }
    float GetMagnetStrength() const { return m_magnetStrength; }
    void SetMagnetStrength(float strength) { m_magnetStrength = strength; }
    UISelectable* GetCurrentTarget() const { return m_currentTarget.Get(); }
    UISelectable* GetCurrentMagnet() const { return m_currentMagnet.Get(); }
    UISelectable* GetCurrentlyPointedAt() const { return m_currentlyPointedAt.Get(); }
    CharacterAvatar* GetCurrentlyPointedAtCharacter() const;
    void SetInteractionMask(UIInteractionFilterMask* mask) { m_interactionMask = mask; }

protected:
    // Where the selectable shows on screen (x, y in pixels, z the depth); none when no camera sees it.
    virtual std::optional<engine::Vector3> ScreenPositionOf(const UISelectable& selectable) const;
    virtual std::optional<engine::Vector3> ScreenPositionOf(const CharacterAvatar& member) const;
    // The mask's selectable under a screen point.
    virtual std::optional<UIInteractionFilterMask::PointInteraction> PointUnderCursor();

private:
    void Jump(engine::Vector2Int direction);
    void SwitchHover(UISelectable* selectable, const UISelectable::InteractionData& data);
    void PositionCursor(float dt);
    void MoveCursorGraphic();
    void ClampToScreen();
    std::vector<UISelectable*> Selectables() const;
    static UISelectable::InteractionData AtWorldPositionOf(const UISelectable& selectable);

    engine::Handle<engine::GameObject> m_cursorUIItem;
    float m_magnetSpeedIncrease = 0.5f;
    float m_magnetMoveSpeedMax = 30.0f;
    float m_maxLinkLength = 25.0f;
    float m_maxMagnetSize = 50.0f;
    float m_cursorMaxSpeed1080 = 400.0f;
    float m_cursorMinSpeed1080 = 200.0f;
    float m_accelerationSpeed = 1.0f;
    float m_analogueDeadZone = 0.1f;
    engine::Handle<UIInteractionFilterMask> m_interactionMask;
    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_timeModifierWhileGivingOrder;
    engine::Handle<CharacterAvatar> m_currentlyPointedAtCharacter;
    engine::Vector3 m_currentlyPointedAtCharacterOffset;
    engine::Handle<UISelectable> m_currentlyPointedAt;
    engine::Vector3 m_currentlyPointedAtOffset;
    engine::Vector3 m_currentScreenSpacePosition;
    engine::Handle<UISelectable> m_currentMagnet;
    engine::Vector3 m_currentMagnetOffset;
    float m_magnetStrength = 0.0f;
    bool m_hasMovedSincePoint = false;
    engine::Handle<UISelectable> m_currentTarget;
    engine::Handle<UISelectable> m_currentlyPressedDown;
    UISelectable::InteractionData m_currentInteractionData;
    float m_currentAcceleration = 0.0f;
};
