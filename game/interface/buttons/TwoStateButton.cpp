/*
 * Keeps a button's face sprite, label colour and label offset in step with its state: held down,
 * highlighted, and open to interaction or not. Touches come in through OnTouch, and the press
 * methods change the look first and then tell listeners through OnClick or OnRelease. The button
 * is registered with the touch prioritiser only while enabled. Apart from that, UpdateSize fits
 * the collider, face, hover frame and text wrap to m_size and returns the components that changed.
 * The face, label and bump node may be unset, and the code that draws them then does nothing.
 */
#include "game/interface/buttons/TwoStateButton.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/buttons/ButtonSizeFitter.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(TwoStateButton);

// The visitor knows each field by its quoted name, so a renamed member should keep its string.
// Press and highlight state is left out.
void TwoStateButton::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_backgroundSprite", m_backgroundSprite);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_textSetterBumpNode", m_textSetterBumpNode);
    engine::Field(v, "m_defaultNamedText", m_defaultNamedText);
    engine::Field(v, "m_setDefaultNamedText", m_setDefaultNamedText);
    engine::Field(v, "m_spriteStandard", m_spriteStandard);
    engine::Field(v, "m_spriteHighlight", m_spriteHighlight);
    engine::Field(v, "m_spriteDown", m_spriteDown);
    engine::Field(v, "m_spriteDownHighlight", m_spriteDownHighlight);
    engine::Field(v, "m_spriteDisabled", m_spriteDisabled);
    engine::Field(v, "m_textDownOffset", m_textDownOffset);
    engine::Field(v, "m_textColorStandard", m_textColorStandard);
    engine::Field(v, "m_textColorDown", m_textColorDown);
    engine::Field(v, "m_textColorHighlight", m_textColorHighlight);
    engine::Field(v, "m_textColorDisabled", m_textColorDisabled);
    engine::Field(v, "m_size", m_size);
    engine::Field(v, "m_textSizePaddingTotal", m_textSizePaddingTotal);
    engine::Field(v, "m_hoverSizePaddingTotal", m_hoverSizePaddingTotal);
    engine::Field(v, "m_audioEventOnDownPress", m_audioEventOnDownPress);
    engine::Field(v, "m_audioEventOnSuccessfulClick", m_audioEventOnSuccessfulClick);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
    engine::Field(v, "m_boxColliderPaddingUp", m_boxColliderPaddingUp);
    engine::Field(v, "m_boxColliderPaddingDown", m_boxColliderPaddingDown);
    engine::Field(v, "m_boxColliderPaddingLeft", m_boxColliderPaddingLeft);
    engine::Field(v, "m_boxColliderPaddingRight", m_boxColliderPaddingRight);
    // A stored size that isn't zero takes the place of the measurement in originalSize().
    engine::Field(v, "m_originalSize", m_originalSize);
}

// Only stores the values; a new face appears at the next change of state.
void TwoStateButton::SetLooks(engine::Sprite* face, TextSetter* label, std::string standard, std::string highlight,
                              std::string down, std::string downHighlight, std::string disabled) {
    m_backgroundSprite = face;
    m_textSetter = label;
    m_spriteStandard = std::move(standard);
    m_spriteHighlight = std::move(highlight);
    m_spriteDown = std::move(down);
    m_spriteDownHighlight = std::move(downHighlight);
    m_spriteDisabled = std::move(disabled);
}

void TwoStateButton::SetTextColors(engine::Color standard, engine::Color down, engine::Color highlight,
                                   engine::Color disabled) {
    m_textColorStandard = standard;
    m_textColorDown = down;
    m_textColorHighlight = highlight;
    m_textColorDisabled = disabled;
}

void TwoStateButton::Awake() {
    // Awake runs while the object is active, so this reads the flag itself.
    TakeInteractionFlag();
    SetTouchPriority(100);
    ShowTextColor(m_textColorStandard);
    if (m_setDefaultNamedText) {
        RefreshDefaultText();
        // The callback holds a handle instead of this, so a call that arrives after the button is
        // gone finds null and does nothing.
        engine::Handle<TwoStateButton> self(this);
        m_defaultTextFollower.Follow([self] {
            if (TwoStateButton* button = self.Get()) button->RefreshDefaultText();
        });
    }
}

void TwoStateButton::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void TwoStateButton::OnDisable() {
    UISelectable::OnDisable();
    // Disabling can happen while the scene is torn down, so this lookup must not create a manager
    // just to unregister from it.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
}

void TwoStateButton::OnDestroy() {
    m_defaultTextFollower.Stop();
    UISelectable::OnDestroy();
}

// The pressed state is read first because the base call changes it. That call can also run
// listeners that destroy the button, so the handle is tested before any member is touched again. A
// press that ended in PressUp has already cleared m_isDown, so it isn't released as well.
bool TwoStateButton::OnTouch(const engine::Touch& touch) {
    const bool wasPressed = IsTouchedDown();
    engine::Handle<TwoStateButton> self(this);
    const bool answer = UISelectable::OnTouch(touch);
    // A press that ended off the button (or whose touch vanished) gives up its down look.
    if (self && wasPressed && !IsTouchedDown() && m_isDown) Release();
    return answer;
}

void TwoStateButton::ShowFace(const std::string& sprite) {
    if (engine::Sprite* face = m_backgroundSprite.Get()) face->SetSprite(sprite);
}

void TwoStateButton::ShowTextColor(const engine::Color& color) {
    if (TextSetter* label = m_textSetter.Get()) label->SetColor(color);
}

// Rest is the node's local origin, not a remembered position, so an offset set on the node itself
// is lost at the first reset.
void TwoStateButton::SetBump(bool bumped) {
    if (engine::Transform* bump = m_textSetterBumpNode.Get())
        bump->SetLocalPosition(bumped ? m_textDownOffset : engine::Vector3());
}

// The highlight selects between two down faces, but the text has one down colour for both.
void TwoStateButton::PressDown() {
    m_isDown = true;
    ShowTextColor(m_textColorDown);
    ShowFace(m_isHighlighted ? m_spriteDownHighlight : m_spriteDown);
    SetBump(true);
    if (!m_audioEventOnDownPress.empty()) engine::Audio::PostEvent(m_audioEventOnDownPress, &GetGameObject());
}

void TwoStateButton::PressUp() {
    m_isDown = false;
    ShowTextColor(m_textColorStandard);
    ShowFace(RestingFace());
    SetBump(false);
    if (!m_audioEventOnSuccessfulClick.empty())
        engine::Audio::PostEvent(m_audioEventOnSuccessfulClick, &GetGameObject());
    // Comes last: listeners see the button at rest, and one that destroys it leaves no later line
    // here to touch it.
    OnClick.Invoke();
}

// Ends a press without a click: the look resets as in PressUp, but there is no click sound and
// OnRelease fires in place of OnClick.
void TwoStateButton::Release() {
    m_isDown = false;
    ShowTextColor(m_textColorStandard);
    ShowFace(RestingFace());
    SetBump(false);
    OnRelease.Invoke();
}

// A press in progress is dropped silently, with neither OnClick nor OnRelease. With m_isDown
// cleared, OnTouch won't release it later either.
void TwoStateButton::OnInteractionEnabledChange(bool enabled) {
    m_interactionFlag = enabled;
    m_isDown = false;
    ShowTextColor(enabled ? m_textColorStandard : m_textColorDisabled);
    ShowFace(enabled ? RestingFace() : m_spriteDisabled);
    SetBump(false);
}

// While interaction is off, the highlight is only recorded, so the disabled look stays. Setting
// the same value again redraws nothing, which leaves the down colour of a held button alone.
void TwoStateButton::SetHighlighted(bool highlighted) {
    if (highlighted != m_isHighlighted && m_interactionFlag) {
        if (m_isDown)
            ShowFace(highlighted ? m_spriteDownHighlight : m_spriteDown);
        else
            ShowFace(highlighted ? m_spriteHighlight : m_spriteStandard);
        ShowTextColor(highlighted ? m_textColorHighlight : m_textColorStandard);
    }
    m_isHighlighted = highlighted;
}

void TwoStateButton::SetText(ProcessedStringPtr text) {
    if (TextSetter* label = m_textSetter.Get()) label->SetText(std::move(text));
    // A text set by hand ends the following of the default text; otherwise the next refresh would
    // overwrite it.
    m_defaultTextFollower.Stop();
}

TextSetter* TwoStateButton::GetTextSetter() const { return m_textSetter.Get(); }

void TwoStateButton::RefreshDefaultText() {
    if (!m_setDefaultNamedText) return;
    if (TextSetter* label = m_textSetter.Get()) label->SetTextFromLanguageString(m_defaultNamedText);
}

// Measured from the collider on first use and then kept. A length under 0.00001 counts as not
// measured yet, so without a collider the result is zero and each call looks again. UpdateSize
// overwrites the collider, so a first call made after it returns the fitted size with padding.
engine::Vector2 TwoStateButton::originalSize() {
    if (m_originalSize.SqrMagnitude() < 1e-10f) {
        const auto* collider = GetGameObject().GetComponent<engine::BoxCollider>();
        m_originalSize = collider ? engine::Vector2(collider->GetSize().x, collider->GetSize().y) : engine::Vector2();
    }
    return m_originalSize;
}

std::vector<engine::Component*> TwoStateButton::UpdateSize(engine::Vector2 size) {
    m_size = size;
    return UpdateSize();
}

std::vector<engine::Component*> TwoStateButton::UpdateSize() {
    std::vector<engine::Component*> changed;
    if (auto* collider = GetGameObject().GetComponent<engine::BoxCollider>()) {
        // Padding widens the box on its own side only, so the centre moves by half the difference.
        // With width 200, left 10 and right 30, the box is 240 wide and centred at 10, reaching
        // from -110 to 130. The depth is kept, but raised to at least 1.
        const engine::Vector3 size(m_size.x + m_boxColliderPaddingLeft + m_boxColliderPaddingRight,
                                   m_size.y + m_boxColliderPaddingUp + m_boxColliderPaddingDown,
                                   std::max(collider->GetSize().z, 1.0f));
        const engine::Vector3 centre((m_boxColliderPaddingRight - m_boxColliderPaddingLeft) * 0.5f,
                                     (m_boxColliderPaddingUp - m_boxColliderPaddingDown) * 0.5f,
                                     collider->GetCenter().z);
        // Differences below 0.00001 are ignored, so repeating a fit neither writes to the collider
        // nor lists it as changed.
        if ((collider->GetSize() - size).SqrMagnitude() >= 1e-10f ||
            (collider->GetCenter() - centre).SqrMagnitude() >= 1e-10f) {
            collider->SetSize(size);
            collider->SetCenter(centre);
            changed.push_back(collider);
        }
    }
    // The face gets the bare m_size; the collider padding enlarges only the area that can be hit.
    ButtonSizeFitter::FitFace(m_backgroundSprite.Get(), m_size, changed);
    ButtonSizeFitter::FitHoverFrame(m_hoverHierarchy.Get(), m_size, m_hoverSizePaddingTotal, changed);
    ButtonSizeFitter::FitTextWrap(m_textSetter.Get(), m_size.x, m_textSizePaddingTotal.x, changed);
    return changed;
}
