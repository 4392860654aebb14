/*
 * Derives the repair state from the module slots on demand and passes changes of it on to an
 * animator. IsFullyRepaired and GetNextPartToRepair use the same test on each slot, so they must
 * change together.
 */
#include "game/combat/repair/ExternalRepairableObject.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"

VX_REGISTER_COMPONENT(ExternalRepairableObject);

void ExternalRepairableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_moduleSlots", m_moduleSlots);
    engine::Field(v, "m_objectName", m_objectName);
    engine::Field(v, "m_repairedAnimator", m_repairedAnimator);
    engine::Field(v, "m_useRepairedAnimator", m_useRepairedAnimator);
}

void ExternalRepairableObject::Update() {
    if (!m_useRepairedAnimator) return;
    const bool repaired = IsFullyRepaired();
    // The remembered state starts as false. An object that is whole from the beginning thus
    // reports on its first update, while a damaged one sends nothing until its state changes.
    if (repaired == m_currentlyFullyRepaired) return;
    m_currentlyFullyRepaired = repaired;
    if (engine::Animator* animator = m_repairedAnimator.Get()) {
        animator->SetBool("ProbeDamaged", !repaired);
        animator->SetBool("ModuleDamaged", !repaired);
    }
}

bool ExternalRepairableObject::IsFullyRepaired() const {
    // A slot whose handle is empty is skipped and does not hold the repair back.
    for (const auto& slot : m_moduleSlots)
        if (const ExternalRepairableObjectModuleSlot* s = slot.Get(); s && !s->IsOccupiedAndRepaired()) return false;
    return true;
}

ExternalRepairableObjectModuleInteractive* ExternalRepairableObject::GetNextPartToRepair() const {
    for (const auto& slot : m_moduleSlots)
        if (const ExternalRepairableObjectModuleSlot* s = slot.Get(); s && !s->IsOccupiedAndRepaired())
            return s->GetModule();
    return nullptr;
}

std::u16string ExternalRepairableObject::GetObjectName() const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // Without a catalogue the missing-text placeholder is used, so the chain below has a text to
    // work on.
    const PreProcessedStringPtr text =
        catalogue ? catalogue->GetNamedText(m_objectName) : PreProcessedString::Missing();
    return text->GetProcessed()->GetString();
}
