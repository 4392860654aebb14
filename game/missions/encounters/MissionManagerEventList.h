// A game mode's random break events: the unscripted encounters a mission may meet on its way (an
// empty sector, a battle, salvage, something to scan, an outpost...), each with its weight, kind,
// contexts and repeat rules, and the environmental add-ons an event that combines may bring.
#pragma once

#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"
#include "game/frame/util/RandomWeighting.h"
#include "game/missions/encounters/BreakEventFlags.h"

class MissionManagerEventList : public MissionManagerEventListBase {
public:
    // Groups of which one event may happen per mission (bit flags).
    enum UnrepeatableGroups : int32_t {
        CanRepeatType = 0,
        UnrepeatableScannableType = 1,
        UnrepeatableHackableType = 2,
        UnrepeatableTractorType = 4,
        UnrepeatableLargeEnemyType = 8,
        UnrepeatableWormholeType = 16,
        UnrepeatableFriendlyStationType = 32,
    };

    struct MissionRandomEventSpawn : RandomWeighting::IRandomWeighting {
        void VisitFields(engine::FieldVisitor& v);
        float GetRandomWeighting() const override { return m_chanceWeight; }

        float m_chanceWeight = 1.0f;
        bool m_spawnPrefab = false;
        std::string m_prefabSoftReferenceToSpawn;  // content path of the event's template
        int32_t m_repeatableGroup = CanRepeatType;
        bool m_unrepeatableSelfOnly = false;
        bool m_blockIfRescuableCrew = false;
        bool m_blockIfCargoBayFull = false;
        std::string m_identifier;
        bool m_availableInDemo = true;
        bool m_canCombineWithEnvironmentalType = false;
        int32_t m_breakEventType = BreakEventFlags::Err;
        int32_t m_allowedContexts = BreakEventFlags::c_allContexts;
        bool m_alwaysHasEnemies = false;
        bool m_providesHackCode = false;
        bool m_usesHackCode = false;
        bool m_requiresMedBayPartDepleted = false;
        bool m_blockIfOneJumpFromHome = false;
    };

    struct AdditionalEnvironmentalSpawn : RandomWeighting::IRandomWeighting {
        void VisitFields(engine::FieldVisitor& v);
        float GetRandomWeighting() const override { return m_chanceWeight; }

        float m_chanceWeight = 1.0f;
        bool m_spawnPrefab = false;
        std::string m_prefabSoftReferenceToSpawn;
        int32_t m_allowedContexts = BreakEventFlags::c_allContexts;
        std::string m_environmentalOnlyIdentifier;
        int32_t m_breakEventType = BreakEventFlags::Err;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<MissionRandomEventSpawn>& GetMissionRandomEventSpawns() const { return m_randomEvents; }
    const std::vector<AdditionalEnvironmentalSpawn>& GetAdditionalEnvironmentalSpawns() const {
        return m_additionalEnvironmentalSpawns;
    }
    // Every template an event of the list may spawn (what a mission queues for loading).
    std::vector<std::string> GetAllTemplatePaths() const;

    // "field: problem" lines: a list with no event, an event that spawns without a template or
    // without an identifier (its repeat and weight records need one).
    void CheckContent(std::vector<std::string>& problems) const;

    std::vector<MissionRandomEventSpawn> m_randomEvents;
    std::vector<AdditionalEnvironmentalSpawn> m_additionalEnvironmentalSpawns;
};
