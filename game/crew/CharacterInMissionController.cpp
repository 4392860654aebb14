#include "game/crew/CharacterInMissionController.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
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
