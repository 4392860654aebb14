/*
 * Rates recent losses once in Start, sends the result to the influencer, and afterwards watches
 * the crew only while that value is below 0. m_active links the two phases: Evaluate sets it, and
 * Watch clears it when it resets the value to 0, which also stops the per-frame work in Update.
 * Watch therefore does nothing until Evaluate has run.
 */
#include "game/campaign/difficulty/RecentDeathsDifficultyModifier.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/persistence/SaveData.h"

VX_REGISTER_COMPONENT(RecentDeathsDifficultyModifier);

void RecentDeathsDifficultyModifier::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_influencer", m_influencer);
}

// Adds a crew part and a ship part. No losses at all give -0.5 - 0.25 = -0.75. The highest sum,
// 0.75 + 0.125 + 0.35 + 0.25 = 1.475, exceeds the range, and SetValue clamps it to 1.
float RecentDeathsDifficultyModifier::RecentLossesValue(int32_t crewLost5, int32_t crewLost2, int32_t shipsLost5,
                                                        int32_t shipsLost2) {
    float value;
    if (crewLost5 == 0)
        value = -0.5f;
    else if (crewLost2 == 0)
        value = -0.25f;
    else if (crewLost2 == 1)
        value = 0.0f;
    else if (crewLost2 <= 4)
        value = 0.5f;
    else
        value = 0.75f;

    if (shipsLost5 == 0) {
        value -= 0.25f;
    } else {
        // Recent losses weigh more than older ones: three ships lost in five missions add 0.725 if
        // one fell in the last two, but only -0.125 + 0.25 = 0.125 if none did.
        if (shipsLost2 == 0) {
            value -= 0.125f;
        } else {
            value += 0.125f;
            if (shipsLost5 >= 3) value += 0.35f;
        }
        if (shipsLost5 >= 3) value += 0.25f;
    }
    return value;
}

bool RecentDeathsDifficultyModifier::CrewEndsEasing(const std::vector<CharacterState>& crew) {
    if (std::find(crew.begin(), crew.end(), CharacterState::Dead) != crew.end()) return true;
    return std::count(crew.begin(), crew.end(), CharacterState::Incapacitated) == 2;
}

void RecentDeathsDifficultyModifier::SetValue(float value) {
    if (BalanceReactionInfluencer* influencer = m_influencer.Get())
        influencer->SetDifficultyValue(std::clamp(value, -1.0f, 1.0f));
}

void RecentDeathsDifficultyModifier::Evaluate() {
    const SaveData* save = campaign_context::CurrentSave();
    // Without a save all counts are 0, so the value is -0.75 and the watch is active.
    const float value =
        save ? RecentLossesValue(save->GetCrewLossesInLastMissions(5), save->GetCrewLossesInLastMissions(2),
                                 save->GetShipLossesInLastMissions(5), save->GetShipLossesInLastMissions(2))
             : RecentLossesValue(0, 0, 0, 0);
    // A value of 0 or more is never watched and stays as set here, whatever happens to the crew.
    m_active = value < 0.0f;
    SetValue(value);
}

void RecentDeathsDifficultyModifier::Watch(const std::vector<CharacterState>& crew) {
    if (!m_active || !CrewEndsEasing(crew)) return;
    SetValue(0.0f);
    m_active = false;
}

void RecentDeathsDifficultyModifier::Start() { Evaluate(); }

void RecentDeathsDifficultyModifier::Update() {
    if (!m_active) return;
    ContextControl* control = ContextControl::Instance();
    CrewSpawner* spawner = control ? control->GetCrewSpawner() : nullptr;
    if (!spawner) return;
    std::vector<CharacterState>& states = m_states;
    states.clear();
    for (const engine::Handle<CharacterAvatar>& avatar : spawner->GetSpawnedCrew()) {
        const CharacterAvatar* member = avatar.Get();
        const CharacterHealthState* health = member ? member->GetHealthState() : nullptr;
        // Members without an avatar or health state are left out of the counts. If none remain,
        // the empty list ends nothing and the watch goes on next frame.
        if (health) states.push_back(health->GetCurrentState());
    }
    Watch(states);
}
