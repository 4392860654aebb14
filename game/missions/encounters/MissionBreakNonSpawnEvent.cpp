/*
 * Turns the state of the mission into a request for a random event. Both PerformAction overloads
 * lead to Perform, which adds a random draw to the balance's difficulty and passes the sum to
 * BuildRequest. BuildRequest reads the scene's singletons and leaves the decisions to static
 * helpers that work on plain values. The finished request goes to the mission manager, which picks
 * the event. Missing singletons fall back to neutral values; only a missing mission manager stops
 * the whole action.
 */
#include "game/missions/encounters/MissionBreakNonSpawnEvent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionBreakNonSpawnEvent);

using namespace BreakEventFlags;

void MissionBreakNonSpawnEvent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_campaignContext", m_campaignContext);
}

void MissionBreakNonSpawnEvent::PerformAction() { Perform(false); }

// The draw is never negative, so an `amt` of 0 always leaves the flag off, while 1 covers half of
// the draw's range and makes either outcome equally likely.
void MissionBreakNonSpawnEvent::PerformAction(float amt) { Perform(engine::SharedRandom::Range(0.0f, 2.0f) < amt); }

int32_t MissionBreakNonSpawnEvent::AllowedTypes(int32_t missionAllowed, bool hasAsteroids, bool hazardWithWarning,
                                                bool hasBlackHole) {
    // The area can only take types away. Both rules may apply at once, and the result may be 0,
    // for example a black hole in a mission that allows neither EmptySector nor Outpost.
    int32_t allowed = missionAllowed;
    if (hasAsteroids || hazardWithWarning) allowed &= ~(Battle | Meteor);
    if (hasBlackHole) allowed &= (EmptySector | Outpost);
    return allowed;
}

// Higher values mean the player is doing worse. The limits belong to the better band, except that
// -0.75 itself is already neutral. A difficulty of -0.6 shows how the draw matters: -0.1 makes it
// -0.7, neutral, while +0.25 makes it -0.35, doing badly.
int32_t MissionBreakNonSpawnEvent::PlayerContext(float a) {
    if (a < -0.75f) return PlayerDoingWell;
    if (a <= -0.5f) return PlayerNeutral;
    if (a <= -0.3f) return PlayerDoingBadly;
    return PlayerDoingVeryBadly;
}

MissionBreakNonSpawnEvent::HackCodeLean MissionBreakNonSpawnEvent::LeanTowardsHackCodes(bool returnJourney,
                                                                                        bool containsHackingEvent,
                                                                                        bool codesOutstanding) {
    HackCodeLean lean;
    // At most one lean is set. Outward bound in a mission with hacking, outstanding codes set
    // neither; in the other cases they set m_usesCode.
    if (!returnJourney && containsHackingEvent)
        lean.m_givesCode = !codesOutstanding;
    else
        lean.m_usesCode = codesOutstanding;
    return lean;
}

namespace {
// One crew member strictly below the share is enough: with a maximum of 100, 65 counts as low and
// 67 doesn't. Empty entries and members without a health state are skipped, and no crew at all
// means no low health.
bool CrewHasLowHealth() {
    const CrewSpawner* crew = MissionSceneParts::Crew();
    if (!crew) return false;
    for (const auto& member : crew->GetSpawnedCrew()) {
        const CharacterHealthState* health = member ? member->GetHealthState() : nullptr;
        if (health &&
            health->GetCurrentHealthTotal() < MissionBreakNonSpawnEvent::c_lowHealthShare * health->GetMaxHealth())
            return true;
    }
    return false;
}

bool MedicalBayDepleted() {
    const ShipSystems* ship = MissionSceneParts::Ship();
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    const auto* bay = stations ? dynamic_cast<const MedicalBayStation*>(stations->GetMedicalBayStation()) : nullptr;
    // The limit itself counts as depleted. A missing ship or station, or one that isn't a
    // MedicalBayStation, counts as not depleted.
    return bay && bay->GetCapacityNormalised() <= MissionBreakNonSpawnEvent::c_medBayDepletedShare;
}
}  // namespace

MissionRandomEvents::Request MissionBreakNonSpawnEvent::BuildRequest(bool ignoreAlwaysEnemies,
                                                                     float adjustWithDraw) const {
    MissionRandomEvents::Request request;
    request.m_ignoreAlwaysEnemies = ignoreAlwaysEnemies;
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    // The return to base is left out because this flag decides whether the ship is already on its
    // way home; counting that objective would keep it false for the whole journey.
    const bool complete = objectives && objectives->IsCompleteExcludingReturnToBase();
    const MissionManager* manager = MissionManager::Instance();
    const MissionData* md = manager ? manager->GetCurrentMission() : nullptr;
    // Without a mission this is 0, and AllowedTypes only clears bits, so the request then allows
    // no type.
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
    // The context is a set of bits: one band for how the player is doing and one journey
    // direction, then low health if it applies and the campaign stage.
    request.m_context = PlayerContext(adjustWithDraw) | (complete ? IsReturnJourney : IsOutwardJourney);
    if (CrewHasLowHealth()) request.m_context |= OneOrMoreLowHealth;
    const HackCodeSource* bank = CommsServices::Find().GetHackCodeBank();
    const HackCodeLean lean =
        LeanTowardsHackCodes(complete, md && md->ContainsHackingEvent(), bank && bank->HasOutstandingCodes());
    request.m_prioritiseGivesHackCode = lean.m_givesCode;
    request.m_prioritiseUseHackCode = lean.m_usesCode;
    request.m_medBayPartDepleted = MedicalBayDepleted();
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
    // The draw leans upwards, by 0.075 on average, so the player tends to be judged as doing
    // slightly worse than the balance says. With no balance the sum is -0.1 to 0.25, which
    // PlayerContext always reads as doing very badly.
    const float adjust = (balance ? balance->GetDifficultyAdjust() : 0.0f) + engine::SharedRandom::Range(-0.1f, 0.25f);
    // The evaluator on this same object goes along with the request, so that the event can hand
    // control back to the area's standard spawns.
    manager->SpawnRandomEvent(BuildRequest(ignoreAlwaysEnemies, adjust),
                              GetGameObject().GetComponent<MissionEventEvaluateBalanceState>());
}
