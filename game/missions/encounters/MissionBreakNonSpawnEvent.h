// The random break event: gathers the mission's context (journey direction, how the player is
// doing, campaign stage, low health, hack codes, medical supplies, the area's hazards) and asks
// the mission manager to spawn a fitting random event from the game mode's list.
#pragma once

#include <cstdint>

#include "game/missions/encounters/BreakEventFlags.h"
#include "game/missions/encounters/MissionRandomEvents.h"
#include "game/missions/events/MissionEventAction.h"

class MissionBreakNonSpawnEvent : public MissionEventAction {
public:
    enum class CampaignContext : int32_t { Easy = 0, Medium = 1, Hard = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    // Brings no event that always has enemies when a draw in 0..2 falls below `amt`.
    void PerformAction(float amt) override;

    // The request for the current mission; `difficultyAdjust` with its draw already added.
    MissionRandomEvents::Request BuildRequest(bool ignoreAlwaysEnemies, float adjustWithDraw) const;
    // The event types the mission allows, less those the current area rules out.
    static int32_t AllowedTypes(int32_t missionAllowed, bool hasAsteroids, bool hazardWithWarning, bool hasBlackHole);
    static int32_t PlayerContext(float adjustWithDraw);
    // Which hack-code events to lean towards: those that use a code while codes are outstanding,
    // or, outward bound in a mission with its own hacking, those that give one while none is.
    struct HackCodeLean {
        bool m_givesCode = false;
        bool m_usesCode = false;
    };
    static HackCodeLean LeanTowardsHackCodes(bool returnJourney, bool containsHackingEvent, bool codesOutstanding);
    // A crew member below this share of its starting health counts as low.
    static constexpr float c_lowHealthShare = 0.66f;
    // The medical bay counts as depleted at or below this share of its capacity.
    static constexpr float c_medBayDepletedShare = 0.75f;

    CampaignContext m_campaignContext = CampaignContext::Easy;

private:
    void Perform(bool ignoreAlwaysEnemies);
};
