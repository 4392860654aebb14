/*
 * Drives a screen-space cursor with the gamepad while the player gives an order to a crew member.
 * Stick events move the cursor smoothly or jump it to the next item in a direction; Step then lets
 * it follow what it is linked to or drift to the nearest item, and hovers what lies beneath. Its
 * position is kept in step with offsets from the linked crew member, the linked item and the
 * magnet, so whatever moves one must move or clear the others. SwitchHover is the one place that
 * changes the hovered target, and button events press that target. Entering resets this state and
 * slows the game; leaving removes the slowdown.
 */
#include "game/control/hub/UIInteractionFilterGiveOrdersGamepad.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"

VX_REGISTER_COMPONENT(UIInteractionFilterGiveOrdersGamepad);

using Stack = UIInteractionStack;
using engine::Vector3;

namespace {

// Screen points carry a depth in z, which would distort distances measured in pixels.
Vector3 InScreenPlane(Vector3 v) { return {v.x, v.y, 0.0f}; }

bool IsExteriorView(ShipCameraMode mode) {
    return mode == ShipCameraMode::ExteriorLanded || mode == ShipCameraMode::Exterior01 ||
           mode == ShipCameraMode::Exterior02 || mode == ShipCameraMode::Exterior03 ||
           mode == ShipCameraMode::Exterior04;
}

}  // namespace

UIInteractionFilterGiveOrdersGamepad::UIInteractionFilterGiveOrdersGamepad()
    : m_timeModifierWhileGivingOrder(std::make_shared<GameSpeedTimeManager::TimeModifier>(0.25f, false)) {}

void UIInteractionFilterGiveOrdersGamepad::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_cursorUIItem", m_cursorUIItem);
    engine::Field(v, "m_magnetSpeedIncrease", m_magnetSpeedIncrease);
    engine::Field(v, "m_magnetMoveSpeedMax", m_magnetMoveSpeedMax);
    engine::Field(v, "m_maxLinkLength", m_maxLinkLength);
    engine::Field(v, "m_maxMagnetSize", m_maxMagnetSize);
    engine::Field(v, "m_cursorMaxSpeed1080", m_cursorMaxSpeed1080);
    engine::Field(v, "m_cursorMinSpeed1080", m_cursorMinSpeed1080);
    engine::Field(v, "m_accelerationSpeed", m_accelerationSpeed);
    engine::Field(v, "m_analogueDeadZone", m_analogueDeadZone);
    engine::Field(v, "m_interactionMask", m_interactionMask);
    // Visited through the pointer, so field values go into the same object that is later added to
    // and removed from the time manager.
    engine::Field(v, "m_timeModifierWhileGivingOrder", *m_timeModifierWhileGivingOrder);
}

CharacterAvatar* UIInteractionFilterGiveOrdersGamepad::GetCurrentlyPointedAtCharacter() const {
    return m_currentlyPointedAtCharacter.Get();
}

// Undoes the game's time scale so the cursor keeps its pace while orders slow the game: a scaled
// 0.004 s at scale 0.25 gives 0.016 s. A scale of zero yields 0, which also avoids the division.
float UIInteractionFilterGiveOrdersGamepad::CursorFrameTime() {
    const double scale = engine::Time::TimeScale();
    return scale > 0.0 ? static_cast<float>(engine::Time::DeltaTime() / scale) : 0.0f;
}

// Prefers the interface camera that serves this item and falls back to the hub's main camera. With
// neither there is no position, and callers skip the item or leave the cursor where it is.
std::optional<Vector3> UIInteractionFilterGiveOrdersGamepad::ScreenPositionOf(const UISelectable& selectable) const {
    const engine::Camera* camera = nullptr;
    if (const UIInteractionStack* stack = UIInteractionStack::Instance())
        if (const UIInteractionCamera* ui = stack->GetCameraFor(selectable)) camera = ui->GetCamera();
    if (!camera)
        if (const ContextControl* hub = ContextControl::Instance()) camera = hub->GetMainCamera();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(selectable.GetTransform().GetPosition());
}

std::optional<Vector3> UIInteractionFilterGiveOrdersGamepad::ScreenPositionOf(const CharacterAvatar& member) const {
    const ContextControl* hub = ContextControl::Instance();
    const engine::Camera* camera = hub ? hub->GetMainCamera() : nullptr;
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(member.GetTransform().GetPosition());
}

std::optional<UIInteractionFilterMask::PointInteraction> UIInteractionFilterGiveOrdersGamepad::PointUnderCursor() {
    UIInteractionFilterMask* mask = m_interactionMask.Get();
    if (!mask) return std::nullopt;
    return mask->GetPointInteraction({m_currentScreenSpacePosition.x, m_currentScreenSpacePosition.y});
}

std::vector<UISelectable*> UIInteractionFilterGiveOrdersGamepad::Selectables() const {
    std::vector<UISelectable*> all;
    if (UIInteractionFilterMask* mask = m_interactionMask.Get()) mask->GetAllSelectable(all);
    // Null entries are removed here so that callers can use the pointers unchecked.
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    return all;
}

// A jump or a hotkey has no pointer hit to report, so the item's own position takes its place.
UISelectable::InteractionData UIInteractionFilterGiveOrdersGamepad::AtWorldPositionOf(const UISelectable& selectable) {
    return UISelectable::InteractionData(selectable.GetTransform().GetPosition());
}

// Links the cursor to the selected crew member with no offset, so it starts on top of them. With
// nobody selected it keeps its last screen position. The links must be set before PositionCursor
// reads them.
void UIInteractionFilterGiveOrdersGamepad::OnEnterInputStack() {
    ContextControl* hub = ContextControl::Instance();
    m_currentlyPointedAtCharacter = hub ? hub->GetCurrentlySelectedCrewCharacter() : nullptr;
    m_currentlyPointedAtCharacterOffset = {};
    m_currentlyPointedAt.Reset();
    m_currentlyPointedAtOffset = {};
    m_currentMagnet.Reset();
    m_currentMagnetOffset = {};
    m_magnetStrength = 0.0f;
    // Holds back hovering in Step until the analogue stick moves, so an item that happens to lie
    // under the starting cursor is not picked up.
    m_hasMovedSincePoint = false;
    m_currentlyPressedDown.Reset();
    m_currentInteractionData = {};
    m_currentTarget.Reset();

    // With a time step of zero this places the cursor on its link but applies no magnet pull.
    PositionCursor(0.0f);
    MoveCursorGraphic();
    if (engine::GameObject* cursor = m_cursorUIItem.Get()) Common::ActivationExtensions::CustomActivate(*cursor, true);
    if (GameSpeedTimeManager* speed = GameSpeedTimeManager::Instance()) {
        // Removed first so that entering again without leaving does not stack the modifier.
        speed->RemoveTimeModifier(m_timeModifierWhileGivingOrder);
        speed->AddTimeModifier(m_timeModifierWhileGivingOrder);
    }
    MissionPresentationServices& presentation = MissionPresentationServices::Get();
    if (IsExteriorView(presentation.GetShipCameraMode())) presentation.SetShipCameraMode(ShipCameraMode::Interior);
    if (hub) hub->SetIsInMovementMode(true);
}

void UIInteractionFilterGiveOrdersGamepad::OnLeaveInputStack() {
    if (UISelectable* target = m_currentTarget.Get()) target->HoverOff();
    if (engine::GameObject* cursor = m_cursorUIItem.Get()) Common::ActivationExtensions::CustomActivate(*cursor, false);
    if (GameSpeedTimeManager* speed = GameSpeedTimeManager::Instance())
        speed->RemoveTimeModifier(m_timeModifierWhileGivingOrder);
    if (ContextControl* hub = ContextControl::Instance()) hub->SetIsInMovementMode(false);
}

// Consumes the three left stick axes and lets other axes through. The analogue one glides, the
// digital one jumps, and the plain one is swallowed without moving the cursor.
UIInteractionFilter::EventResponse UIInteractionFilterGiveOrdersGamepad::SendAxisEvent(AxisInputEvent& event) {
    if (event.m_axis != Stack::StandardAxis::LeftStick && event.m_axis != Stack::StandardAxis::LeftStickDigitalOnly &&
        event.m_axis != Stack::StandardAxis::LeftStickAnalogOnly)
        return EventResponse::PassEventThrough;
    MoveWithStick(event, CursorFrameTime());
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterGiveOrdersGamepad::MoveWithStick(const AxisInputEvent& event, float dt) {
    if (event.m_axis == Stack::StandardAxis::LeftStickAnalogOnly) {
        Vector3 move;
        const engine::Vector2 stick = event.m_axisValue;
        if (stick.Magnitude() > m_analogueDeadZone) {
            m_hasMovedSincePoint = true;
            // The ramp runs from 0 to 1 while the stick is held and blends the two speeds: at 0.5,
            // speeds of 200 and 1000 would give 600. Letting go resets it, so the next push starts
            // slowly.
            m_currentAcceleration = std::min(m_currentAcceleration + dt * m_accelerationSpeed, 1.0f);
            const float speed = m_cursorMinSpeed1080 +
                                (m_cursorMaxSpeed1080 - m_cursorMinSpeed1080) * std::max(m_currentAcceleration, 0.0f);
            move = {stick.x * dt * speed, stick.y * dt * speed, 0.0f};
        } else {
            m_currentAcceleration = 0.0f;
        }
        // The offsets run from an anchor to the cursor, so they take the same step; otherwise
        // PositionCursor would put the cursor back where it was.
        m_currentScreenSpacePosition += move;
        m_currentlyPointedAtCharacterOffset += move;
        m_currentlyPointedAtOffset += move;
        m_currentMagnetOffset += move;
        const float length = move.Magnitude();
        if (length > 0.2f) {
            // Pushing away from the magnet lets go of it at once; heading for it keeps the pull.
            const Vector3 u = move / length;
            const float offsetLength = m_currentMagnetOffset.Magnitude();
            const Vector3 v = offsetLength > 0.00001f ? m_currentMagnetOffset / offsetLength : Vector3();
            // The offset points from the magnet to the cursor, so the negated product is 1 when
            // heading straight for the magnet, 0 when moving sideways and -1 when moving away.
            // Below 0.2, about 78 degrees off course, the pull drops to zero and has to build up
            // again in Step.
            if (-Vector3::Dot(u, v) < 0.2f) m_magnetStrength = 0.0f;
        }
        // A link holds until the cursor is pushed further than the link length; after that it no
        // longer follows the crew member, and the item below is let go the same way.
        if (m_currentlyPointedAtCharacter.Get() && m_currentlyPointedAtCharacterOffset.Magnitude() > m_maxLinkLength)
            m_currentlyPointedAtCharacter.Reset();
        if (m_currentlyPointedAt.Get() && m_currentlyPointedAtOffset.Magnitude() > m_maxLinkLength)
            m_currentlyPointedAt.Reset();
    } else if (event.m_axis == Stack::StandardAxis::LeftStickDigitalOnly && event.m_axisValueRepeat) {
        m_currentAcceleration = 0.0f;
        Jump(event.m_axisValueDigital);
    }
    ClampToScreen();
}

// Looks for a near item in the pushed direction. For a straight push the first match must lie
// within 60 degrees (a product above 0.5). Each match then raises the bar to its own alignment, at
// most 0.85, so a later item must be nearer and also pass that bar: after a match at 0.7, a closer
// item at 0.6 is refused; after one at 0.95, a closer one at 0.9 still wins.
void UIInteractionFilterGiveOrdersGamepad::Jump(engine::Vector2Int direction) {
    const Vector3 digital(static_cast<float>(direction.x), static_cast<float>(direction.y), 0.0f);
    float threshold = 0.5f;
    float bestDistance = std::numeric_limits<float>::max();
    UISelectable* best = nullptr;
    Vector3 bestScreen;
    for (UISelectable* selectable : Selectables()) {
        // The item the cursor is already on would otherwise win again and the jump would go
        // nowhere.
        if (selectable == m_currentlyPointedAt.Get() || selectable == m_currentTarget.Get()) continue;
        if (!selectable->IsInteractionEnabled() || selectable->ExcludeFromDirectionalSearches()) continue;
        const std::optional<Vector3> screen = ScreenPositionOf(*selectable);
        if (!screen) continue;
        const Vector3 w = InScreenPlane(*screen - m_currentScreenSpacePosition);
        const float dist = w.Magnitude();
        const Vector3 dir = dist > 0.00001f ? w / dist : Vector3();
        const float dot = Vector3::Dot(dir, digital);
        if (dot > threshold && dist < bestDistance) {
            bestDistance = dist;
            threshold = std::min(dot, 0.85f);
            best = selectable;
            bestScreen = *screen;
        }
    }
    if (!best) return;
    // PositionCursor gives the crew link priority, so keeping it would drag the cursor back from
    // the item.
    m_currentlyPointedAtCharacter.Reset();
    m_currentScreenSpacePosition = bestScreen;
    m_currentMagnet.Reset();
    m_currentlyPointedAtOffset = {};
    SwitchHover(best, AtWorldPositionOf(*best));
    // Set after SwitchHover, which clears this link whenever the hovered item changes.
    m_currentlyPointedAt = best;
}

// Makes the given item the hovered one, or none for null. The old target hears HoverOff before the
// new one hears HoverOver, and the current target gets Hovering on every call, even when nothing
// has changed.
void UIInteractionFilterGiveOrdersGamepad::SwitchHover(UISelectable* selectable,
                                                       const UISelectable::InteractionData& data) {
    // Moving off a pressed item cancels the press, so letting the button go later finds nothing to
    // complete.
    if (UISelectable* pressed = m_currentlyPressedDown.Get(); pressed && pressed != selectable) {
        pressed->Release();
        m_currentlyPressedDown.Reset();
    }
    if (m_currentlyPointedAt.Get() && selectable != m_currentTarget.Get()) m_currentlyPointedAt.Reset();
    // The magnet survives when it is itself the item now hovered.
    if (m_currentMagnet.Get() && selectable != m_currentTarget.Get() && selectable != m_currentMagnet.Get())
        m_currentMagnet.Reset();
    m_currentInteractionData = data;
    if (m_currentTarget.Get() != selectable) {
        if (UISelectable* old = m_currentTarget.Get()) old->HoverOff();
        m_currentTarget = selectable;
        if (selectable) selectable->HoverOver(m_currentInteractionData);
    }
    if (UISelectable* target = m_currentTarget.Get()) target->Hovering(m_currentInteractionData);
}

void UIInteractionFilterGiveOrdersGamepad::Step(float dt) {
    // The pull builds up to full strength over time: with an increase of 2 per second it takes
    // half a second from zero.
    m_magnetStrength = std::min(m_magnetStrength + dt * m_magnetSpeedIncrease, 1.0f);
    PositionCursor(dt);
    MoveCursorGraphic();
    if (m_hasMovedSincePoint) {
        const std::optional<UIInteractionFilterMask::PointInteraction> point = PointUnderCursor();
        // A missing mask and an empty spot both end up as no item, which clears the hover.
        UISelectable* under = point ? point->m_selectable.Get() : nullptr;
        if (!under)
            SwitchHover(nullptr, {});
        else
            SwitchHover(under, point->ToInteractionData());
    }
    ClampToScreen();
}

// Places the cursor by the first anchor that applies: the linked crew member, then the linked
// item, then the pull of the nearest item. A linked cursor is not pulled.
void UIInteractionFilterGiveOrdersGamepad::PositionCursor(float dt) {
    UISelectable* nearest = nullptr;
    // Starting from the magnet size makes it the reach of the pull: items at that distance or
    // beyond are not considered.
    float nearestDistance = m_maxMagnetSize;
    Vector3 nearestScreen;
    for (UISelectable* selectable : Selectables()) {
        if (!selectable->IsInteractionEnabled() || selectable->ExcludeFromDirectionalSearches()) continue;
        const std::optional<Vector3> screen = ScreenPositionOf(*selectable);
        if (!screen) continue;
        const float distance = InScreenPlane(*screen - m_currentScreenSpacePosition).Magnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = selectable;
            nearestScreen = *screen;
        }
    }
    // Updated even while the cursor is linked, because MoveWithStick compares its direction with
    // this offset.
    m_currentMagnet = nearest;
    if (nearest) m_currentMagnetOffset = m_currentScreenSpacePosition - nearestScreen;

    if (const CharacterAvatar* member = m_currentlyPointedAtCharacter.Get()) {
        // Adding the offset to the member's present screen position makes the cursor follow when
        // the member or the camera moves.
        if (const std::optional<Vector3> screen = ScreenPositionOf(*member))
            m_currentScreenSpacePosition = *screen + m_currentlyPointedAtCharacterOffset;
        return;
    }
    if (const UISelectable* pointed = m_currentlyPointedAt.Get()) {
        if (const std::optional<Vector3> screen = ScreenPositionOf(*pointed))
            m_currentScreenSpacePosition = *screen + m_currentlyPointedAtOffset;
        return;
    }
    if (!nearest) return;
    m_currentScreenSpacePosition = nearestScreen + m_currentMagnetOffset;
    const Vector3 d = nearestScreen - m_currentScreenSpacePosition;
    if (d.Magnitude() > 0.0f) {
        // Covers a fraction of the remaining gap, so the cursor slows as it arrives: at full
        // strength, a step of 0.02 s and a speed of 5, a gap of 100 pixels shrinks to 90 and then
        // 81.
        m_currentScreenSpacePosition += d * (m_magnetStrength * dt * m_magnetMoveSpeedMax);
        m_currentMagnetOffset = m_currentScreenSpacePosition - nearestScreen;
    }
}

void UIInteractionFilterGiveOrdersGamepad::MoveCursorGraphic() {
    engine::GameObject* cursor = m_cursorUIItem.Get();
    const ContextControl* hub = ContextControl::Instance();
    const engine::Camera* camera = hub ? hub->GetInterfaceCamera() : nullptr;
    if (!cursor || !camera) return;
    Vector3 world = camera->ScreenToWorldPoint(m_currentScreenSpacePosition);
    // The cursor's screen position carries the depth of whatever it was last anchored to, so the
    // graphic is put back on the plane at zero.
    world.z = 0.0f;
    cursor->GetTransform().SetPosition(world);
}

void UIInteractionFilterGiveOrdersGamepad::ClampToScreen() {
    const engine::Vector2Int screen = engine::Camera::GetScreenSize();
    m_currentScreenSpacePosition.x = std::clamp(m_currentScreenSpacePosition.x, 0.0f, static_cast<float>(screen.x));
    m_currentScreenSpacePosition.y = std::clamp(m_currentScreenSpacePosition.y, 0.0f, static_cast<float>(screen.y));
}

// Right trigger and start go on to whatever is below; other buttons are consumed here, whether or
// not they do anything.
UIInteractionFilter::EventResponse UIInteractionFilterGiveOrdersGamepad::SendButtonEvent(ButtonInputEvent& event) {
    using Button = Stack::PressedButton;
    using Press = Stack::ButtonPressType;
    const Button button = event.m_buttonPressed;
    // Relies on the order of the button enumeration: values after StartButton are swallowed
    // unhandled.
    if (static_cast<int>(button) > static_cast<int>(Button::StartButton)) return EventResponse::BlockEventPass;

    // These three act as hotkeys: they press the first enabled item that lists the button,
    // wherever the cursor is. Held events are swallowed so they are not taken for a release below.
    if (button == Button::TopActionButton || button == Button::ClickLeftStick || button == Button::ClickRightStick) {
        if (event.m_actionType == Press::Held) return EventResponse::BlockEventPass;
        InteractiveItemUISelectable* bound = nullptr;
        for (UISelectable* selectable : Selectables()) {
            auto* item = dynamic_cast<InteractiveItemUISelectable*>(selectable);
            if (!item || !item->IsInteractionEnabled()) continue;
            const auto& keys = item->GetHotkeyButtons();
            if (std::find(keys.begin(), keys.end(), button) != keys.end()) {
                bound = item;
                break;
            }
        }
        if (!bound) return EventResponse::BlockEventPass;
        if (event.m_actionType == Press::PressDown) {
            // Hovering comes first because the press below goes to the current target with the
            // interaction data stored here.
            SwitchHover(bound, AtWorldPositionOf(*bound));
            if (const std::optional<Vector3> screen = ScreenPositionOf(*bound)) m_currentScreenSpacePosition = *screen;
            // Cut so that the next PositionCursor does not pull the cursor from the item back to
            // the crew member.
            m_currentlyPointedAtCharacter.Reset();
            m_currentlyPointedAtOffset = {};
            if (UISelectable* target = m_currentTarget.Get()) {
                m_currentlyPressedDown = target;
                target->PressDown(m_currentInteractionData);
            }
        } else if (m_currentlyPressedDown.Get() == bound) {
            // Reached when the pressed item is still the bound one; had the hover moved on,
            // SwitchHover would already have released and cleared it.
            static_cast<UISelectable*>(bound)->PressUp(m_currentInteractionData);
            m_currentlyPressedDown.Reset();
        }
        return EventResponse::BlockEventPass;
    }
    if (button == Button::RightTriggerDigital || button == Button::StartButton) return EventResponse::PassEventThrough;
    if (button == Button::ConfirmButton) {
        if (event.m_actionType == Press::PressDown) {
            if (UISelectable* target = m_currentTarget.Get()) {
                m_currentlyPressedDown = target;
                target->PressDown(m_currentInteractionData);
            }
        } else if (event.m_actionType == Press::Release) {
            UISelectable* pressed = m_currentlyPressedDown.Get();
            // A press counts as completed if the button comes up over the item it went down on;
            // otherwise the item is released without PressUp.
            if (pressed && pressed == m_currentTarget.Get())
                pressed->PressUp(m_currentInteractionData);
            else if (pressed)
                pressed->Release();
            m_currentlyPressedDown.Reset();
        }
    }
    return EventResponse::BlockEventPass;
}
