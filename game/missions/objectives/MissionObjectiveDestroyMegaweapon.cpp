/*
 * Completes once the megaweapon reports all its reactors destroyed. Start prepares the text and
 * subscribes, the handler sets a flag that the state is read from, and OnDestroy detaches. The
 * health bar is read live from the weapon.
 */
#include "game/missions/objectives/MissionObjectiveDestroyMegaweapon.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/AndroidMegaweapon.h"

VX_REGISTER_COMPONENT(MissionObjectiveDestroyMegaweapon);

void MissionObjectiveDestroyMegaweapon::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_megaWeapon", m_megaWeapon);
}

void MissionObjectiveDestroyMegaweapon::Start() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    m_cachedText =
        (catalogue ? catalogue->GetNamedText("mission_objective_dlc01_m10_01") : PreProcessedString::Missing())
            ->GetProcessed();
    // Subscribed once, so the handle must be set before Start.
    if (AndroidMegaweapon* weapon = m_megaWeapon.Get())
        weapon->OnAllReactorsDestroyed.Subscribe(this, &MissionObjectiveDestroyMegaweapon::OnAllReactorsDestroyed);
}

void MissionObjectiveDestroyMegaweapon::OnDestroy() {
    // A weapon that is already gone took its event with it, so there is nothing to detach.
    if (AndroidMegaweapon* weapon = m_megaWeapon.Get())
        weapon->OnAllReactorsDestroyed.Unsubscribe(this, &MissionObjectiveDestroyMegaweapon::OnAllReactorsDestroyed);
    MissionObjectiveBase::OnDestroy();
}

float MissionObjectiveDestroyMegaweapon::GetHealthBar() const {
    const AndroidMegaweapon* weapon = m_megaWeapon.Get();
    return weapon ? weapon->GetHealth() : 0.0f;
}

AreaData* MissionObjectiveDestroyMegaweapon::GetAssociatedArea() const {
    if (!m_areaCached) {
        const AreaManager* areas = AreaManager::Instance();
        m_cachedArea = areas ? areas->GetCurrentArea() : nullptr;
        // Marked as cached only for a real area: while there is none, later calls ask the manager
        // again.
        m_areaCached = m_cachedArea != nullptr;
    }
    return m_cachedArea;
}
