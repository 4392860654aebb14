/*
 * Logs a mission's debriefing state and passes it to the debriefing screen if the handle finds
 * one.
 */
#include "game/campaign/debriefing/BattleStationGameFlow.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(BattleStationGameFlow);

void BattleStationGameFlow::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_debriefingScreen", m_debriefingScreen);
}

void BattleStationGameFlow::GoToDebrief(DebriefingScreenController::DebriefingState state) {
    // Describe has to run before the std::move below, which gives the state's contents away.
    DebugLogWrapper::Log("GoToDebrief: " + state.Describe(), this);
    if (DebriefingScreenController* screen = m_debriefingScreen.Get()) screen->SetDebriefingState(std::move(state));
}
