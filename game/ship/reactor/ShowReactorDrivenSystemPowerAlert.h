// The "power needed" overlay over a powered system: shown while the system (or the turret or
// shield policy standing in for it) has no power, unless the system is broken, when the repair
// overlay speaks for it instead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Template;
}
class IShipTurretPowerProvider;
class IShipTurretWeapon;
class ReactorDrivenSystem;
class ShipShieldRechargeSettingBase;
class ShipSystemHealth;
class ShipSystemOverlayWithProgress;

class ShowReactorDrivenSystemPowerAlert : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    bool IsPowered() const;
    ShipSystemOverlayWithProgress* GetOverlay() const { return m_powerOverlay.Get(); }
    // For code-built ships: an overlay made elsewhere.
    void SetOverlay(ShipSystemOverlayWithProgress* overlay) { m_powerOverlay = overlay; }

    engine::Handle<ReactorDrivenSystem> m_reactorDrivenSystem;
    engine::Handle<ShipSystemHealth> m_ignoreIfRepairable;
    engine::Template* m_powerOverlayPrefab = nullptr;
    // The combat side's turret and its power link, wired by the turret when it has one.
    IShipTurretWeapon* m_linkedToTurret = nullptr;
    IShipTurretPowerProvider* m_powerProvider = nullptr;
    engine::Handle<ShipShieldRechargeSettingBase> m_shieldPowerProvider;
    float m_repairTime = 0.0f;
    engine::Handle<ShipSystemOverlayWithProgress> m_powerOverlay;

private:
    engine::Handle<engine::GameObject> m_overlayObject;
};
