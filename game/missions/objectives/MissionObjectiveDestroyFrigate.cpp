/*
 * Implements two objectives on the same frigate, completed by events and not by polling. Start in
 * each derived class subscribes to its own frigate event, whose handler marks the objective
 * complete, and the shared OnDestroy detaches through the virtual Unsubscribe. Health and
 * generator counts are read live from the frigate for display and do not decide completion. Text
 * and area are looked up on first request and then kept.
 */
#include "game/missions/objectives/MissionObjectiveDestroyFrigate.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(MissionObjectiveDestroyFrigate);
VX_REGISTER_COMPONENT(MissionObjectiveDestroyFrigateGenerators);

void MissionObjectiveFrigateBase::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_frigate", m_frigate);
    engine::Field(v, "m_isOptional", m_isOptional);
}

void MissionObjectiveFrigateBase::OnDestroy() {
    // Virtual dispatch still reaches the derived class here; in the base destructor it no longer
    // would.
    if (ReravidFrigate* frigate = m_frigate.Get()) Unsubscribe(*frigate);
    MissionObjectiveBase::OnDestroy();
}

AreaData* MissionObjectiveFrigateBase::GetAssociatedArea() const {
    if (!m_areaCached) {
        // Set before the lookup, so a null area is also kept and the manager is not asked again.
        m_areaCached = true;
        const AreaManager* areas = AreaManager::Instance();
        m_area = areas ? areas->GetCurrentArea() : nullptr;
    }
    return m_area;
}

ProcessedStringPtr MissionObjectiveFrigateBase::GetText() const {
    // Filled on demand, so the derived Start methods need not prepare the text.
    if (!m_cachedString) {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        m_cachedString =
            (catalogue ? catalogue->GetNamedText(TextKey()) : PreProcessedString::Missing())->GetProcessed();
    }
    return m_cachedString;
}

void MissionObjectiveDestroyFrigate::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveFrigateBase::VisitFields(v);
    engine::Field(v, "m_completionReward", m_completionReward);
}

void MissionObjectiveDestroyFrigate::Start() {
    if (ReravidFrigate* frigate = m_frigate.Get())
        frigate->OnFrigateDestroyed.Subscribe(this, &MissionObjectiveDestroyFrigate::OnFrigateDestroyed);
}

// Must name the same object and handler as the subscription in Start, since the pair identifies
// what to remove.
void MissionObjectiveDestroyFrigate::Unsubscribe(ReravidFrigate& frigate) {
    frigate.OnFrigateDestroyed.Unsubscribe(this, &MissionObjectiveDestroyFrigate::OnFrigateDestroyed);
}

float MissionObjectiveDestroyFrigate::GetHealthBar() const {
    const ReravidFrigate* frigate = m_frigate.Get();
    return frigate ? frigate->GetHealthNormalised() : 0.0f;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveDestroyFrigate::GetOptionalObjectiveCompletion(bool) const {
    // A required objective reports no optional completion, even if a reward has been authored.
    if (!m_isOptional) return std::nullopt;
    return m_completionReward;
}

void MissionObjectiveDestroyFrigateGenerators::Start() {
    if (ReravidFrigate* frigate = m_frigate.Get())
        frigate->OnShieldsDisabled.Subscribe(this, &MissionObjectiveDestroyFrigateGenerators::OnShieldsDisabled);
}

void MissionObjectiveDestroyFrigateGenerators::Unsubscribe(ReravidFrigate& frigate) {
    frigate.OnShieldsDisabled.Unsubscribe(this, &MissionObjectiveDestroyFrigateGenerators::OnShieldsDisabled);
}

int32_t MissionObjectiveDestroyFrigateGenerators::GetProgressMaxValue() const {
    const ReravidFrigate* frigate = m_frigate.Get();
    return frigate ? frigate->GetTotalShieldGenerators() : 0;
}

int32_t MissionObjectiveDestroyFrigateGenerators::GetProgressValue() const {
    const ReravidFrigate* frigate = m_frigate.Get();
    // With three generators of which two are alive, this gives 3 - 2 = 1. A missing frigate gives
    // 0 of 0.
    return frigate ? frigate->GetTotalShieldGenerators() - frigate->GetNumberShieldGeneratorsAlive() : 0;
}
