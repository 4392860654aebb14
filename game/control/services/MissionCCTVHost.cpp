/*
 * Polls each frame until the player ship and its cameras exist, then registers itself once as
 * their host. From then on a control block asked of the host goes to the mission's hub, until
 * disabling the component takes the host off again.
 */
#include "game/control/services/MissionCCTVHost.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionCCTVHost);

void MissionCCTVHost::Update() {
    if (m_hosted) return;
    const ShipSystems* ship = MissionSceneParts::Ship();
    if (ShipCCTVCameras* cameras = ship ? ship->GetCCTV() : nullptr) {
        cameras->SetHost(this);
        // Remembering the cameras ends the polling and tells OnDisable which ones to release.
        m_hosted = cameras;
    }
}

void MissionCCTVHost::OnDisable() {
    if (ShipCCTVCameras* cameras = m_hosted.Get()) cameras->SetHost(nullptr);
    m_hosted = nullptr;
}

void MissionCCTVHost::SetBlockControls(bool block) {
    if (ContextControl* hub = ContextControl::Instance()) hub->SetBlockControls(block);
}
