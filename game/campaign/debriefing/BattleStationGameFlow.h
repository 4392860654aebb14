// The home base's flow between its screens. So far it takes a finished mission's record to the
// debriefing screen; the environment and the ship upgrade screen join it as they are built.
#pragma once

#include "engine/core/Handle.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/frame/core/Singleton.h"

class BattleStationGameFlow : public OstervaineCommon::Singleton<BattleStationGameFlow> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Logs what it was given and hands the record to the debriefing screen (when the base has one).
    void GoToDebrief(DebriefingScreenController::DebriefingState state);

    engine::Handle<DebriefingScreenController> m_debriefingScreen;
};
