/*
 * Decides once, in Awake, whether the target object is active, from the completed missions of the
 * current save and from the current game mode. A mission completed later has no effect on it here
 * until Awake runs again on a new instance.
 */
#include "game/campaign/MissionCompletedSetActive.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_COMPONENT(MissionCompletedSetActive);

void MissionCompletedSetActive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionReference", m_missionReference);
    engine::Field(v, "m_toActivate", m_toActivate);
}

void MissionCompletedSetActive::Awake() {
    engine::GameObject* target = m_toActivate.Get();
    if (!target) return;
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    // Without a state or a mode this stays false, and the save alone decides.
    const bool otherMode = mode && mode->GetIdentifierName() != state->GetGameModeNameMainCampaign();
    const SaveData* save = campaign_context::CurrentSave();
    bool completed = false;
    if (save) {
        const std::vector<std::string>& done = save->GetCompletedMissions();
        completed = std::find(done.begin(), done.end(), m_missionReference) != done.end();
    }
    // The call is made for false as well, so a target that starts active is hidden, also when
    // there is no save in the main campaign.
    target->SetActive(completed || otherMode);
}
