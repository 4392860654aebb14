// One piece of the mission soundtrack as design data: the triggers that must be on or off for it
// to start and to go on playing, the cue that starts it, its priority and its timing conditions.
// The rules pick among the selections of the master list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/frame/content/CatalogueAsset.h"

class MusicSelectionRuleTriggerName;

// How much a selection matters: a higher priority may cut into a lower one.
enum class MusicPriority : int32_t { LowAmbient = 0, NormalAction = 1, HighEvent = 2 };

template <>
struct engine::EnumNames<MusicPriority> {
    static constexpr std::array<const char*, 3> names{"LowAmbient", "NormalAction", "HighEvent"};
};

class MusicSelection : public CatalogueAsset {
public:
    // What one trigger means to the selection, on (count above 0) or off.
    struct TriggerNamePair {
        void VisitFields(engine::FieldVisitor& v);

        MusicSelectionRuleTriggerName* m_triggerName = nullptr;
        bool m_requiredToStart = false;
        bool m_requiredOffToStart = false;
        bool m_requiredToContinue = false;
        bool m_requiredOffToContinue = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    // The selections come from the master list.
    void AddToCatalogue() override {}

    std::vector<TriggerNamePair> m_respondToTriggers;
    std::string m_cueToFire;
    float m_silencePreviousRequired = 0.0f;
    float m_timeInMissionRequired = 0.0f;
    MusicPriority m_priority = MusicPriority::LowAmbient;
    int32_t m_subPriority = 0;
    float m_minPlayTime = 0.0f;
    bool m_noRepeats = false;
    float m_forceRetriggerAfterTime = 0.0f;  // 0: never
    bool m_interruptAny = false;
};
