#include "game/missions/authoring/LaunchDynamicMission.h"

#include <optional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/missions/authoring/SkipMissionLaunch.h"
#include "game/missions/manager/MissionDataTemplate.h"

VX_REGISTER_COMPONENT(LaunchDynamicMission);

void LaunchDynamicMission::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionData", m_missionData);
    engine::Field(v, "m_championIndex", m_championIndex);
    engine::Field(v, "m_sceneToLoad", m_sceneToLoad);
    engine::Field(v, "m_seed", m_seed);
    engine::Field(v, "m_useMissionBalance", m_useMissionBalance);
    engine::Field(v, "m_useSaveSlot", m_useSaveSlot);
    engine::Field(v, "m_skipSaveSlot", m_skipSaveSlot);
}

void LaunchDynamicMission::Update() {
    if (m_launched) return;
    m_launched = true;
    const std::string where = "LaunchDynamicMission on " + GetGameObject().GetName();
    // A launcher that cannot name a playable mission stays in its scene rather than play another.
    if (!m_missionData) {
        DebugLogWrapper::LogError(where + ": m_missionData: no campaign mission", this);
        return;
    }
    if (!MissionDataTemplate::IsSeedInRange(m_seed) || m_missionData->GetMissionData(m_seed) == nullptr) {
        DebugLogWrapper::LogError(where + ": m_seed: " + m_missionData->GetContentPath() +
                                      " builds no mission for seed " + std::to_string(m_seed),
                                  this);
        return;
    }
    CampaignMissionDataBase* mission = m_missionData;
    const std::optional<int32_t> champion =
        m_championIndex >= 0 ? std::optional<int32_t>(m_championIndex) : std::nullopt;
    const int32_t seed = m_seed;
    const std::optional<int32_t> slot = m_useSaveSlot ? std::optional<int32_t>(m_skipSaveSlot) : std::nullopt;
    const bool balance = m_useMissionBalance;
    DebugLogWrapper::Log("[SKIP MISSION] " + mission->GetName() + " with seed " + std::to_string(seed), this);
    SkipMissionLaunch::LoadAndArm(m_sceneToLoad, [=](GameStartup& startup) {
        // The fresh campaign's crew come from the shared source too: one seed repeats the run.
        engine::SharedRandom::InitState(seed);
        startup.SetSkipMission(mission, champion, seed, slot, balance);
    });
}
