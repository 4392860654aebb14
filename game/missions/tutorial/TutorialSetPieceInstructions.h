// Scripted world changes on the campaign's set pieces: the Reravid queen's flags and triggers, and
// the battlestation sister's megaweapon blowing up. Both act in the step's first frame; a mission
// without the piece gets one error line and the playlist goes on.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/missions/tutorial/TutorialSettingsInstructions.h"

class AreaData;

class TutorialInstructionSetReravidQueenParams : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    AreaData* m_area = nullptr;
    bool m_setActive = false;
    bool m_setOpen = false;
    bool m_doReleaseSpores = false;
    bool m_activateWormhole = false;
};

class TutorialInstructionDestroyTheOrion : public TutorialInstructionInstantSetting {
public:
    void VisitFields(engine::FieldVisitor&) override {}
    void DoBegin() override;
};
