/*
 * Keeps a pip's sprite in step with its state: the setters choose a state and its sprite name, and
 * Show swaps the sprite when the state differs from the current one, which lets displays call them
 * every frame.
 */
#include "game/control/panels/reactor/ReactorPowerUnitDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(ReactorPowerUnitDisplay);

void ReactorPowerUnitDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    engine::Field(v, "m_sprite", m_sprite);
    engine::Field(v, "m_spriteFull", m_spriteFull);
    engine::Field(v, "m_spriteFullBoost", m_spriteFullBoost);
    engine::Field(v, "m_spriteFullOverdrive", m_spriteFullOverdrive);
    engine::Field(v, "m_spriteEmpty", m_spriteEmpty);
    engine::Field(v, "m_spriteForDeactivated01", m_spriteForDeactivated01);
    engine::Field(v, "m_spriteForDeactivated02", m_spriteForDeactivated02);
    engine::Field(v, "m_spriteLocked", m_spriteLocked);
}

void ReactorPowerUnitDisplay::Show(State state, const std::string& spriteName) {
    // The test is on the state and not the sprite name. m_currentState starts as Unset, which no
    // setter passes, so the first call gets through.
    if (state == m_currentState) return;
    m_currentState = state;
    if (engine::Sprite* sprite = m_sprite.Get()) sprite->SetSprite(spriteName);
}

void ReactorPowerUnitDisplay::SetEmpty() { Show(State::Empty, m_spriteEmpty); }

void ReactorPowerUnitDisplay::SetLocked() { Show(State::Locked, m_spriteLocked); }

// boost outranks overdrive when both are set. ReactorDrivenSystemStatusDisplay and
// ReactorStatusDisplayCurrentPips pass false for it and flag their boost units through overdrive.
void ReactorPowerUnitDisplay::SetFull(bool boost, bool overdrive) {
    if (boost)
        Show(State::FullBoost, m_spriteFullBoost);
    else if (overdrive)
        Show(State::FullOverdrive, m_spriteFullOverdrive);
    else
        Show(State::Full, m_spriteFull);
}

void ReactorPowerUnitDisplay::SetDeactivated(bool redDamage) {
    if (redDamage)
        Show(State::DeactivatedRed, m_spriteForDeactivated02);
    else
        Show(State::Deactivated, m_spriteForDeactivated01);
}
