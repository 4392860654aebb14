/*
 * Keeps a list of the player-controlled characters inside and switches the connected mechanisms
 * when it fills from empty and when it empties again.
 */
#include "game/awayteam/inputs/AwayTeamAreaTriggerMechanism.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(AwayTeamAreaTriggerMechanism);

void AwayTeamAreaTriggerMechanism::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_connectedMechanisms", m_connectedMechanisms);
}

void AwayTeamAreaTriggerMechanism::AddToTrigger(CharacterAvatar* character) {
    if (!character || !character->IsPlayerControlled()) return;
    m_characters.emplace_back(character);
    // Tested after adding, so a second character sends nothing. Someone who enters outside away
    // team mode is still listed, and no on is sent for them later.
    if (m_characters.size() == 1 && AwayTeamManager::IsAwayTeamMode())
        AwayTeamMechanism::SwitchOnAll(m_connectedMechanisms);
}

void AwayTeamAreaTriggerMechanism::RemoveFromTrigger(CharacterAvatar* character) {
    if (!character || !character->IsPlayerControlled()) return;
    auto it =
        std::find_if(m_characters.begin(), m_characters.end(), [&](const auto& h) { return h.Get() == character; });
    if (it == m_characters.end()) return;
    m_characters.erase(it);
    // Characters destroyed inside the area leave dead handles, which would otherwise hold the
    // mechanisms on.
    std::erase_if(m_characters, [](const auto& h) { return !h; });
    if (m_characters.empty()) AwayTeamMechanism::SwitchOffAll(m_connectedMechanisms);
}
