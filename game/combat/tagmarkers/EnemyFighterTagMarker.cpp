/*
 * Drives the sprites of a fighter's tag marker from two sources: scanner events, and the tag state
 * of the target behind it. Awake subscribes to the marker's events, and its set-up event finds the
 * target record that the later steps read. Pulses and scanner-off only move a target alpha; the
 * tick eases the shown alpha towards it, recolours the scanner sprites and swaps the tag sprites
 * when the state changes.
 */
#include "game/combat/tagmarkers/EnemyFighterTagMarker.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"

VX_REGISTER_COMPONENT(EnemyFighterTagMarker);

void EnemyFighterTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uiMarker", m_uiMarker);
    engine::Field(v, "m_scannerDependentSprites", m_scannerDependentSprites);
    engine::Field(v, "m_scannerSprites", m_scannerSprites);
    engine::Field(v, "m_pulseColor", m_pulseColor);
    engine::Field(v, "m_ignoreTargetIdentifier", m_ignoreTargetIdentifier);
    engine::Field(v, "m_priorityTagHighlight", m_priorityTagHighlight);
    engine::Field(v, "m_priorityTagged", m_priorityTagged);
    engine::Field(v, "m_regularTaggedSprite", m_regularTaggedSprite);
    engine::Field(v, "m_priorityTaggedEdgeSprite", m_priorityTaggedEdgeSprite);
    engine::Field(v, "m_regularTaggedEdgeSprite", m_regularTaggedEdgeSprite);
    engine::Field(v, "m_edgeSprite", m_edgeSprite);
    engine::Field(v, "m_regularSprite", m_regularSprite);
    engine::Field(v, "m_isMothership", m_isMothership);
}

void EnemyFighterTagMarker::Awake() {
    TaggableUIMarker* marker = m_uiMarker.Get();
    if (!marker) return;
    m_pulse = marker->OnPulse().Subscribe(this, &EnemyFighterTagMarker::ScannerPulse);
    m_off = marker->OnScannerOff().Subscribe(this, &EnemyFighterTagMarker::ScannerOff);
    m_setUp = marker->OnSetUp().Subscribe(this, &EnemyFighterTagMarker::SetUp);
    // Remembers the marker actually subscribed to, so that OnDestroy unsubscribes from that one
    // even if m_uiMarker has been changed since.
    m_subscribed = marker;
}

void EnemyFighterTagMarker::OnDestroy() {
    if (TaggableUIMarker* marker = m_subscribed.Get()) {
        marker->OnPulse().Unsubscribe(m_pulse);
        marker->OnScannerOff().Unsubscribe(m_off);
        marker->OnSetUp().Unsubscribe(m_setUp);
    }
    m_subscribed.Reset();
}

// Runs from the marker's set-up event, once the marker has an item. Without an item the earlier
// target is kept; with an item but no record on it or above it, the target is cleared.
void EnemyFighterTagMarker::SetUp() {
    const TaggableUIMarker* marker = m_uiMarker.Get();
    const TaggableItem* item = marker ? marker->GetTaggableItem() : nullptr;
    if (!item) return;
    // The record may sit beside the item or on the ship above it.
    TargetIdentifier* target = item->GetGameObject().GetComponent<TargetIdentifier>();
    if (!target) target = item->GetGameObject().GetComponentInParent<TargetIdentifier>();
    m_targetIdentifier = target;
}

// Without a target the marker counts as not stealthed, so pulses show and tags are kept.
bool EnemyFighterTagMarker::Stealthed() const {
    const TargetIdentifier* target = m_targetIdentifier.Get();
    return target && target->IsStealthed();
}

// A stealthed ship does not answer the pulse, unless this marker ignores the target record.
void EnemyFighterTagMarker::ScannerPulse() {
    if (m_ignoreTargetIdentifier || !Stealthed()) m_alphaTarget = 1.0f;
}

void EnemyFighterTagMarker::ScannerOff() {
    m_alphaTarget = 0.0f;
    // Losing the scanner also costs a stealthed ship its tag; other ships keep theirs and only
    // fade.
    if (m_ignoreTargetIdentifier || !Stealthed()) return;
    const TaggableUIMarker* marker = m_uiMarker.Get();
    if (TaggableItem* item = marker ? marker->GetTaggableItem() : nullptr) item->ClearTag();
}

void EnemyFighterTagMarker::Tick() { TickBy(static_cast<float>(engine::Time::DeltaTime())); }

void EnemyFighterTagMarker::TickBy(float dt) {
    // Read before the alpha moves, so the dependent sprites follow one tick late: the tick that
    // first raises the alpha from 0 still leaves them off.
    const bool wasShowing = m_currentAlpha > 0.0f;
    // Closes a share of the gap each tick. With dt 0.02 the share is 0.2, so a fresh pulse takes
    // the alpha from 0 to 0.2. The clamp stops a tick longer than 0.1 seconds from overshooting
    // the target.
    m_currentAlpha += (m_alphaTarget - m_currentAlpha) * std::clamp(10.0f * dt, 0.0f, 1.0f);
    // The target itself sinks by 0.25 a second, so a pulse of 1 runs out after four seconds unless
    // another one renews it.
    if (m_alphaTarget > 0.0f) m_alphaTarget = std::max(m_alphaTarget - 0.25f * dt, 0.0f);
    for (const auto& handle : m_scannerDependentSprites)
        if (engine::Renderer* renderer = handle.Get()) renderer->SetEnabled(wasShowing);
    if (m_currentAlpha != m_lastAlpha) {
        engine::Color colour = m_pulseColor;
        colour.a = m_currentAlpha;
        for (const auto& handle : m_scannerSprites)
            if (engine::Sprite* sprite = handle.Get()) sprite->SetColor(colour);
        m_lastAlpha = m_currentAlpha;
    }
    // A mothership marker fades like the others but never has its tag sprites changed here.
    if (m_isMothership) return;
    const TargetIdentifier* target = m_targetIdentifier.Get();
    TagSpriteState state = TagSpriteState::Default;
    // A priority tag wins over a priority highlight when the target has both.
    if (target && target->IsPriorityTagged())
        state = TagSpriteState::PriorityTagged;
    else if (target && target->IsPriorityHighlight())
        state = TagSpriteState::PriorityHighlight;
    if (state != m_currentState) ApplyState(state);
}

void EnemyFighterTagMarker::ApplyState(TagSpriteState state) {
    m_currentState = state;
    // The highlight state has no edge sprite of its own and shares the regular one; only the main
    // sprite tells it from the default.
    const std::string& edge =
        state == TagSpriteState::PriorityTagged ? m_priorityTaggedEdgeSprite : m_regularTaggedEdgeSprite;
    const std::string& regular = state == TagSpriteState::PriorityTagged      ? m_priorityTagged
                                 : state == TagSpriteState::PriorityHighlight ? m_priorityTagHighlight
                                                                              : m_regularTaggedSprite;
    // An empty name leaves the sprite as it is, so a marker can do without a picture for some
    // states.
    if (engine::Sprite* sprite = m_edgeSprite.Get(); sprite && !edge.empty()) sprite->SetSprite(edge);
    if (engine::Sprite* sprite = m_regularSprite.Get(); sprite && !regular.empty()) sprite->SetSprite(regular);
}
