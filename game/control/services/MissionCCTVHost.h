// The running mission as host of the player ship's security cameras: while a camera view is on the
// mission's controls are blocked through the hub. Set on the ship's cameras once both exist and
// taken off again when the mission ends. The feature blocks and the ship camera's tagging mode keep
// the quiet answers until the missions and presentation give them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/comms/ShipCCTVCameras.h"

class MissionCCTVHost : public engine::Component, public ShipCCTVCameras::Host {
public:
    void Update() override;
    void OnDisable() override;

    void SetBlockControls(bool block) override;
    ShipCCTVCameras* GetHosted() const { return m_hosted.Get(); }

private:
    engine::Handle<ShipCCTVCameras> m_hosted;
};
