/*
 * Creates a power overlay when the component wakes, switches it on or off each Tick and destroys
 * it with the component. IsPowered picks the one source that answers for the system, and Tick
 * combines that with whether the system is broken. An overlay given through SetOverlay is driven
 * the same way but is not destroyed here.
 */
#include "game/ship/reactor/ShowReactorDrivenSystemPowerAlert.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(ShowReactorDrivenSystemPowerAlert);

void ShowReactorDrivenSystemPowerAlert::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_reactorDrivenSystem", m_reactorDrivenSystem);
    engine::Field(v, "m_ignoreIfRepairable", m_ignoreIfRepairable);
    engine::Field(v, "m_powerOverlayPrefab", m_powerOverlayPrefab);
    engine::Field(v, "m_shieldPowerProvider", m_shieldPowerProvider);
    engine::Field(v, "m_repairTime", m_repairTime);
}

void ShowReactorDrivenSystemPowerAlert::Awake() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // Without a prefab or a content library no overlay is made, and Tick does nothing unless
    // SetOverlay supplies one.
    if (!m_powerOverlayPrefab || !content) return;
    engine::GameObject* overlay = content->Instantiate(*m_powerOverlayPrefab, nullptr, GetGameObject().GetScene());
    if (!overlay) return;
    m_overlayObject = overlay;
    overlay->SetActive(true);
    if (auto* status = overlay->GetComponent<ShipSystemOverlayWithProgress>()) {
        m_powerOverlay = status;
        // The object is active but its status starts disabled, so nothing shows before the first
        // Tick has checked the power.
        status->SetEnabled(false);
    }
    if (auto* track = overlay->GetComponent<TrackUIElementToWorldObject>()) track->SetUp(&GetTransform());
}

void ShowReactorDrivenSystemPowerAlert::OnEnable() { UpdateList::RegisterUpdate(this); }
void ShowReactorDrivenSystemPowerAlert::OnDisable() { UpdateList::DeregisterUpdate(this); }

void ShowReactorDrivenSystemPowerAlert::OnDestroy() {
    if (engine::GameObject* overlay = m_overlayObject.Get()) engine::Runtime::Current().Destroy(overlay);
}

bool ShowReactorDrivenSystemPowerAlert::IsPowered() const {
    // The first source present decides and the later ones are not asked. A turret also counts as
    // powered while its current weapon needs no power.
    if (m_powerProvider)
        return m_powerProvider->IsPowered() || (m_linkedToTurret && !m_linkedToTurret->CurrentWeaponRequiresPower());
    if (const ShipShieldRechargeSettingBase* shield = m_shieldPowerProvider.Get()) return shield->IsPowered();
    const ReactorDrivenSystem* system = m_reactorDrivenSystem.Get();
    // With no system set this reads as unpowered, so the overlay shows.
    return system && system->GetCurrentFunctionalPowerUnits() > 0;
}

void ShowReactorDrivenSystemPowerAlert::Tick() {
    ShipSystemOverlayWithProgress* overlay = m_powerOverlay.Get();
    if (!overlay) return;
    const ShipSystemHealth* repairable = m_ignoreIfRepairable.Get();
    // With no health component set, the system counts as not broken and power alone decides.
    const bool broken = repairable && (repairable->IsDestroyed() || repairable->IsUnreliable());
    overlay->SetEnabled(!IsPowered() && !broken);
}
