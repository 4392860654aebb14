/*
 * Keeps what a character is doing during a mission: its action progress, current station, carried
 * item and last attack on board. EnterStation and LeaveStation change the station and, when
 * immediate, also tell the station and set the character's scale. Stations and items are held
 * through handles and resolved at each get.
 */
#include "game/crew/CharacterInMissionController.h"

#include <limits>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/CarryableItem.h"
#include "game/crew/CharacterAvatar.h"
#include "game/ship/Station.h"

VX_REGISTER_COMPONENT(CharacterInMissionController);

void CharacterInMissionController::VisitFields(engine::FieldVisitor& v) {}

void CharacterInMissionController::SetCurrentActionProgress(float progress, bool inProgress,
                                                            std::optional<std::string> icon) {
    m_currentProgress = progress;
    m_isActionInProgress = inProgress;
    m_progressIcon = std::move(icon);
}

Station* CharacterInMissionController::GetCurrentStation() const { return m_currentStation.Get(); }

void CharacterInMissionController::SetCurrentStation(Station* station) { m_currentStation = station; }

CarryableItem* CharacterInMissionController::GetCarriedItem() const { return m_carriedItem.Get(); }

void CharacterInMissionController::SetCarriedItem(CarryableItem* item) { m_carriedItem = item; }

Station* CharacterInMissionController::GetReturnToStation() const { return m_returnToStation.Get(); }

void CharacterInMissionController::EnterStation(Station* station, bool immediate, InteractionPosition*) {
    if (station == nullptr) return;
    m_currentStation = station;
    // A gradual entry only records the station; placement and scale are applied here for immediate
    // ones alone.
    if (!immediate) return;
    station->SetImmediateInStation(GetComponent<CharacterAvatar>());
    float scale = station->GetCrewMemberRootScale();
    GetTransform().SetLocalScale({scale, scale, scale});
}

void CharacterInMissionController::LeaveStation(Station* station, bool immediate, bool doReturnTo) {
    // A station that refuses to let go leaves everything unchanged, including the station to
    // return to.
    if (station == nullptr || !station->CanLeaveStation()) return;
    // Must come before m_currentStation is cleared below, or there would be nothing to remember.
    if (doReturnTo) m_returnToStation = m_currentStation;
    // A gradual leave stops here with m_currentStation still set.
    if (!immediate) return;
    m_currentStation = nullptr;
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    station->FinishLeavingStation(GetComponent<CharacterAvatar>());
}

void CharacterInMissionController::NotifyDidAttackOnBoardTarget() {
    m_lastOnBoardAttackGameTime = engine::Time::GameTime();
}

float CharacterInMissionController::GetTimeSinceLastAttackedOnBoardTarget() const {
    // A negative time stands for no attack yet. The largest float makes that read as very long
    // ago.
    if (m_lastOnBoardAttackGameTime < 0.0) return std::numeric_limits<float>::max();
    // Subtracts in double and narrows only the difference: 100.5 - 98.0 gives 2.5.
    return static_cast<float>(engine::Time::GameTime() - m_lastOnBoardAttackGameTime);
}
