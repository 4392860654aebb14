// The scene hold of a landed ship while people or cargo leave it for the station: the external
// door held open without losing air, the security camera mask pushed, controls blocked, the
// interface hidden and the camera locked on the door. Raised and released at most once each way;
// the owner releases it when cut off, so nothing it raised outlives it.
#pragma once

#include "game/ship/blocking/GameFeatureBlockSettings.h"

class StationSceneHold {
public:
    StationSceneHold() { m_mask.m_blockCCTV = true; }

    void Hold();
    // Gives everything back and puts the ship camera on the interior view.
    void Release();
    bool IsHolding() const { return m_holding; }

private:
    bool m_holding = false;
    GameFeatureBlockSettingsMask m_mask;
};
