// Decides how rare the next special recruit of a mission is, from chance tables indexed by the
// campaign's recruit counter; grants at most one special recruit per controller, which lives with
// its mission scene.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/Singleton.h"

class CrewMemberDataAsset;

class RecruitRarityController : public OstervaineCommon::Singleton<RecruitRarityController> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Normal, UltraRare or Legendary, never Rare. `recruitCounter` is the campaign save's recruit
    // counter: a draw takes its value and adds one to it.
    CrewMemberData::Rarity GetRarity(int32_t& recruitCounter);
    // The same on the current campaign save's counter; Normal while no campaign is loaded.
    CrewMemberData::Rarity GetRarity();

    int32_t GetNumGotThisMission() const { return m_numGotThisMission; }

private:
    // The entry for a counter value: the last one past the end; no chance for an empty table.
    static float ChanceAt(const std::vector<float>& table, int32_t counter);

    std::vector<float> m_legendaryChance{1.0f, 0.0f, 0.1f};
    std::vector<float> m_ultraRareChance{0.0f, 0.2f};
    std::vector<CrewMemberDataAsset*> m_legendaryAppearanceSets;  // scene data, not read
    int32_t m_numGotThisMission = 0;
};
