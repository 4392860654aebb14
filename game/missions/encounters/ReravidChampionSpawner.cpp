/*
 * Carries one champion from the mission's chance check to a ship in the scene, as a routine spread
 * over many frames. PerformAction decides whether a routine starts, SpawnRoutine picks or takes
 * over the champion and waits for the right moment, and CreateChampionShip builds the ship.
 * Spawners agree with each other through MissionManager, which holds the selected champion and the
 * announced and spawned flags. CreateChampionShip is static and uses no spawner fields, so other
 * kinds of spawner call it with their own distances and do their own SetUp.
 */
#include "game/missions/encounters/ReravidChampionSpawner.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/manager/MissionGenerationCampaign.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/spawners/SpawnedFighters.h"

VX_REGISTER_COMPONENT(ReravidChampionSpawner);

namespace {
void Announce(const engine::Asset* champion) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    const auto details = MissionGenerationCampaign::DescribeChampion(champion);
    // Anything missing here drops the speech without an error. The caller marks the champion as
    // announced either way, so no later spawner tries the speech again.
    if (!catalogue || !queue || !details) return;
    JabberSpeechSetting setting;
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    // The name is processed first because it is the insert for the announcement text below.
    const ProcessedStringPtr name = catalogue->GetNamedText(details->m_nameKey)->GetProcessed();
    queue->RegisterRequest(
        TopBarRequest::Speech(catalogue->GetNamedText(ReravidChampionSpawner::c_announceKey)->GetProcessed({name}),
                              queue->GetCommandSpeaker(), "SPEECH_SHIP_EXTERNAL_START", queue->GetCommandJabberText(),
                              "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, 0.0f, false));
}

// An unknown area on either side counts as not being there, so the loop that polls this keeps
// waiting instead of sending a ship.
bool ShipIn(const AreaData* area) {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    return area && current && current->SameAreaAs(area);
}
}  // namespace

void ReravidChampionSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_chanceOfSpawn", m_chanceOfSpawn);
    engine::Field(v, "m_minTimeBeforeSpawn", m_minTimeBeforeSpawn);
    engine::Field(v, "m_autoStart", m_autoStart);
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_verticality", m_verticality);
    engine::Field(v, "m_locator", m_locator);
    engine::Field(v, "m_onlySpawnAfterMainObjectivesComplete", m_onlySpawnAfterMainObjectivesComplete);
}

void ReravidChampionSpawner::Start() {
    if (m_autoStart) PerformAction();
}

// Above the floor the chance of stopping is a straight line in `a`: at 0 draws below 0.5 stop the
// spawn, at 1 all draws below 1 do. Just above -0.2 the limit is still about 0.4, so the chance
// drops to nothing in one step at the floor.
bool ReravidChampionSpawner::BalanceStopsSpawn(float a, float draw) {
    return a > c_balanceFloor && draw < 0.5f * a + 0.5f;
}

void ReravidChampionSpawner::PerformAction() {
    MissionManager* manager = MissionManager::Instance();
    // The mission's value must not exceed this spawner's chance: with m_chanceOfSpawn at 0.3, a
    // mission value of 0.3 goes on and 0.31 does not. A refusal leaves m_outcome as it was.
    if (!manager || manager->GetChampionSpawnChance() > m_chanceOfSpawn) return;
    StartRoutine(SpawnRoutine());
}

// Each PerformAction that passes its check starts another of these, so the flags in
// MissionManager, not this object, keep the champion to one.
engine::Routine ReravidChampionSpawner::SpawnRoutine() {
    m_outcome = Outcome::Waiting;
    MissionManager* manager = MissionManager::Instance();
    const std::vector<const engine::Asset*> candidates = MissionGenerationCampaign::PotentialChampions();
    if (!manager || candidates.empty()) {
        m_outcome = Outcome::NoCandidate;
        co_return;
    }
    const engine::Asset* champion = nullptr;
    // No co_await lies between reading this flag and setting it below, so another spawner's
    // routine cannot pick a different champion in between.
    if (manager->HasChampionBeenAnnounced()) {
        champion = manager->GetSelectedChampionForMission();
    } else {
        champion =
            candidates[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(candidates.size())))];
        Announce(champion);
        // Stored along with the flag, because a spawner that finds the flag set takes its champion
        // from here.
        manager->SetSelectedChampion(champion);
        manager->SetChampionHasBeenAnnounced();
    }
    // The time is taken off after each frame waited: 1.0 with frames of 0.4 goes to 0.6, 0.2 and
    // -0.2, three frames in all. Zero or less does not wait at all.
    for (float t = m_minTimeBeforeSpawn; t > 0.0f; t -= MissionEventConditionHelpers::DeltaTime())
        co_await engine::NextFrame();
    // The manager is fetched anew each frame; if there is none, the wait ends and the spawn goes
    // on.
    if (m_onlySpawnAfterMainObjectivesComplete)
        while (ObjectiveManager* objectives = ObjectiveManager::Instance()) {
            if (objectives->IsCompleteExcludingReturnToBase()) break;
            co_await engine::NextFrame();
        }
    MissionObjectLocator* locator = m_locator.Get();
    AreaData* area = locator ? locator->GetCurrentAreaData() : nullptr;
    AreaManager* areas = AreaManager::Instance();
    // Leaving here comes before the area is marked, so there is no mark to take back.
    if (!area || !areas) co_return;
    // Both ways out of the waits below take this mark off again; a new exit added there has to do
    // the same.
    areas->SetChampionWillSpawnInArea(area, true);
    while (true) {
        // Asked before the area check on each frame, so a champion sent by another spawner ends
        // this wait even if the ship never comes here.
        if (manager->HasChampionSpawned()) {
            areas->SetChampionWillSpawnInArea(area, false);
            m_outcome = Outcome::AlreadySpawned;
            co_return;
        }
        if (ShipIn(area)) break;
        co_await engine::NextFrame();
    }
    while (SpawnedFighters::IsPlayerShipJumping()) co_await engine::NextFrame();
    areas->SetChampionWillSpawnInArea(area, false);
    const BalanceReactionState* balance = BalanceReactionState::Instance();
    // With no balance state the adjust is 0, which stops the spawn on draws below 0.5. The shared
    // random value is drawn even when the adjust is at or below the floor.
    if (BalanceStopsSpawn(balance ? balance->GetDifficultyAdjust() : 0.0f, engine::SharedRandom::Value())) {
        m_outcome = Outcome::StoppedByBalance;
        co_return;
    }
    // Asked again because the wait for the jump can last many frames, in which another spawner may
    // have sent its ship. Nothing suspends between this check and setting the flag.
    if (manager->HasChampionSpawned()) {
        m_outcome = Outcome::AlreadySpawned;
        co_return;
    }
    manager->SetChampionHasSpawned();
    m_outcome = Outcome::Spawned;
    if (EnemyChampionInMission* inMission = CreateChampionShip(champion, m_distance, m_verticality))
        inMission->SetUp(false, true, false);
}

EnemyChampionInMission* ReravidChampionSpawner::CreateChampionShip(const engine::Asset* champion, float distance,
                                                                   float verticality) {
    const auto details = MissionGenerationCampaign::DescribeChampionInMission(champion);
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    engine::Template* ship = details && library && !details->m_inMissionTemplate.empty()
                                 ? library->Load<engine::Template>(details->m_inMissionTemplate)
                                 : nullptr;
    AreaManager* areas = AreaManager::Instance();
    engine::GameObject* parent = areas ? areas->GetCurrentSpawningHierarchy(true) : nullptr;
    // No ship to send: the mission's champion counts as spawned all the same.
    if (!ship || !parent) return nullptr;
    engine::GameObject* made = library->Instantiate(*ship, parent);
    if (!made) return nullptr;
    // For a distance of 1500 and a verticality of 0.5, the horizontal reach is 1200 to 1800 and
    // the height -750 to 750. The height uses the distance before it is varied, so with a
    // direction of length one the ship is at most 1950 away.
    const float d = distance * engine::SharedRandom::Range(0.8f, 1.2f);
    const float height = engine::SharedRandom::Range(-distance, distance) * verticality;
    made->GetTransform().SetPosition(SpawnedFighters::PlayerShipPosition() +
                                     SpawnedFighters::RandomHorizontalDirection() * d +
                                     engine::Vector3{0.0f, height, 0.0f});
    auto* inMission = made->GetComponent<EnemyChampionInMission>();
    if (!inMission) {
        engine::Log::Error("Champion: the ship \"" + details->m_inMissionTemplate + "\" has no EnemyChampionInMission");
        return nullptr;
    }
    // Set before the pointer is returned, since the callers run SetUp on it at once.
    inMission->m_championData = champion;
    return inMission;
}
