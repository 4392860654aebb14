#include "game/missions/encounters/MissionBreakNonSpawnEvent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(MissionBreakNonSpawnEvent);

using namespace BreakEventFlags;

void MissionBreakNonSpawnEvent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_campaignContext", m_campaignContext);
}

void MissionBreakNonSpawnEvent::PerformAction() { Perform(false); }

void MissionBreakNonSpawnEvent::PerformAction(float amt) { Perform(engine::SharedRandom::Range(0.0f, 2.0f) < amt); }

int32_t MissionBreakNonSpawnEvent::AllowedTypes(int32_t missionAllowed, bool hasAsteroids, bool hazardWithWarning,
                                                bool hasBlackHole) {
    int32_t allowed = missionAllowed;
    if (hasAsteroids || hazardWithWarning) allowed &= ~(Battle | Meteor);
    if (hasBlackHole) allowed &= (EmptySector | Outpost);
    return allowed;
}

int32_t MissionBreakNonSpawnEvent::PlayerContext(float a) {
    if (a < -0.75f) return PlayerDoingWell;
    if (a <= -0.5f) return PlayerNeutral;
    if (a <= -0.3f) return PlayerDoingBadly;
    return PlayerDoingVeryBadly;
}

MissionRandomEvents::Request MissionBreakNonSpawnEvent::BuildRequest(bool ignoreAlwaysEnemies,
                                                                     float adjustWithDraw) const {
    MissionRandomEvents::Request request;
    request.m_ignoreAlwaysEnemies = ignoreAlwaysEnemies;
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    const bool complete = objectives && objectives->IsCompleteExcludingReturnToBase();
    const MissionManager* manager = MissionManager::Instance();
    const MissionData* md = manager ? manager->GetCurrentMission() : nullptr;
    const int32_t missionAllowed = md ? md->GetAllowedBreakEvents(complete) : 0;
    bool asteroids = false, hazard = false, blackHole = false;
    if (const AreaManager* areas = AreaManager::Instance()) {
        if (const AreaInformation* info = areas->GetCurrentAreaInformation()) {
            asteroids = info->HasAsteroids();
            blackHole = info->HasBlackHole();
        }
        if (const AreaData* area = areas->GetCurrentArea())
            hazard = area->GetHazardousInformation() == AreaData::AreaMusicTypeHazardous::Hazardous &&
                     area->ShowWarningOnEnter();
    }
    request.m_allowedEventTypes = AllowedTypes(missionAllowed, asteroids, hazard, blackHole);
    request.m_context = PlayerContext(adjustWithDraw) | (complete ? IsReturnJourney : IsOutwardJourney);
    switch (m_campaignContext) {
        case CampaignContext::Easy:
            request.m_context |= CampaignIsEarly;
            break;
        case CampaignContext::Medium:
            request.m_context |= CampaignIsMiddle;
            break;
        case CampaignContext::Hard:
            request.m_context |= CampaignIsHard;
            break;
    }
    return request;
}

void MissionBreakNonSpawnEvent::Perform(bool ignoreAlwaysEnemies) {
    MissionManager* manager = MissionManager::Instance();
    if (!manager) return;
    const BalanceReactionState* balance = BalanceReactionState::Instance();
    const float adjust = (balance ? balance->GetDifficultyAdjust() : 0.0f) + engine::SharedRandom::Range(-0.1f, 0.25f);
    manager->SpawnRandomEvent(BuildRequest(ignoreAlwaysEnemies, adjust),
                              GetGameObject().GetComponent<MissionEventEvaluateBalanceState>());
}
