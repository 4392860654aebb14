/*
 * Waits for the first touch to end, tests where it ended against two optional areas and, if it
 * lies in neither, presses the button down and up. The areas live in different spaces: the
 * rectangle is compared in screen pixels, while for the sprite the touch is carried into the world
 * by the main camera. SetUp and the visited fields write the same members.
 */
#include "game/interface/interaction/TouchOutsideToClose.h"

#include <algorithm>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/buttons/StandardButton.h"

VX_REGISTER_COMPONENT(TouchOutsideToClose);

void TouchOutsideToClose::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hasScreenAreaToIgnore", m_hasScreenAreaToIgnore);
    engine::Field(v, "screenAreaToIgnore", m_screenAreaToIgnore);
    engine::Field(v, "spriteCustomizerAreaToIgnore", m_spriteCustomizerAreaToIgnore);
    engine::Field(v, "standardButton", m_standardButton);
}

void TouchOutsideToClose::SetUp(std::optional<engine::Rect> screenArea, engine::GameObject* spriteArea,
                                StandardButton* button) {
    // The flag, not an empty rectangle, says that there is no screen area; the rectangle then just
    // holds a default.
    m_hasScreenAreaToIgnore = screenArea.has_value();
    m_screenAreaToIgnore = screenArea.value_or(engine::Rect());
    m_spriteCustomizerAreaToIgnore = engine::Handle<engine::GameObject>(spriteArea);
    m_standardButton = engine::Handle<StandardButton>(button);
}

void TouchOutsideToClose::Update() {
    if (engine::Input::GetTouchCount() == 0) return;
    // Later fingers are ignored: index 0 alone decides.
    const engine::Touch& touch = engine::Input::GetTouch(0);
    // Where the touch began or moved is never looked at, so a drag from inside to outside counts
    // as outside.
    if (touch.phase != engine::TouchPhase::Ended) return;
    // An area that is not set cannot contain the touch; with neither set, each ended touch closes.
    const bool inside =
        (m_hasScreenAreaToIgnore && IsTouchInsideUIElement(m_screenAreaToIgnore, touch.position)) ||
        (m_spriteCustomizerAreaToIgnore && IsTouchInsideSprite(m_spriteCustomizerAreaToIgnore.Get(), touch.position));
    if (inside) return;
    DebugLogWrapper::Log(
        "[UI] Touch outside to close at " + std::to_string(touch.position.x) + ", " + std::to_string(touch.position.y),
        this);
    // Down and up in the same update make one full press, so the button's click listeners run as
    // for a real one.
    if (StandardButton* button = m_standardButton.Get()) {
        button->PressDown();
        button->PressUp();
    }
}

bool TouchOutsideToClose::IsTouchInsideUIElement(const engine::Rect& rect, engine::Vector2 screenPosition) {
    return rect.Contains(screenPosition);
}

bool TouchOutsideToClose::IsTouchInsideSprite(const engine::GameObject* spriteObject, engine::Vector2 screenPosition) {
    const auto* sprite = spriteObject ? spriteObject->GetComponent<engine::SlicedSprite>() : nullptr;
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!sprite || !camera) return false;
    const engine::Vector3 point = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
    // A flat sprite has no depth: its world rectangle is what counts.
    const engine::Bounds local = sprite->GetBounds();
    const engine::Transform& transform = spriteObject->GetTransform();
    // For a 200 x 100 sprite centred at (600, 400) without scaling the corners are (500, 350) and
    // (700, 450).
    const engine::Vector3 a = transform.TransformPoint(local.Min());
    const engine::Vector3 b = transform.TransformPoint(local.Max());
    // A mirrored transform can swap the corners, so each axis is put in order first. All four
    // edges count as inside.
    return point.x >= std::min(a.x, b.x) && point.x <= std::max(a.x, b.x) && point.y >= std::min(a.y, b.y) &&
           point.y <= std::max(a.y, b.y);
}
