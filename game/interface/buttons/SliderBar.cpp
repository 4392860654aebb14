/*
 * Turns touches and controller presses into a clamped value and shows it through the fill's scale
 * and the thumb's position. OnTouch converts a finger to a world point and hands it to PressDown,
 * OffDrag or PressUp; a new value goes through SetValue, which moves the visuals and tells the
 * listeners. Two flags carry the press: m_isOnPressedDown for the press itself and
 * m_isInteractionDown for the controller filter being on the stack, and they can end at different
 * times. Awake measures the thumb's range, so the thumb's place is right only after it has run.
 */
#include "game/interface/buttons/SliderBar.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/buttons/ButtonSizeFitter.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/filters/UIInteractionFilter.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"

VX_REGISTER_COMPONENT(SliderBar);

// m_value is not visited, so it stays at its initial 0 until SetValue is called. The two thumb
// limits are visited, but Awake overwrites them with measured ones.
void SliderBar::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_backgroundSprite", m_backgroundSprite);
    engine::Field(v, "m_useHoverSprite", m_useHoverSprite);
    engine::Field(v, "m_spriteStandard", m_spriteStandard);
    engine::Field(v, "m_spriteDown", m_spriteDown);
    engine::Field(v, "m_spriteDisabled", m_spriteDisabled);
    engine::Field(v, "m_spriteHoverOptional", m_spriteHoverOptional);
    engine::Field(v, "m_size", m_size);
    engine::Field(v, "m_hoverSizePaddingTotal", m_hoverSizePaddingTotal);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
    engine::Field(v, "m_thumbScale", m_thumbScale);
    engine::Field(v, "m_interactionFilterController", m_interactionFilterController);
    engine::Field(v, "m_thumbMoveAmount", m_thumbMoveAmount);
    engine::Field(v, "m_thumbPosition", m_thumbPosition);
    engine::Field(v, "m_thumbPosMin", m_thumbPosMin);
    engine::Field(v, "m_thumbPosMax", m_thumbPosMax);
    engine::Field(v, "m_startAudio", m_startAudio);
    engine::Field(v, "m_endAudio", m_endAudio);
    engine::Field(v, "m_doAudio", m_doAudio);
    engine::Field(v, "m_shouldApplyChangesOnValidate", m_shouldApplyChangesOnValidate);
}

// Only stores the references; nothing is measured or moved until Awake. The fill goes into
// m_thumbScale, whose x scale follows the value, and the thumb into m_thumbPosition, whose local x
// does.
void SliderBar::SetUp(engine::Sprite* face, engine::Vector2 size, engine::GameObject* fill, engine::GameObject* thumb,
                      UIInteractionFilter* controllerFilter) {
    m_backgroundSprite = face;
    m_size = size;
    m_thumbScale = fill;
    m_thumbPosition = thumb;
    m_interactionFilterController = controllerFilter;
}

void SliderBar::SetFaces(std::string standard, std::string down, std::string disabled, std::string hover) {
    m_spriteStandard = std::move(standard);
    m_spriteDown = std::move(down);
    m_spriteDisabled = std::move(disabled);
    m_spriteHoverOptional = std::move(hover);
    // An empty hover name switches the hover face off, so HoverOver and HoverOff then leave the
    // face alone.
    m_useHoverSprite = !m_spriteHoverOptional.empty();
}

// Insets the thumb's travel by half its own width at both ends so that it stays within the bar.
// With a bar 210 wide and a thumb 64 wide the limits are 32 - 105 = -73 and 105 - 32 = 73. Without
// a thumb sprite the inset is 0.
void SliderBar::Awake() {
    float halfThumb = 0.0f;
    if (engine::GameObject* thumb = m_thumbPosition.Get())
        if (const auto* sprite = thumb->GetComponent<engine::Sprite>()) halfThumb = sprite->GetBounds().extents.x;
    // The fill's sliced sprite stands for the bar's drawn width when there is one.
    float width = std::max(m_size.x, m_size.y);
    if (engine::GameObject* fill = m_thumbScale.Get())
        if (const auto* sprite = fill->GetComponent<engine::SlicedSprite>()) width = sprite->GetDimensions().x;
    m_thumbPosMin = halfThumb - width * 0.5f;
    m_thumbPosMax = width * 0.5f - halfThumb;
    // Places the fill and thumb by the new limits. It goes through SetValue, so listeners already
    // subscribed are called here too.
    SetValue(m_value);
}

void SliderBar::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void SliderBar::OnDisable() {
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    if (m_doAudio && !m_endAudio.empty()) engine::Audio::PostEvent(m_endAudio, &GetGameObject());
    // A filter left on the stack would go on blocking stick events for a slider that is no longer
    // enabled.
    TakeControllerFilterOff();
    UISelectable::OnDisable();
}

void SliderBar::TakeControllerFilterOff() {
    // The flag is set only when PressDown adds the filter, so each add gets at most one removal,
    // however many of PressUp and OnDisable arrive.
    if (!m_isInteractionDown) return;
    m_isInteractionDown = false;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    UIInteractionFilter* filter = m_interactionFilterController.Get();
    if (stack && filter) stack->RemoveUIInteractionFilterController(*filter);
}

void SliderBar::SetValue(float value) {
    m_value = std::clamp(value, 0.0f, 1.0f);
    if (engine::GameObject* fill = m_thumbScale.Get()) fill->GetTransform().SetLocalScale({m_value, 1, 1});
    // Maps the value linearly between the limits: with -73 and 73, a value of 0.25 puts the thumb
    // at -73 + 0.25 * 146 = -36.5.
    if (engine::GameObject* thumb = m_thumbPosition.Get())
        thumb->GetTransform().SetLocalPosition({m_thumbPosMin + m_value * (m_thumbPosMax - m_thumbPosMin), 0, 0});
    OnValueChanged.Invoke();
}

void SliderBar::SetValueFromWorld(const engine::Vector3& world) {
    // Dividing by 2.1 instead of 2 brings both ends a little inside the bar. For a width of 210,
    // half is 100: a finger 50 left of the centre gives -0.5 * 0.5 + 0.5 = 0.25, and one at the
    // edge, 105 to the right, gives 1.025, which SetValue clamps to 1.
    const float half = m_size.x / 2.1f;
    // A bar of no width has no position to read, so the value stays as it was instead of coming
    // from a division by zero.
    if (half == 0.0f) return;
    SetValue((world.x - GetTransform().GetPosition().x) / half * 0.5f + 0.5f);
}

// Returns true only for a touch inside the enabled collider. A drag that has left the bar is still
// followed, but answers false.
bool SliderBar::OnTouch(const engine::Touch& touch) {
    // A slider that takes no interaction does not move under the finger either.
    if (!IsInteractionEnabled()) return false;
    if (const UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
        occlusion && occlusion->IsOccluded(GetVisualGroupDepth()))
        return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr;
    const engine::Camera* view = camera ? camera->GetCamera() : nullptr;
    if (!view) return false;
    engine::Vector3 world = view->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    // The point is moved to the slider's own depth, so the bounds test below is not decided by the
    // depth that the screen conversion gave.
    world.z = GetTransform().GetPosition().z;
    const InteractionData data({0, 0}, world, camera, {0, 0});

    const auto* collider = GetGameObject().GetComponent<engine::BoxCollider>();
    if (m_thumbPosition && collider && collider->IsEnabled() && collider->GetBounds().Contains(world)) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                PressDown(data);
                break;
            case engine::TouchPhase::Moved:
                // A finger that went down elsewhere and slides onto the bar also gets here;
                // OffDrag ignores it because no press is in progress.
                OffDrag(data);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                PressUp(data);
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
        return true;
    }
    // Reached when the finger is outside the collider. Without this part a finger lifted beside
    // the bar would leave the slider pressed.
    if (m_isOnPressedDown) {
        if (touch.phase == engine::TouchPhase::Moved)
            OffDrag(data);
        else if (touch.HasEnded())
            PressUp(data);
    }
    return false;
}

void SliderBar::PressDown(const InteractionData& data) {
    m_isOnPressedDown = true;
    // The value is set before the down face and the start sound, so listeners hear of the new
    // value first.
    SetValueFromWorld(data.m_worldRaycastHitPosition);
    PressDown();
}

void SliderBar::PressDown() {
    m_isOnPressedDown = true;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    // The filter goes on only while the controller stack is in use, and the flag keeps a repeated
    // press from adding it a second time.
    if (stack && stack->IsControllerStack() && !m_isInteractionDown)
        if (UIInteractionFilter* filter = m_interactionFilterController.Get()) {
            m_isInteractionDown = true;
            stack->AddUIInteractionFilterController(*filter);
        }
    ShowFace(m_spriteDown);
    if (m_doAudio && !m_startAudio.empty()) engine::Audio::PostEvent(m_startAudio, &GetGameObject());
}

void SliderBar::OffDrag(const InteractionData& data) {
    if (m_isOnPressedDown) SetValueFromWorld(data.m_worldRaycastHitPosition);
}

// The controller filter's own release lets the slider go even after the standard controller
// filter released the press underneath it (which it does as soon as the slider's filter takes
// the highlight); otherwise a slider grabbed with the controller could never be let go.
void SliderBar::PressUp() {
    // With both flags off the press has already ended, and returning here avoids a second end
    // sound and leaves the present face alone.
    if (!m_isOnPressedDown && !m_isInteractionDown) return;
    m_isOnPressedDown = false;
    TakeControllerFilterOff();
    ShowFace(m_spriteStandard);
    if (m_doAudio && !m_endAudio.empty()) engine::Audio::PostEvent(m_endAudio, &GetGameObject());
}

// Ends a press without taking the controller filter off. After a controller grab only
// m_isOnPressedDown is cleared: the down face stays, no end sound is posted, and the later PressUp
// still gets through on m_isInteractionDown.
void SliderBar::Release() {
    if (!m_isOnPressedDown) return;
    m_isOnPressedDown = false;
    if (m_isInteractionDown) return;  // the controller filter keeps it until its own release
    ShowFace(m_spriteStandard);
    if (m_doAudio && !m_endAudio.empty()) engine::Audio::PostEvent(m_endAudio, &GetGameObject());
}

void SliderBar::ShowFace(const std::string& sprite) {
    if (engine::Sprite* face = m_backgroundSprite.Get()) face->SetSprite(sprite);
}

void SliderBar::HideHoverFrame() {
    if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(false);
}

void SliderBar::HoverOver() {
    if (m_useHoverSprite) ShowFace(m_spriteHoverOptional);
    HideHoverFrame();
}

void SliderBar::HoverOff() {
    // Goes back to the standard face only if the hover face is the one showing, so a down or
    // disabled face is not overwritten when the hover ends.
    if (const engine::Sprite* face = m_backgroundSprite.Get();
        m_useHoverSprite && face && face->GetSpriteName() == m_spriteHoverOptional)
        ShowFace(m_spriteStandard);
    HideHoverFrame();
}

void SliderBar::OnInteractionEnabledChange(bool enabled) {
    // A press in progress ends with the interaction.
    if (!enabled && (m_isOnPressedDown || m_isInteractionDown)) PressUp();
    // Has to follow PressUp, which puts the standard face on and would otherwise cover the
    // disabled one.
    ShowFace(enabled ? m_spriteStandard : m_spriteDisabled);
    HideHoverFrame();
}

// Fits the collider, the face and the hover frame to m_size and returns the components that the
// fitter reported in changed.
std::vector<engine::Component*> SliderBar::UpdateSize() {
    ButtonSizeFitter::Changed changed;
    ButtonSizeFitter::FitCollider(GetGameObject(), m_size, changed);
    ButtonSizeFitter::FitFace(m_backgroundSprite.Get(), m_size, changed);
    ButtonSizeFitter::FitHoverFrame(m_hoverHierarchy.Get(), m_size, m_hoverSizePaddingTotal, changed);
    return changed;
}
