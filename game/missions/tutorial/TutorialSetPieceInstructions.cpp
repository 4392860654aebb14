/*
 * Looks up a set piece as the step begins, then makes one call on it: Apply with a filled Params
 * for the queen, DoMegaweaponDeath for the sister. The queen is searched for below the area the
 * step names, while the sister comes from her singleton and needs no field. A failed lookup
 * returns before that call, so neither pointer is used when null.
 */
#include "game/missions/tutorial/TutorialSetPieceInstructions.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/ReravidQueenController.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/setpieces/OrionBattlestationSister.h"

VX_REGISTER_COMPONENT(TutorialInstructionSetReravidQueenParams);
VX_REGISTER_COMPONENT(TutorialInstructionDestroyTheOrion);

void TutorialInstructionSetReravidQueenParams::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_area", m_area);
    engine::Field(v, "m_setActive", m_setActive);
    engine::Field(v, "m_setOpen", m_setOpen);
    engine::Field(v, "m_doReleaseSpores", m_doReleaseSpores);
    engine::Field(v, "m_activateWormhole", m_activateWormhole);
}

void TutorialInstructionSetReravidQueenParams::DoBegin() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* area = areas && m_area ? areas->GetAreaInformation(m_area) : nullptr;
    // Each lookup is guarded by the one before, so no manager, an unset m_area, no area
    // information and no queen below it all end in the same null.
    ReravidQueenController* queen = area ? ReravidQueenController::FindBelow(area->GetGameObject()) : nullptr;
    if (!queen) {
        SkipMissing("Reravid queen in the step's area");
        return;
    }
    // All four flags go over every time: with just m_doReleaseSpores ticked, Apply also receives
    // false for the other three.
    ReravidQueenController::Params params;
    params.m_setActive = m_setActive;
    params.m_setOpen = m_setOpen;
    params.m_doReleaseSpores = m_doReleaseSpores;
    params.m_activateWormhole = m_activateWormhole;
    queen->Apply(params);
}

void TutorialInstructionSetReravidQueenParams::CheckContent(const std::set<std::string>&,
                                                            std::vector<std::string>& problems) const {
    if (!m_area) problems.push_back("m_area: names no area");
}

void TutorialInstructionDestroyTheOrion::DoBegin() {
    OrionBattlestationSister* sister = OrionBattlestationSister::Instance();
    if (!sister) {
        SkipMissing("battlestation sister");
        return;
    }
    sister->DoMegaweaponDeath();
}
