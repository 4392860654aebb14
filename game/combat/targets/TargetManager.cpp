/*
 * Keeps the team lists and turns them, one pass per frame, into music triggers, a weighted enemy
 * count and cluster centres. Those results are stored and show the last UpdateTargets, whereas
 * kind counts, active enemies and attacking wings are answered from the current state. The lists
 * hold raw pointers and stay valid only because owners call RemoveTarget and a destroyed record
 * removes itself. Spawn markers, the player ship and the priority marks are held by handle
 * instead.
 */
#include "game/combat/targets/TargetManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targeting/KMeansClusterer.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/crew/targeting/OnBoardTargetManager.h"

VX_REGISTER_COMPONENT(TargetManager);
VX_REGISTER_COMPONENT(FighterSpawnBehindObject);

void FighterSpawnBehindObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_minDist", m_minDist);
}
void FighterSpawnBehindObject::OnEnable() {
    if (TargetManager* manager = TargetManager::Instance()) manager->RegisterSpawnBehind(this);
}
void FighterSpawnBehindObject::OnDisable() {
    if (TargetManager* manager = TargetManager::Instance()) manager->RemoveSpawnBehind(this);
}
engine::Vector3 FighterSpawnBehindObject::GetSpawnPosition(float t) const {
    const engine::Vector3 p = GetTransform().GetPosition();
    const TargetManager* manager = TargetManager::Instance();
    const TargetIdentifier* player = manager ? manager->GetPlayerShip() : nullptr;
    // `d` points from the marker to the player, so subtracting it lands on the far side. With the
    // player level with the marker, a radius of 60 and t = 0.25, the place is 60 beyond the marker
    // and 30 below it. Without a player `d` is zero, and the spread is a vertical line through the
    // marker itself.
    engine::Vector3 d = player ? player->GetPosition() - p : engine::Vector3{};
    d = d.Magnitude() <= 0.00001f ? engine::Vector3{} : d.Normalized();
    const engine::Vector3 v = engine::Vector3::Up - d * engine::Vector3::Dot(d, engine::Vector3::Up);
    return p - d * m_radius + v * ((2.0f * t - 1.0f) * m_radius);
}

TargetManager::TargetManager() : m_clusterer(KMeansClusterer::Create()) {}
// Defined here, where KMeansClusterer is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
TargetManager::~TargetManager() = default;

void TargetManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fightersPresentLow", m_fightersPresentLow);
    engine::Field(v, "m_fightersPresentHigh", m_fightersPresentHigh);
    engine::Field(v, "m_fightersPresentMid", m_fightersPresentMid);
    engine::Field(v, "m_fightersPresentWeird", m_fightersPresentWeird);
}

void TargetManager::Update() { UpdateTargets(static_cast<float>(engine::Time::DeltaTime())); }

void TargetManager::UpdateTargets(float dt) {
    UpdateMusic();
    int weighted = 0;
    for (const TargetIdentifier* enemy : m_enemyTeamShips) {
        if (!enemy->IsDrone()) ++weighted;
        // Separate from the drone test, so a mothership weighs 1 + 9 = 10, and one that is also a
        // drone weighs 9.
        if (enemy->IsMothership()) weighted += c_mothershipExtraWeight;
    }
    m_numEnemyFightersNonDroneOrTurret = weighted;
    UpdateClusters(dt);
}

void TargetManager::UpdateMusic() {
    const int n = static_cast<int>(m_enemyTeamShips.size());
    const BalanceReactionState* balance = BalanceReactionState::Instance();
    const float adjust = balance ? balance->GetDifficultyAdjust() : 0.0f;
    int weird = 0;
    for (const TargetIdentifier* enemy : m_enemyTeamShips)
        if (enemy->IsNonStandard()) ++weird;
    SetTrigger(m_currentLowTrigger, n >= 1, m_fightersPresentLow);
    SetTrigger(m_currentMidTrigger, n > 4, m_fightersPresentMid);
    // Eight enemies are enough at an adjust of 0 or more, which is also the value used without a
    // balance instance; below 0 it takes fourteen.
    SetTrigger(m_currentHighTrigger, n > 13 || (n > 7 && adjust >= 0.0f), m_fightersPresentHigh);
    SetTrigger(m_currentWeirdTrigger, weird > 2, m_fightersPresentWeird);
}

void TargetManager::SetTrigger(bool& current, bool value, const std::string& name) {
    // Only changes go out. The flags start false, so a trigger that has not yet risen is not sent
    // as false.
    if (current == value) return;
    current = value;
    MissionMusicServices::Get().SetMusicTrigger(name, value);
}

void TargetManager::UpdateClusters(float dt) {
    m_taggedPositions.clear();
    for (const TargetIdentifier* enemy : m_enemyTeamShips)
        if (enemy->IsTagged()) m_taggedPositions.push_back(enemy->GetPosition());
    // With nothing tagged the old centres would be stale, so they are zeroed, and the timer goes
    // to 0 so that newly tagged enemies are clustered on the next pass.
    if (m_taggedPositions.empty()) {
        m_currentEnemyClusters.fill(engine::Vector3{});
        m_numInCluster.fill(0);
        m_timeSinceClustersGenerated = 0.0f;
        return;
    }
    // Counts down in spite of its name: after a run sets it to 1, passes of 0.5 and 0.6 seconds
    // bring it to 0.5 and then -0.1, and the second one clusters again.
    m_timeSinceClustersGenerated -= dt;
    if (!(m_timeSinceClustersGenerated < 0.0f)) return;
    // A failed run (fewer distinct enemies than clusters) keeps the clusters as they were.
    m_clusterer->ClusterPositions(m_taggedPositions, m_currentEnemyClusters, m_numInCluster);
    m_timeSinceClustersGenerated = 1.0f;
}

void TargetManager::RegisterTarget(TargetIdentifier* target) {
    if (!target) return;
    (target->GetTargetType() == TargetType::EnemyTeam ? m_enemyTeamShips : m_allPlayerTeamShips).push_back(target);
    if (target->GetRegisterType() != CountableShipTypeRegister::None)
        ++m_shipRegisterCounter[static_cast<int>(target->GetRegisterType())];
}

void TargetManager::RemoveTarget(TargetIdentifier* target) {
    if (!target) return;
    // The list is chosen by the team the record has now, and the count below by its present kind,
    // so neither may change between registering and removing.
    TargetList& list = target->GetTargetType() == TargetType::EnemyTeam ? m_enemyTeamShips : m_allPlayerTeamShips;
    auto it = std::find(list.begin(), list.end(), target);
    // A record removed twice (destroyed, then hidden) or never registered leaves the counts alone.
    if (it == list.end()) return;
    list.erase(it);
    if (target->GetRegisterType() != CountableShipTypeRegister::None)
        --m_shipRegisterCounter[static_cast<int>(target->GetRegisterType())];
}

void TargetManager::RegisterPlayerShip(TargetIdentifier* target) {
    if (!target) return;
    m_allPlayerTeamShips.push_back(target);
    m_playerMainShip = target;
}

int TargetManager::GetNumOfCountableType(CountableShipTypeRegister kind) const {
    // Using find leaves the map untouched, so asking for a kind not yet seen answers 0 and adds no
    // entry.
    auto it = m_shipRegisterCounter.find(static_cast<int>(kind));
    return it == m_shipRegisterCounter.end() ? 0 : it->second;
}

int TargetManager::GetNumActiveEnemies() const {
    return static_cast<int>(std::count_if(m_enemyTeamShips.begin(), m_enemyTeamShips.end(),
                                          [](const TargetIdentifier* t) { return !t->IsFleeingMidDistance(); }));
}

int TargetManager::GetCurrentAttackingWings() const {
    std::vector<const FighterWing*> wings;
    for (const TargetIdentifier* enemy : m_enemyTeamShips) {
        const FighterWingMember* member = enemy->GetComponent<FighterWingMember>();
        const FighterWing* wing = member ? member->GetAssignedWing() : nullptr;
        if (!wing) continue;
        const FighterWing::WingFormationState state = wing->GetFormationState();
        if (state != FighterWing::WingFormationState::FormedAttacking &&
            state != FighterWing::WingFormationState::BreakFormation)
            continue;
        // Members of one wing all lead to the same pointer, so a wing is added only the first time
        // it is met.
        if (std::find(wings.begin(), wings.end(), wing) == wings.end()) wings.push_back(wing);
    }
    int boarders = 0;
    if (const OnBoardTargetManager* onBoard = OnBoardTargetManager::Instance())
        for (const auto& t : onBoard->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
            if (t) ++boarders;
    // Boarders count in threes, rounded up: 1 to 3 of them add one wing, 4 add two, and none add
    // nothing.
    return static_cast<int>(wings.size()) + (boarders + 2) / 3;
}

void TargetManager::SetPriorityTag() {
    TargetIdentifier* highlight = m_currentPriorityHighlight.Get();
    // With no highlight the present tag is kept, and tagging the same record again stays silent.
    if (!highlight || highlight == m_currentPriorityTag.Get()) return;
    engine::Audio::PostEvent("UI_PRIORITY_TAG");
    m_currentPriorityTag = highlight;
}

void TargetManager::RegisterSpawnBehind(FighterSpawnBehindObject* point) {
    if (point) m_potentialSpawnPoints.emplace_back(point);
}

void TargetManager::RemoveSpawnBehind(FighterSpawnBehindObject* point) {
    auto it = std::find(m_potentialSpawnPoints.begin(), m_potentialSpawnPoints.end(),
                        engine::Handle<FighterSpawnBehindObject>(point));
    if (it != m_potentialSpawnPoints.end()) m_potentialSpawnPoints.erase(it);
}

FighterSpawnBehindObject* TargetManager::GetPotentialSpawnPoint() {
    // The roll comes first, so calls that fail it skip the scan. Null is also the answer without a
    // player ship or with no marker in range.
    if (!(engine::SharedRandom::Value() > 0.8f)) return nullptr;
    const TargetIdentifier* player = GetPlayerShip();
    if (!player) return nullptr;
    std::vector<FighterSpawnBehindObject*> near;
    for (const auto& handle : m_potentialSpawnPoints) {
        FighterSpawnBehindObject* point = handle.Get();
        if (point &&
            engine::Vector3::Distance(point->GetTransform().GetPosition(), player->GetPosition()) < point->m_minDist)
            near.push_back(point);
    }
    if (near.empty()) return nullptr;
    return near[engine::SharedRandom::Range(0, static_cast<int32_t>(near.size()))];
}
