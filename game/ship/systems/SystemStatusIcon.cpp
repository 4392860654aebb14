/*
 * Chooses a main icon and an alert badge from two unit counts, working and allocated, and from the
 * health of the monitored system. Awake looks up the system and its health once through the ship's
 * reactor; Update then polls them and picks the names. The names last shown are kept so that
 * sprites are set on a change and tests or callers can read them. With no powered system, Update
 * leaves everything as it was.
 */
#include "game/ship/systems/SystemStatusIcon.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(SystemStatusIcon);

// m_powerSystem and m_healthSystem are not visited, as Awake finds them from the index.
void SystemStatusIcon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_disabledIconName", m_disabledIconName);
    engine::Field(v, "m_OKIconName", m_OKIconName);
    engine::Field(v, "m_alertIconName", m_alertIconName);
    engine::Field(v, "m_mainIcon", m_mainIcon);
    engine::Field(v, "m_alertIconObject", m_alertIconObject);
    engine::Field(v, "m_alertIconSprite", m_alertIconSprite);
    engine::Field(v, "m_systemToMonitorIndex", m_systemToMonitorIndex);
    engine::Field(v, "m_repairAlertIconName", m_repairAlertIconName);
    engine::Field(v, "m_powerAlertIconName", m_powerAlertIconName);
    engine::Field(v, "m_useShieldBackupPower", m_useShieldBackupPower);
    engine::Field(v, "m_shipSystems", m_shipSystems);
}

void SystemStatusIcon::Awake() {
    // The shown names take any of the icon names without growing when the status changes in play.
    size_t longest = 0;
    for (const std::string* name :
         {&m_disabledIconName, &m_OKIconName, &m_alertIconName, &m_repairAlertIconName, &m_powerAlertIconName})
        longest = std::max(longest, name->size());
    m_shownMainIcon.reserve(longest);
    m_shownAlertIcon.reserve(longest);
    ShipSystems* ship = m_shipSystems.Get();
    ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    // Returning here leaves both handles as they are, so a system and health assigned directly
    // keep working without a ship.
    if (!reactor) return;
    // An index beyond the reactor's lists monitors nothing rather than reading past them.
    const auto& systems = reactor->GetAllSystems();
    const auto& healths = reactor->GetHealthSystems();
    const auto i = static_cast<size_t>(m_systemToMonitorIndex);
    // Each list has its own bound: an index found only among the systems gives an icon that runs
    // without a health.
    if (m_systemToMonitorIndex >= 0 && i < systems.size()) m_powerSystem = systems[i];
    if (m_systemToMonitorIndex >= 0 && i < healths.size()) m_healthSystem = healths[i];
}

void SystemStatusIcon::Update() {
    ReactorDrivenSystem* system = m_powerSystem.Get();
    if (!system) return;
    int a = system->GetCurrentFunctionalPowerUnits();
    int n = system->GetCurrentAllocatedUnits();
    if (a == 0 && m_useShieldBackupPower) {
        ShipSystems* ship = m_shipSystems.Get();
        ShipShieldRechargeReactorPower* recharger = ship ? ship->GetShieldRecharger() : nullptr;
        // Backup power stands in only when no unit works, and counts as one unit both working and
        // allocated: 0 of 2 becomes 1 of 3, which shows OK.
        a = recharger && recharger->IsBackupPowerOn() ? 1 : 0;
        n += a;
    }
    ShipSystemHealth* health = m_healthSystem.Get();
    const bool destroyed = health && health->IsDestroyed();
    // Disabled is the fallback, left when nothing works, nothing is allocated and the system is
    // not destroyed.
    const std::string* main = &m_disabledIconName;
    if (health) {
        // Destruction outranks power: 2 working units on a destroyed system still give the alert
        // icon.
        if (a > 0 && !destroyed)
            main = &m_OKIconName;
        else if (destroyed || n > 0)
            main = &m_alertIconName;
    } else if (a > 0) {
        main = &m_OKIconName;
    } else if (n > 0) {
        main = &m_alertIconName;
    }
    if (*main != m_shownMainIcon || m_shownMainIcon.empty()) {
        m_shownMainIcon = *main;
        if (engine::Sprite* sprite = m_mainIcon.Get()) sprite->SetSprite(m_shownMainIcon);
    }
    // Repair is asked for before power, so an unreliable system with working units shows the OK
    // icon together with the repair badge.
    if (destroyed || (health && health->IsUnreliable()))
        ShowAlertBadge(true, m_repairAlertIconName);
    else if (a > 0)
        ShowAlertBadge(false, m_shownAlertIcon);
    else
        ShowAlertBadge(true, m_powerAlertIconName);
}

// A hidden badge keeps its last name, so showing the same one again needs no new sprite. Callers
// that hide the badge may pass any name, since it is not used.
void SystemStatusIcon::ShowAlertBadge(bool show, const std::string& name) {
    m_alertShown = show;
    if (engine::GameObject* badge = m_alertIconObject.Get()) badge->SetActive(show);
    // Activation above runs on every call; only the sprite change is skipped when the name is the
    // same.
    if (!show || name == m_shownAlertIcon) return;
    m_shownAlertIcon = name;
    if (engine::Sprite* sprite = m_alertIconSprite.Get()) sprite->SetSprite(name);
}
