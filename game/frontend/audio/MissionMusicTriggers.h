// The mission soundtrack's answer to what the ship, the crew and the boarders ask of its music:
// their triggers reach the scene's music rules while this component runs in the mission.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/control/services/MissionMusicServices.h"

class MissionMusicTriggers : public MissionInstalledService<MissionMusicServices> {
public:
    void SetMusicTrigger(const std::string& trigger, bool raised) override;
    void EndMusicSelection() override;
    void HoldMusicSelection(bool hold) override;
    void TriggerHyperjumpMusic(HyperjumpMusic music) override;
};
