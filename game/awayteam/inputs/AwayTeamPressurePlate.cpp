/*
 * Trigger calls add and remove entries in m_characters, and the first arrival and last departure
 * make SetState move the plate, colour its centre and signal the mechanisms. SetIsFunctional
 * overrides this: switching off keeps the list but forces a release, and switching on reads the
 * list to decide whether to press again. Only SetState changes m_isPressed, so each change sends
 * one signal.
 */
#include "game/awayteam/inputs/AwayTeamPressurePlate.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(AwayTeamPressurePlate);

void AwayTeamPressurePlate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_connectedMechanisms", m_connectedMechanisms);
    engine::Field(v, "m_playerControlledOnly", m_playerControlledOnly);
    engine::Field(v, "m_setFunctionalInitially", m_setFunctionalInitially);
    engine::Field(v, "m_lightingObjectPlate", m_lightingObjectPlate);
    engine::Field(v, "m_lightingObjectFrame", m_lightingObjectFrame);
    engine::Field(v, "m_framePoweredOnColor", m_framePoweredOnColor);
    engine::Field(v, "m_framePoweredOffColor", m_framePoweredOffColor);
    engine::Field(v, "m_centrePressedColor", m_centrePressedColor);
    engine::Field(v, "m_centreNotPressedColorPowerOn", m_centreNotPressedColorPowerOn);
    engine::Field(v, "m_centreNotPressedColorPowerOff", m_centreNotPressedColorPowerOff);
    engine::Field(v, "m_platePositionNormal", m_platePositionNormal);
    engine::Field(v, "m_platePositionPressed", m_platePositionPressed);
    engine::Field(v, "m_plateMovementPosition", m_plateMovementPosition);
}

// The first call always runs (the plate starts non-functional), so the looks are set either way.
void AwayTeamPressurePlate::Start() {
    SetIsFunctional(true);
    SetIsFunctional(m_setFunctionalInitially);
}

// Null never counts. Adding and removing both ask this, so with m_playerControlledOnly set an
// enemy neither presses the plate nor releases it.
bool AwayTeamPressurePlate::Counts(const CharacterAvatar* character) const {
    return character && (!m_playerControlledOnly || character->IsPlayerControlled());
}

void AwayTeamPressurePlate::AddToTrigger(CharacterAvatar* character) {
    if (!Counts(character)) return;
    // Recorded even while the plate is non-functional, because SetIsFunctional consults the list
    // when the plate comes back.
    m_characters.emplace_back(character);
    if (!m_isPressed && m_isFunctional) SetState(true);
}

void AwayTeamPressurePlate::RemoveFromTrigger(CharacterAvatar* character) {
    if (!Counts(character)) return;
    // Handles gone empty (characters destroyed inside) go with any removal.
    auto it =
        std::find_if(m_characters.begin(), m_characters.end(), [&](const auto& h) { return h.Get() == character; });
    // One entry goes per call, so a character added twice has to be removed twice.
    if (it != m_characters.end()) m_characters.erase(it);
    std::erase_if(m_characters, [](const auto& h) { return !h; });
    if (m_characters.empty() && m_isPressed && m_isFunctional) SetState(false);
}

void AwayTeamPressurePlate::SetState(bool pressed) {
    // The unpressed colour depends on m_isFunctional, so SetIsFunctional updates that flag before
    // calling here.
    const engine::Color& centre =
        pressed ? m_centrePressedColor
                : (m_isFunctional ? m_centreNotPressedColorPowerOn : m_centreNotPressedColorPowerOff);
    if (AwayTeamLightingObject* plate = m_lightingObjectPlate.Get()) plate->SetEmissiveColor(centre);
    if (engine::Transform* moving = m_plateMovementPosition.Get())
        moving->SetLocalPosition(pressed ? m_platePositionPressed : m_platePositionNormal);
    // The looks above are applied even without a change, since an unpressed plate still recolours
    // when its power goes.
    if (pressed == m_isPressed) return;
    // Stored before the signals go out: they run at once, and one that led back here must find the
    // new state.
    m_isPressed = pressed;
    DebugLogWrapper::Log("[AWAY TEAM] Plate " + GetGameObject().GetName() + (pressed ? " pressed" : " released"));
    if (pressed)
        AwayTeamMechanism::SwitchOnAll(m_connectedMechanisms);
    else
        AwayTeamMechanism::SwitchOffAll(m_connectedMechanisms);
}

void AwayTeamPressurePlate::SetIsFunctional(bool functional) {
    if (functional == m_isFunctional) return;
    m_isFunctional = functional;
    // Characters destroyed while standing here must not press the plate as it comes back.
    std::erase_if(m_characters, [](const auto& h) { return !h; });
    SetState(functional && !m_characters.empty());
    if (AwayTeamLightingObject* frame = m_lightingObjectFrame.Get())
        frame->SetEmissiveColor(functional ? m_framePoweredOnColor : m_framePoweredOffColor);
}
