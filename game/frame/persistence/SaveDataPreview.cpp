#include "game/frame/persistence/SaveDataPreview.h"

#include <algorithm>

#include "game/frame/CurrentGameState.h"
#include "game/frame/GameMode.h"

bool SaveDataPreview::IsGameComplete() const {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    if (!mode) return false;
    return std::find(m_completedMissions.begin(), m_completedMissions.end(), mode->GetCompletionMission()) !=
           m_completedMissions.end();
}

void SaveDataPreview::VisitRecordFields(SaveFieldVisitor& v) {
    SaveField(v, "m_creditsCurrency", m_creditsCurrency);
    SaveField(v, "m_stats", m_stats);
    SaveField(v, "m_completedMissions", m_completedMissions);
}
