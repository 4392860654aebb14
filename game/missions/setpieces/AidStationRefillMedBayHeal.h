// The aid station that helps: its scene fills the medical bay over a second, the ship's computer
// says so, and every crew member of the mission is healed in full.
#pragma once

#include "game/missions/setpieces/AidStation.h"

class AidStationRefillMedBayHeal : public AidStation {
public:
    static constexpr int c_sceneCamera = 5;
    static constexpr float c_healAmount = 999.0f;
    static constexpr const char* c_healSpeech = "mission_dynamic_aidstation_heal_speech";

protected:
    engine::Routine PlayScene() override;
    int SceneCamera() const override { return c_sceneCamera; }
};
