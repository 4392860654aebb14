/*
 * A button that shows a charge: ready to press, running, then refilling. Callers report progress
 * through SetFullyCharged, SetRunProgress and SetRechargeProgress; each sizes the fill directly
 * and hands the phase to SetState, which redraws only when the phase or the enabled flag changed.
 * RebuildDisplay also swaps between the main and the cancel half, so that colliders and hover
 * frames follow the phase. Presses and hovers then touch just the half in use, going by the same
 * state fields.
 */
#include "game/interface/buttons/RechargeButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/interface/interaction/TouchPrioLevel.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(RechargeButton);

void RechargeButton::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_backgroundSprite", m_backgroundSprite);
    engine::Field(v, "m_cancelBackgroundSprite", m_cancelBackgroundSprite);
    engine::Field(v, "m_cancelIconSprite", m_cancelIconSprite);
    engine::Field(v, "m_fillSprite", m_fillSprite);
    engine::Field(v, "m_useActiveHighlight", m_useActiveHighlight);
    engine::Field(v, "m_ActiveHighlight", m_ActiveHighlight);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_textSetterBumpNode", m_textSetterBumpNode);
    engine::Field(v, "m_cancelTextSetterBumpNode", m_cancelTextSetterBumpNode);
    engine::Field(v, "m_defaultNamedText", m_defaultNamedText);
    engine::Field(v, "m_setDefaultNamedText", m_setDefaultNamedText);
    engine::Field(v, "m_spriteStandard", m_spriteStandard);
    engine::Field(v, "m_spriteDown", m_spriteDown);
    engine::Field(v, "m_spriteDisabled", m_spriteDisabled);
    engine::Field(v, "m_textDownOffset", m_textDownOffset);
    engine::Field(v, "m_textDownOffsetDisabled", m_textDownOffsetDisabled);
    engine::Field(v, "m_textColorStandard", m_textColorStandard);
    engine::Field(v, "m_textColorDown", m_textColorDown);
    engine::Field(v, "m_textColorDisabled", m_textColorDisabled);
    engine::Field(v, "m_size", m_size);
    engine::Field(v, "m_fillSizePaddingTotal", m_fillSizePaddingTotal);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
    engine::Field(v, "m_lockedHover", m_lockedHover);
    engine::Field(v, "m_fillTintStart", m_fillTintStart);
    engine::Field(v, "m_fillTintEnd", m_fillTintEnd);
    engine::Field(v, "m_fillTintRamp", m_fillTintRamp);
    engine::Field(v, "m_cancellable", m_cancellable);
    engine::Field(v, "m_mainCollider", m_mainCollider);
    engine::Field(v, "m_cancelCollider", m_cancelCollider);
    engine::Field(v, "m_cancelHover", m_cancelHover);
    engine::Field(v, "m_cancelSpriteStandard", m_cancelSpriteStandard);
    engine::Field(v, "m_cancelSpriteDown", m_cancelSpriteDown);
    engine::Field(v, "m_cancelSpriteDisabled", m_cancelSpriteDisabled);
    engine::Field(v, "m_isChargeUp", m_isChargeUp);
    engine::Field(v, "m_additionalTintSprites", m_additionalTintSprites);
    engine::Field(v, "m_chargeUpBar", m_chargeUpBar);
    engine::Field(v, "m_manualFillSpriteMaxSize", m_manualFillSpriteMaxSize);
    engine::Field(v, "m_useManualFillSpriteSize", m_useManualFillSpriteSize);
}

void RechargeButton::SetParts(const Parts& parts) {
    // Stores the handles and redraws nothing. m_currentHover keeps its earlier object until Awake
    // or a later state switch picks it again.
    m_backgroundSprite = parts.background;
    m_cancelBackgroundSprite = parts.cancelBackground;
    m_cancelIconSprite = parts.cancelIcon;
    m_fillSprite = parts.fill;
    m_textSetter = parts.label;
    m_textSetterBumpNode = parts.labelNode;
    m_cancelTextSetterBumpNode = parts.cancelNode;
    m_hoverHierarchy = parts.hover;
    m_lockedHover = parts.lockedHover;
    m_cancelHover = parts.cancelHover;
    m_ActiveHighlight = parts.activeHighlight;
    m_mainCollider = parts.mainCollider;
    m_cancelCollider = parts.cancelCollider;
    m_chargeUpBar = parts.chargeUpBar;
}

void RechargeButton::SetSprites(std::string standard, std::string down, std::string disabled,
                                std::string cancelStandard, std::string cancelDown, std::string cancelDisabled) {
    // The names are only kept here; a sprite shows its new picture the next time a state, press or
    // release draws it.
    m_spriteStandard = std::move(standard);
    m_spriteDown = std::move(down);
    m_spriteDisabled = std::move(disabled);
    m_cancelSpriteStandard = std::move(cancelStandard);
    m_cancelSpriteDown = std::move(cancelDown);
    m_cancelSpriteDisabled = std::move(cancelDisabled);
}

void RechargeButton::SetTextColors(engine::Color standard, engine::Color down, engine::Color disabled) {
    m_textColorStandard = standard;
    m_textColorDown = down;
    m_textColorDisabled = disabled;
}

void RechargeButton::SetAdditionalTintSprites(const std::vector<engine::Sprite*>& sprites) {
    // Replaces the earlier list instead of adding to it. The new sprites get their tint at the
    // next ShowColors.
    m_additionalTintSprites.clear();
    for (engine::Sprite* sprite : sprites) m_additionalTintSprites.emplace_back(sprite);
}

void RechargeButton::Awake() {
    // Awake runs while the object is active, so this reads the flag itself.
    m_interactionFlag = IsInteractionEnabled();
    // Set in Awake, ahead of OnEnable, where the button registers with the prioritization manager.
    SetTouchPriority(static_cast<int32_t>(TouchPrioLevel::UIButtons));
    if (m_setDefaultNamedText) {
        RefreshDefaultText();
        // The callback holds a handle and not a bare pointer, so a call that comes after the
        // button is gone does nothing.
        engine::Handle<RechargeButton> self(this);
        m_defaultTextFollower.Follow([self] {
            if (RechargeButton* button = self.Get()) button->RefreshDefaultText();
        });
    }
    m_currentHover = m_hoverHierarchy;
    // The button starts out charged and enabled, even if the flag read above was false.
    SetFullyCharged(true);
}

void RechargeButton::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void RechargeButton::OnDisable() {
    UISelectable::OnDisable();
    // Asks only for a manager that already exists: switching a button off must not create one just
    // to unregister from it.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
}

void RechargeButton::OnDestroy() {
    UISelectable::OnDestroy();
    // Stopped here and not in OnDisable, so the default text keeps following while the button is
    // disabled.
    m_defaultTextFollower.Stop();
}

void RechargeButton::RefreshDefaultText() {
    // The follower calls this as well, so clearing the flag after Awake also stops later
    // refreshes.
    if (!m_setDefaultNamedText) return;
    if (TextSetter* label = m_textSetter.Get()) label->SetTextFromLanguageString(m_defaultNamedText);
}

void RechargeButton::SetText(ProcessedStringPtr text) {
    // While m_setDefaultNamedText is on, the next refresh of the default text replaces what is set
    // here.
    if (TextSetter* label = m_textSetter.Get()) label->SetText(std::move(text));
}

engine::GameObject* RechargeButton::GetCurrentHover() const { return m_currentHover.Get(); }

// --- Progress ------------------------------------------------------------------------------------

void RechargeButton::SetFullyCharged(bool interactionEnabled) {
    SetFillSpriteSize(1.0f);
    // The bar of a charge-up button measures the run alone, so it is emptied once the button is
    // ready, while the fill sprite shows full.
    if (m_isChargeUp)
        if (IProgressBar* bar = m_chargeUpBar.Get()) bar->SetValue(0.0f);
    // The state goes first, so that a redraw set off by the enabled change below already shows the
    // charged look.
    SetState(State::FullyCharged, interactionEnabled);
    SetInteractionEnabled(interactionEnabled);
}

void RechargeButton::SetRunProgress(float progress, bool canCancel) {
    // The two kinds show a run in opposite ways. At progress 0.25 a normal button's fill is a
    // quarter wide; a charge-up button has an empty fill and its bar stands at 0.75.
    if (m_isChargeUp) {
        SetFillSpriteSize(0.0f);
        if (IProgressBar* bar = m_chargeUpBar.Get()) bar->SetValue(1.0f - progress);
    } else {
        SetFillSpriteSize(engine::Mathf::Clamp01(progress));
    }
    // During a run the button is enabled only for cancelling, so the caller and the button's own
    // setting must both allow it.
    SetState(State::Running, canCancel && m_cancellable);
}

void RechargeButton::SetRechargeProgress(float progress) {
    progress = engine::Mathf::Clamp01(progress);
    if (m_isChargeUp)
        if (IProgressBar* bar = m_chargeUpBar.Get()) bar->SetValue(0.0f);
    SetFillSpriteSize(progress);
    // Interaction is turned off for the refill, however far it has come; reaching progress 1 does
    // not make the button ready, SetFullyCharged does.
    SetState(State::Recharging, false);
}

void RechargeButton::SetFillSpriteSize(float fraction) {
    // NaN progress (a zero-length skill) shows as empty rather than as a broken mesh.
    if (!(fraction == fraction)) fraction = 0.0f;
    engine::SlicedSprite* fill = m_fillSprite.Get();
    if (!fill) return;
    // Only the width follows the fraction. A size of 100 x 40 with padding 10 x 10 gives a full
    // fill of 90 x 30, and a fraction of 0.5 makes it 45 x 30.
    const engine::Vector2 full =
        m_useManualFillSpriteSize ? m_manualFillSpriteMaxSize : m_size - m_fillSizePaddingTotal;
    fill->SetDimensions({fraction * full.x, full.y});
    // The ramp shapes the blend between the two tints; clamping keeps a curve that overshoots from
    // leaving the range between them.
    const float t = engine::Mathf::Clamp01(m_fillTintRamp.Evaluate(fraction));
    fill->SetColor(m_fillTintStart + (m_fillTintEnd - m_fillTintStart) * t);
    // At exactly 0 the renderer is switched off, so no zero-width fill is drawn. The stored flag
    // limits the component lookup to calls where this changes.
    const bool enabled = fraction != 0.0f;
    if (enabled != m_fillSpriteEnabled) {
        m_fillSpriteEnabled = enabled;
        if (auto* renderer = fill->GetGameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(enabled);
    }
}

// --- States --------------------------------------------------------------------------------------

void RechargeButton::SetState(State state, bool interactionEnabled) {
    // Progress is reported again and again within one phase, so an unchanged phase ends here
    // without a redraw. m_isDisplayingEnabled is the flag as last drawn and m_interactionFlag the
    // flag as it now stands; both have to match the request.
    if (interactionEnabled == m_isDisplayingEnabled && interactionEnabled == m_interactionFlag &&
        state == m_currentState)
        return;
    // Stored before the enabled change, whose handler redraws from m_currentState.
    m_currentState = state;
    if (interactionEnabled != m_interactionFlag) SetInteractionEnabled(interactionEnabled);
    // Needed when only the state changed. After an enabled change it may repeat a redraw already
    // made, with the same result.
    RebuildDisplay();
}

void RechargeButton::OnInteractionEnabledChange(bool enabled) {
    // Updated before the redraw, which reads this copy of the flag.
    m_interactionFlag = enabled;
    RebuildDisplay();
}

void RechargeButton::RebuildDisplay() {
    // Everything below is drawn from the state and the flag alone, so running it twice gives the
    // same look. Noting the flag as displayed is what lets SetState skip the next identical
    // request.
    m_isDisplayingEnabled = m_interactionFlag;
    switch (m_currentState) {
        case State::Recharging:
            ShowCancelDisabled();
            // The fill stays active although the rest looks disabled, because it is what shows the
            // refill.
            ShowColors(m_textColorDisabled, true);
            ShowPressedLook(m_spriteDisabled, false);
            SwitchToNormal();
            break;
        case State::Running:
            ShowColors(m_textColorStandard, true);
            ShowPressedLook(m_spriteDown, true);
            // An enabled, cancellable run shows a live cancel half and a disabled one a greyed
            // half. An enabled button that is not cancellable matches neither branch, as it has no
            // cancel half to draw.
            if (m_interactionFlag && m_cancellable) {
                ShowCancelBackground(m_cancelSpriteStandard);
                PlaceCancel(engine::Vector3());
                if (engine::Sprite* icon = m_cancelIconSprite.Get()) icon->SetColor(m_textColorStandard);
            } else if (!m_interactionFlag) {
                ShowCancelDisabled();
            }
            SwitchToCancel();
            break;
        case State::FullyCharged:
            if (m_interactionFlag) {
                ShowColors(m_textColorStandard, true);
                ShowBackground(m_spriteStandard);
                PlaceLabel(engine::Vector3());
            } else {
                // The one case that switches the fill object off: the charge is full but the
                // button cannot be used.
                ShowColors(m_textColorDisabled, false);
                ShowBackground(m_spriteDisabled);
                PlaceLabel(m_textDownOffsetDisabled);
            }
            ShowHighlight(false);
            ShowCancelDisabled();
            SwitchToNormal();
            break;
        // No phase has been reported yet, so an enabled change arriving this early draws nothing.
        case State::NotSet:
            break;
    }
}

void RechargeButton::SwitchToCancel() {
    // A button that cannot be cancelled keeps its main frame as the current one, so hovering
    // during its run still shows that.
    if (m_cancellable) m_currentHover = m_cancelHover;
    // Frames are swapped here only under a hovering pointer. Otherwise they are left alone, and
    // HoverOver later switches on the one m_currentHover names.
    if (m_isHovered) {
        const bool showStandard = !m_cancellable;
        if (m_cancellable)
            if (engine::GameObject* cancelHover = m_cancelHover.Get()) cancelHover->SetActive(true);
        if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(showStandard);
        if (engine::GameObject* locked = m_lockedHover.Get()) locked->SetActive(showStandard);
    }
    // Goes off whether or not the run can be cancelled, so the main half takes no touch while
    // running. Only a cancellable button gets the other collider in its place.
    SetColliderEnabled(m_mainCollider, false);
    if (m_cancellable) SetColliderEnabled(m_cancelCollider, true);
}

void RechargeButton::SwitchToNormal() {
    m_currentHover = m_hoverHierarchy;
    if (m_isHovered) {
        // HoverOff switches off just the current frame, which is the main one again by now, so a
        // cancel frame left on here would stay lit.
        if (m_cancellable)
            if (engine::GameObject* cancelHover = m_cancelHover.Get()) cancelHover->SetActive(false);
        if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(true);
        if (engine::GameObject* locked = m_lockedHover.Get()) locked->SetActive(true);
    }
    SetColliderEnabled(m_mainCollider, true);
    if (m_cancellable) SetColliderEnabled(m_cancelCollider, false);
}

// --- Press and hover -----------------------------------------------------------------------------

void RechargeButton::PressDown() {
    m_pressedDown = true;
    // A charged button moves its main half. In the other states only the cancel half can answer,
    // and a button without one keeps its look.
    if (m_currentState == State::FullyCharged) {
        ShowLabelColor(m_textColorDown);
        ShowBackground(m_spriteDown);
        PlaceLabel(m_textDownOffset);
    } else if (m_cancellable) {
        ShowCancelBackground(m_cancelSpriteDown);
        PlaceCancel(m_textDownOffset);
    }
}

void RechargeButton::PressUp() {
    // Cleared before the click, so that OnTouch does not take the finished press for an abandoned
    // one and call Release.
    m_pressedDown = false;
    DoOnClick();
}

bool RechargeButton::OnTouch(const engine::Touch& touch) {
    const bool wasPressed = IsTouchedDown();
    // The touch can end in a click whose listeners destroy the button, so the handle is checked
    // before any member is read again.
    engine::Handle<RechargeButton> self(this);
    const bool answer = UISelectable::OnTouch(touch);
    // A press that ended off the button (or whose touch vanished) gives up its pressed look.
    if (self && wasPressed && !IsTouchedDown() && m_pressedDown) Release();
    return answer;
}

void RechargeButton::Release() {
    m_pressedDown = false;
    // Undoes PressDown for the half that belongs to the present state, which may have changed
    // since the press began.
    if (m_currentState == State::FullyCharged) {
        ShowLabelColor(m_textColorStandard);
        ShowBackground(m_spriteStandard);
        PlaceLabel(engine::Vector3());
        ShowHighlight(false);
    } else if (m_cancellable) {
        ShowCancelBackground(m_cancelSpriteStandard);
        PlaceCancel(engine::Vector3());
    }
    UISelectable::Release();
}

void RechargeButton::HoverOver() {
    // Remembered so that a change of state under a resting pointer can swap the hover frames
    // itself.
    m_isHovered = true;
    UISelectable::HoverOver();
    if (engine::GameObject* hover = m_currentHover.Get()) hover->SetActive(true);
    if (engine::GameObject* locked = m_lockedHover.Get()) locked->SetActive(true);
}

void RechargeButton::HoverOff() {
    m_isHovered = false;
    UISelectable::HoverOff();
    if (engine::GameObject* hover = m_currentHover.Get()) hover->SetActive(false);
    if (engine::GameObject* locked = m_lockedHover.Get()) locked->SetActive(false);
}

// --- Looks ---------------------------------------------------------------------------------------

void RechargeButton::ShowColors(const engine::Color& color, bool fillActive) {
    // The extra sprites take the label's colour and so grey out with it. Presses go through
    // ShowLabelColor alone and leave those sprites as they are.
    ShowLabelColor(color);
    for (const engine::Handle<engine::Sprite>& tinted : m_additionalTintSprites)
        if (engine::Sprite* sprite = tinted.Get()) sprite->SetColor(color);
    if (engine::SlicedSprite* fill = m_fillSprite.Get()) fill->GetGameObject().SetActive(fillActive);
}

void RechargeButton::ShowPressedLook(const std::string& sprite, bool highlightOn) {
    // The caller chooses the sprite, so a recharging button can pair the disabled picture with the
    // pressed label position.
    ShowBackground(sprite);
    PlaceLabel(m_textDownOffset);
    ShowHighlight(highlightOn);
}

void RechargeButton::ShowCancelDisabled() {
    // The callers do not check this themselves; without it, a button that cannot be cancelled
    // would have its cancel parts redrawn.
    if (!m_cancellable) return;
    ShowCancelBackground(m_cancelSpriteDisabled);
    PlaceCancel(m_textDownOffsetDisabled);
    if (engine::Sprite* icon = m_cancelIconSprite.Get()) icon->SetColor(m_textColorDisabled);
}

void RechargeButton::ShowLabelColor(const engine::Color& color) {
    if (TextSetter* label = m_textSetter.Get()) label->SetColor(color);
}

void RechargeButton::ShowBackground(const std::string& sprite) {
    if (engine::Sprite* background = m_backgroundSprite.Get()) background->SetSprite(sprite);
}

void RechargeButton::ShowCancelBackground(const std::string& sprite) {
    if (engine::Sprite* background = m_cancelBackgroundSprite.Get()) background->SetSprite(sprite);
}

void RechargeButton::PlaceLabel(const engine::Vector3& at) {
    // The position is set outright, not added to, so repeated presses cannot make the label drift;
    // a zero vector is its resting place.
    if (engine::Transform* node = m_textSetterBumpNode.Get()) node->SetLocalPosition(at);
}

void RechargeButton::PlaceCancel(const engine::Vector3& at) {
    if (engine::Transform* node = m_cancelTextSetterBumpNode.Get()) node->SetLocalPosition(at);
}

void RechargeButton::ShowHighlight(bool on) {
    // With the setting off, the highlight object stays as the scene has it, neither shown nor
    // hidden.
    if (!m_useActiveHighlight) return;
    if (engine::GameObject* highlight = m_ActiveHighlight.Get()) highlight->SetActive(on);
}

void RechargeButton::SetColliderEnabled(const engine::Handle<engine::Collider>& collider, bool enabled) {
    // Redraws ask for the same switch repeatedly, so a collider already in the wanted state is not
    // set again.
    if (engine::Collider* c = collider.Get(); c && c->IsEnabled() != enabled) c->SetEnabled(enabled);
}
