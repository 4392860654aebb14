// The interface's status icon for one powered system: OK while it has working power, an alert
// while it is destroyed or its allocated units are all knocked out, disabled with nothing
// allocated; and a badge that asks for a repair (destroyed or unreliable) or for power.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}
class ReactorDrivenSystem;
class ShipSystemHealth;
class ShipSystems;

class SystemStatusIcon : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Takes the reactor's system and health at the monitored index.
    void Awake() override;
    void Update() override;

    // The sprite names shown this frame (empty before the first update).
    const std::string& GetMainIconName() const { return m_shownMainIcon; }
    bool IsAlertBadgeShown() const { return m_alertShown; }
    const std::string& GetAlertBadgeName() const { return m_shownAlertIcon; }

    std::string m_disabledIconName;
    std::string m_OKIconName;
    std::string m_alertIconName;
    engine::Handle<engine::Sprite> m_mainIcon;
    engine::Handle<engine::GameObject> m_alertIconObject;
    engine::Handle<engine::Sprite> m_alertIconSprite;
    int m_systemToMonitorIndex = 0;
    std::string m_repairAlertIconName;
    std::string m_powerAlertIconName;
    bool m_useShieldBackupPower = false;
    engine::Handle<ReactorDrivenSystem> m_powerSystem;
    engine::Handle<ShipSystemHealth> m_healthSystem;
    // Scene data: the ship whose reactor and shield policy the icon reads.
    engine::Handle<ShipSystems> m_shipSystems;

private:
    void ShowAlertBadge(bool show, const std::string& name);
    std::string m_shownMainIcon;
    std::string m_shownAlertIcon;
    bool m_alertShown = false;
};
