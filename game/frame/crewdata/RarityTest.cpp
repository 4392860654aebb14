/*
 * Generates a large batch of throwaway members when the scene starts, counts the Rare ones and
 * logs the total. The whole loop runs inside Start, so the scene waits until it is done.
 */
#include "game/frame/crewdata/RarityTest.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"

VX_REGISTER_COMPONENT(RarityTest);

void RarityTest::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_role", m_role); }

void RarityTest::Start() {
    int rare = 0;
    for (int i = 0; i < c_sampleCount; ++i) {
        // A new record for each sample, so none starts out with base stats from an earlier pass.
        CrewMemberData member;
        member.GenerateBaseStats(false);
        if (member.GetRarity() == CrewMemberData::Rarity::Rare) ++rare;
    }
    DebugLogWrapper::Log("Rare: " + std::to_string(rare) + " of " + std::to_string(c_sampleCount));
}
