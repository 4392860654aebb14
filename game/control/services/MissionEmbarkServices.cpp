#include "game/control/services/MissionEmbarkServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionEmbarkServices);

void MissionEmbarkServices::SetEmbarkStaging(bool staged) {
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetBlockControls(staged);
        hub->SetHideUI(staged);
    }
    const ShipSystems* ship = MissionSceneParts::Ship();
    ShipCCTVCameras* cameras = ship ? ship->GetCCTV() : nullptr;
    if (!cameras) return;
    // The view goes on before the lock holds it, and the lock goes before the view is let go.
    if (staged) {
        cameras->SetManuallyEnabled(true, ShipCCTVCameras::c_cargoBayCamera);
        cameras->SetLocked(true);
    } else {
        cameras->SetLocked(false);
        cameras->SetManuallyEnabled(false, ShipCCTVCameras::c_cargoBayCamera);
    }
}
