/*
 * Sends one switch to its mechanisms when a player-controlled character enters and, if set to
 * undo, the opposite once the area is empty. m_isPressed holds the last state sent and keeps
 * repeated entries from sending it again.
 */
#include "game/awayteam/inputs/AwayTeamCharacterTrigger.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(AwayTeamCharacterTrigger);

void AwayTeamCharacterTrigger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanisms", m_mechanisms);
    engine::Field(v, "m_shouldActivateMechanism", m_shouldActivateMechanism);
    engine::Field(v, "m_undoWhenVacant", m_undoWhenVacant);
}

// It starts in the state it does not send on entry: a trigger set to send off must send it on the
// first entry too.
void AwayTeamCharacterTrigger::Awake() { m_isPressed = !m_shouldActivateMechanism; }

void AwayTeamCharacterTrigger::TriggerWithCharacter(CharacterAvatar* character) {
    if (!character || !character->IsPlayerControlled()) return;
    m_characters.emplace_back(character);
    // The character is listed before this test, because the vacancy check needs those who came in
    // after the first one too.
    if (m_isPressed == m_shouldActivateMechanism) return;
    m_isPressed = m_shouldActivateMechanism;
    Send();
}

void AwayTeamCharacterTrigger::UntriggerWithCharacter(CharacterAvatar* character) {
    // Player control is not asked for here, so a character who lost it while inside still comes
    // off the list.
    if (!m_undoWhenVacant || !character) return;
    auto it =
        std::find_if(m_characters.begin(), m_characters.end(), [&](const auto& h) { return h.Get() == character; });
    if (it == m_characters.end()) return;
    m_characters.erase(it);
    // Dead handles must go before the empty test, or a destroyed character would block the undo.
    std::erase_if(m_characters, [](const auto& h) { return !h; });
    if (!m_characters.empty()) return;
    m_isPressed = !m_shouldActivateMechanism;
    Send();
}

void AwayTeamCharacterTrigger::Send() {
    if (m_isPressed)
        AwayTeamMechanism::SwitchOnAll(m_mechanisms);
    else
        AwayTeamMechanism::SwitchOffAll(m_mechanisms);
}
