/*
 * Ties one needed module to one tractor beam deposit and reports whether that need is met.
 * SetRepairRequired is the single path for a new need, whether it comes from the scene through
 * Start or from another component, so the stored module and the deposit's target change together.
 * Update and IsOccupiedAndRepaired then read that stored module.
 */
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"

VX_REGISTER_COMPONENT(ExternalRepairableObjectModuleSlot);

void ExternalRepairableObjectModuleSlot::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_tractorBeamDeposit", m_tractorBeamDeposit);
    engine::Field(v, "m_requiresModule", m_requiresModule);
    engine::Field(v, "m_taggable", m_taggable);
}

// If another component has set a module before this runs, that one is simply applied again, so the
// order of the two starts does not change the result.
void ExternalRepairableObjectModuleSlot::Start() {
    // A module named in the scene is wired to the deposit as if it had been asked for.
    if (m_requiresModule) SetRepairRequired(m_requiresModule.Get());
}

void ExternalRepairableObjectModuleSlot::Update() {
    TractorBeamDepositTaggableItem* taggable = m_taggable.Get();
    if (!taggable) return;
    const ExternalRepairableObjectModuleInteractive* module = m_requiresModule.Get();
    if (!module || module->IsRepaired()) taggable->TryToMoveIntoAlignmentFromOrbit();
}

// Null clears the need and the deposit's target. Without a deposit the module is still stored, and
// the slot then stays unfinished however healthy the module is.
void ExternalRepairableObjectModuleSlot::SetRepairRequired(ExternalRepairableObjectModuleInteractive* module) {
    m_requiresModule = module;
    if (TractorBeamDeposit* deposit = m_tractorBeamDeposit.Get())
        deposit->SetTargetGrabbable(module ? module->GetTractorGrabbable() : nullptr);
}

ExternalRepairableObjectModuleInteractive* ExternalRepairableObjectModuleSlot::GetModule() const {
    return m_requiresModule.Get();
}

TractorBeamDeposit* ExternalRepairableObjectModuleSlot::GetDeposit() const { return m_tractorBeamDeposit.Get(); }

bool ExternalRepairableObjectModuleSlot::IsOccupiedAndRepaired() const {
    const ExternalRepairableObjectModuleInteractive* module = m_requiresModule.Get();
    if (!module) return true;
    const TractorBeamDeposit* deposit = m_tractorBeamDeposit.Get();
    return deposit && deposit->IsOccupiedByTargetGrabbable() && module->IsRepaired();
}
