// The scene's cloak hack: a hacked cloak generator strips every cloak for a while, shown by a
// green alert with its countdown; the disable ends early once no cloaking ship is left. The
// disable is cleared when a hack state comes and goes, so no mission inherits another's.
#pragma once

#include <memory>

#include "game/control/alerts/EventAlertController.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/core/UpdateList.h"

class CloakHackState : public OstervaineCommon::Singleton<CloakHackState>, public UpdateList::ManualUpdateable {
public:
    static constexpr const char* c_alertText = "event_cloak_generator_disabled";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    void DisableCloaks();
    void RegisterShip() { ++m_cloakableShipsActive; }
    // The last cloaking ship gone ends a running disable at once.
    void UnregisterShip();
    int GetCloakableShipsActive() const { return m_cloakableShipsActive; }
    float GetDisableTimer() const { return m_disableTimer; }
    const EventAlertController::ActiveEventAlert* GetAlert() const { return m_cloaksHackedEventAlert.get(); }

    float m_timeToDisableCloaks = 30.0f;

private:
    void EndDisable();

    int m_cloakableShipsActive = 0;
    float m_disableTimer = 0.0f;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_cloaksHackedEventAlert;
};
