/*
 * Runs a push button: it follows one finger from press to lift, switches face, colours and label
 * offset to match, and invokes OnClick when the press ends on the button. OnTouch decides by
 * raycast whether the finger is on it and calls PressDown, HoldDown, PressUp or Release; the looks
 * all go through ShowLook. m_isTouchedDown and m_touchDownFingerId say whose press is running.
 * Since a click listener may destroy the button, OnTouch checks handles before it uses the object
 * again.
 */
#include "game/interface/buttons/StandardButton.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/buttons/ButtonSizeFitter.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/interface/interaction/UIRaycastLayers.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(StandardButton);

// The running press is not visited; only looks, sizes, texts and sounds are.
void StandardButton::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_backgroundSprite", m_backgroundSprite);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_additionalColorTexts", m_additionalColorTexts);
    engine::Field(v, "m_additionalColorSprites", m_additionalColorSprites);
    engine::Field(v, "m_textSetterBumpNode", m_textSetterBumpNode);
    engine::Field(v, "m_defaultNamedText", m_defaultNamedText);
    engine::Field(v, "m_setDefaultNamedText", m_setDefaultNamedText);
    engine::Field(v, "m_spriteStandard", m_spriteStandard);
    engine::Field(v, "m_spriteDown", m_spriteDown);
    engine::Field(v, "m_spriteDisabled", m_spriteDisabled);
    engine::Field(v, "m_textDownOffset", m_textDownOffset);
    engine::Field(v, "m_textColorStandard", m_textColorStandard);
    engine::Field(v, "m_textColorDown", m_textColorDown);
    engine::Field(v, "m_textColorDisabled", m_textColorDisabled);
    engine::Field(v, "m_additionalSpritesColorStandard", m_additionalSpritesColorStandard);
    engine::Field(v, "m_additionalSpritesColorDown", m_additionalSpritesColorDown);
    engine::Field(v, "m_additionalSpritesColorDisabled", m_additionalSpritesColorDisabled);
    engine::Field(v, "m_size", m_size);
    engine::Field(v, "m_textSizePaddingTotal", m_textSizePaddingTotal);
    engine::Field(v, "m_hoverSizePaddingTotal", m_hoverSizePaddingTotal);
    engine::Field(v, "m_audioEventOnDownPress", m_audioEventOnDownPress);
    engine::Field(v, "m_audioEventOnSuccessfulClick", m_audioEventOnSuccessfulClick);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
    engine::Field(v, "m_excludeFromDirectionalSearch", m_excludeFromDirectionalSearch);
}

void StandardButton::SetLooks(engine::Sprite* face, TextSetter* label, std::string standard, std::string down,
                              std::string disabled) {
    m_backgroundSprite = face;
    m_textSetter = label;
    m_spriteStandard = std::move(standard);
    m_spriteDown = std::move(down);
    m_spriteDisabled = std::move(disabled);
}

// Applies the standard colours but leaves the background sprite as it is; ShowLook sets that from
// the first change of state on.
void StandardButton::Awake() {
    SetTouchPriority(100);
    if (TextSetter* label = m_textSetter.Get()) label->SetColor(m_textColorStandard);
    for (const auto& text : m_additionalColorTexts)
        if (TextSetter* t = text.Get()) t->SetColor(m_textColorStandard);
    for (const auto& sprite : m_additionalColorSprites)
        if (engine::Sprite* s = sprite.Get()) s->SetColor(m_additionalSpritesColorStandard);
    if (m_setDefaultNamedText) {
        // The text is set once directly, so it does not depend on when the follower first calls
        // back.
        RefreshDefaultText();
        // The callback holds a handle instead of this, so a call that comes when the button is
        // gone does nothing.
        engine::Handle<StandardButton> self(this);
        m_defaultTextFollower.Follow([self] {
            if (StandardButton* button = self.Get()) button->RefreshDefaultText();
        });
    }
}

void StandardButton::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void StandardButton::OnDisable() {
    UISelectable::OnDisable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    // Forgets the press, so a finger still down when the button is enabled again cannot click it
    // by lifting.
    m_isTouchedDown = false;
}

void StandardButton::OnDestroy() {
    m_defaultTextFollower.Stop();
    UISelectable::OnDestroy();
}

void StandardButton::RefreshDefaultText() {
    // With the flag off a refresh does nothing, which leaves a text given through SetText in
    // place.
    if (!m_setDefaultNamedText) return;
    if (TextSetter* label = m_textSetter.Get()) label->SetTextFromLanguageString(m_defaultNamedText);
}

// While m_setDefaultNamedText is on, the next RefreshDefaultText replaces the text given here.
void StandardButton::SetText(ProcessedStringPtr text) {
    if (TextSetter* label = m_textSetter.Get()) label->SetText(std::move(text));
}

TextSetter* StandardButton::GetTextSetter() const { return m_textSetter.Get(); }

bool StandardButton::OnTouch(const engine::Touch& touch) {
    // A touch that was already handled gets the stored answer again, so delivering it twice does
    // not press or click twice.
    if (m_touchGuard.IsHandled(touch)) return m_touchGuard.answer;
    // Release and PressUp can run code that destroys the button or its object. The two are held
    // separately because the component may be gone while the object is still there.
    engine::Handle<StandardButton> self(this);
    engine::Handle<engine::GameObject> object(&GetGameObject());

    // A press whose contact left the screen unseen is over.
    if (m_isTouchedDown && touch.fingerId != m_touchDownFingerId && !engine::Input::FindTouch(m_touchDownFingerId)) {
        m_isTouchedDown = false;
        Release();
        if (!self) return true;
    }

    // Stays false when the button is occluded or has no camera, so a press lifted in that state
    // ends like one lifted beside the button.
    bool hits = false;
    const UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
    if (!occlusion || !occlusion->IsOccluded(GetVisualGroupDepth())) {
        const UIInteractionStack* stack = UIInteractionStack::Instance();
        if (const UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr) {
            engine::RaycastHit hit;
            // The collider that was hit must sit on the button's own object; one on a child or on
            // something in front does not count.
            hits = camera->Raycast(touch.position, UIRaycastLayers::GetTouchLayers(), hit) && hit.GetCollider() &&
                   &hit.GetCollider()->GetGameObject() == &GetGameObject();
        }
    }

    // Taken before the switch, because the cases below change m_isTouchedDown.
    const bool ownPress = m_isTouchedDown && touch.fingerId == m_touchDownFingerId;
    bool answer = false;
    // Sliding off does not end the press by itself. A finger that comes back and lifts on the
    // button still clicks.
    if (!hits) {
        // Lifted off the button: the press ends without a click.
        if (ownPress && touch.HasEnded()) {
            m_isTouchedDown = false;
            Release();
        }
    } else {
        if (IsInteractionEnabled()) {
            switch (touch.phase) {
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    if (ownPress) HoldDown();
                    break;
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled:
                    if (ownPress) {
                        // Cleared before PressUp, because after the click listeners have run this
                        // object may no longer exist to be written to.
                        m_isTouchedDown = false;
                        PressUp();
                    }
                    break;
                // A second finger takes the press over. With finger 1 down and then finger 2,
                // lifting finger 1 does nothing and lifting finger 2 clicks.
                case engine::TouchPhase::Began:
                    m_isTouchedDown = true;
                    m_touchDownFingerId = touch.fingerId;
                    PressDown();
                    break;
            }
        }
        // A hit counts as taken even with interaction off, so a disabled button still takes the
        // touch. The answer is false only when the button and its object are still there but the
        // object is inactive, for example after a click that hid it. The checks for gone objects
        // must come first, as the later ones use the object.
        answer = !self || !object || object->IsDestroyRequested() || object->IsActiveInHierarchy();
    }
    // The guard is a member, so it may be written only while the button exists; the answer itself
    // is a local.
    if (self) m_touchGuard.MarkHandled(touch, answer);
    return answer;
}

// Applies one complete state, so no part of the previous look remains. The bump node is set to the
// offset or to zero, not moved by it, so repeated presses do not add up, and its resting place has
// to be its local origin.
void StandardButton::ShowLook(const engine::Color& text, const engine::Color& sprites, const std::string& face,
                              bool bumped) {
    if (TextSetter* label = m_textSetter.Get()) label->SetColor(text);
    for (const auto& handle : m_additionalColorTexts)
        if (TextSetter* t = handle.Get()) t->SetColor(text);
    for (const auto& handle : m_additionalColorSprites)
        if (engine::Sprite* s = handle.Get()) s->SetColor(sprites);
    if (engine::Sprite* background = m_backgroundSprite.Get()) background->SetSprite(face);
    if (engine::Transform* bump = m_textSetterBumpNode.Get())
        bump->SetLocalPosition(bumped ? m_textDownOffset : engine::Vector3());
}

void StandardButton::PressDown() {
    ShowLook(m_textColorDown, m_additionalSpritesColorDown, m_spriteDown, true);
    if (!m_audioEventOnDownPress.empty()) engine::Audio::PostEvent(m_audioEventOnDownPress, &GetGameObject());
}

void StandardButton::PressUp() {
    ShowLook(m_textColorStandard, m_additionalSpritesColorStandard, m_spriteStandard, false);
    if (!m_audioEventOnSuccessfulClick.empty())
        engine::Audio::PostEvent(m_audioEventOnSuccessfulClick, &GetGameObject());
    // Comes last: a listener may destroy the button, and the look and the sound above still need
    // it.
    OnClick.Invoke();
}

// Ends a press with the same look as PressUp, but without the click sound and without OnClick.
void StandardButton::Release() {
    ShowLook(m_textColorStandard, m_additionalSpritesColorStandard, m_spriteStandard, false);
}

void StandardButton::OnInteractionEnabledChange(bool enabled) {
    // Cleared in both directions, so a press begun before the change cannot become a click after
    // it.
    m_isTouchedDown = false;
    if (enabled)
        ShowLook(m_textColorStandard, m_additionalSpritesColorStandard, m_spriteStandard, false);
    else
        ShowLook(m_textColorDisabled, m_additionalSpritesColorDisabled, m_spriteDisabled, false);
}

void StandardButton::SetSize(engine::Vector2 size) {
    m_size = size;
    UpdateSize();
}

// Fits the collider, face and hover frame to m_size, and the label's wrap to the width with the
// horizontal text padding. The returned list holds what the fitter reported as changed; SetSize
// ignores it.
std::vector<engine::Component*> StandardButton::UpdateSize() {
    ButtonSizeFitter::Changed changed;
    ButtonSizeFitter::FitCollider(GetGameObject(), m_size, changed);
    ButtonSizeFitter::FitFace(m_backgroundSprite.Get(), m_size, changed);
    ButtonSizeFitter::FitHoverFrame(m_hoverHierarchy.Get(), m_size, m_hoverSizePaddingTotal, changed);
    ButtonSizeFitter::FitTextWrap(m_textSetter.Get(), m_size.x, m_textSizePaddingTotal.x, changed);
    return changed;
}
