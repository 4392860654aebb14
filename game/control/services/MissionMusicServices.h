// What the mission's answers to the ship and the crew pass on to the soundtrack: music triggers
// raised and lowered by name, and the end of the music's choices (the ship's loss). The mission's
// presentation installs its implementation while it runs; the quiet default plays no music,
// which suits headless tests and scenes without a soundtrack.
#pragma once

#include <string>

#include "engine/core/InstallableService.h"

class MissionMusicServices : public engine::InstallableService<MissionMusicServices> {
public:
    virtual ~MissionMusicServices() = default;

    // Counts the named trigger up while raised, down again when lowered.
    virtual void SetMusicTrigger(const std::string& trigger, bool raised) {}
    // No selection starts, stops or restarts for the rest of the mission.
    virtual void EndMusicSelection() {}
    // While held the current music plays on and no new selection is made.
    virtual void HoldMusicSelection(bool hold) {}

    // The departure music of a hyperjump: action towards the objective's area, else the kind of
    // place it leads to.
    enum class HyperjumpMusic { Action, Mysterious, Alien, Standard, Good, Hazardous };
    virtual void TriggerHyperjumpMusic(HyperjumpMusic music) {}
};
