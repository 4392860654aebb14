/*
 * Gathers passengers and frees the trapped ones when the mechanism is switched. Release first
 * chooses a speaker among the registered passengers, then goes through them, passing each its
 * share of the speech setting. The choice itself works on a plain list of rarities, apart from the
 * handles.
 */
#include "game/awayteam/rescue/AwayTeamMechanismRescueNPC.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismRescueNPC);

using Rarity = CrewMemberData::Rarity;

void AwayTeamMechanismRescueNPC::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_flipLogic", m_flipLogic);
    engine::Field(v, "m_doRescueSpeech", m_doRescueSpeech);
    engine::Field(v, "m_doRescueSpeechAll", m_doRescueSpeechAll);
}

void AwayTeamMechanismRescueNPC::RegisterBehaviour(AwayTeamRescuablePassengerDefaultBehaviour* behaviour) {
    // A passenger registered twice is stored twice but freed once, as the first SetReleased takes
    // it out of Trapped.
    if (behaviour) m_behaviours.emplace_back(behaviour);
}

int AwayTeamMechanismRescueNPC::ChooseSpeakerIndex(const std::vector<Rarity>& rarities) {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(rarities.size()); ++i) {
        const Rarity r = rarities[static_cast<size_t>(i)];
        const bool chosenLegendary = chosen >= 0 && rarities[static_cast<size_t>(chosen)] == Rarity::Legendary;
        // For Normal, UltraRare, Legendary, UltraRare the choice moves 0, 1, 2 and stays at 2.
        // With Normal only, it stays at 0.
        if (r == Rarity::Legendary || chosen < 0 || (r == Rarity::UltraRare && !chosenLegendary)) chosen = i;
    }
    return chosen;
}

AwayTeamRescuablePassengerDefaultBehaviour* AwayTeamMechanismRescueNPC::ChooseSpeaker() const {
    // Both lists grow together and skip null handles, so an index into the rarities also fits
    // present.
    std::vector<AwayTeamRescuablePassengerDefaultBehaviour*> present;
    std::vector<Rarity> rarities;
    for (const auto& handle : m_behaviours)
        if (AwayTeamRescuablePassengerDefaultBehaviour* b = handle.Get()) {
            present.push_back(b);
            rarities.push_back(b->GetRarity());
        }
    const int i = ChooseSpeakerIndex(rarities);
    return i >= 0 ? present[static_cast<size_t>(i)] : nullptr;
}

void AwayTeamMechanismRescueNPC::Release() {
    const AwayTeamRescuablePassengerDefaultBehaviour* speaker = ChooseSpeaker();
    for (const auto& handle : m_behaviours) {
        AwayTeamRescuablePassengerDefaultBehaviour* b = handle.Get();
        // Freed or rescued already: a repeated signal must not send it off (or aboard) again.
        if (!b || b->GetState() != AwayTeamRescuablePassengerDefaultBehaviour::RescuedState::Trapped) continue;
        b->SetReleased(m_doRescueSpeechAll || (m_doRescueSpeech && b == speaker));
    }
}
