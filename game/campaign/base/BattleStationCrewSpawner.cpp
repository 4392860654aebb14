/*
 * Keeps one link per spawned crew member, joining the saved record, by its address, to its
 * character. A respawn first drops the links of members who left the save, then spawns the
 * newcomers, renumbers, warps the crew to the nodes and starts idle life. The links hold borrowed
 * pointers into the save, so they have to be brought in line after crew leave it. Whole-crew moves
 * go by a link's place in the list, while a single member's walk uses the number taken from the
 * save.
 */
#include "game/campaign/base/BattleStationCrewSpawner.h"

#include <algorithm>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/idle/CharacterInstructionDoBattleStationIdle.h"
#include "game/crew/movement/CharacterInstructionFaceDirection.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterInstructionWalkToLocationOptionalWarp.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(BattleStationCrewSpawner);

namespace {
// Both line-up walks share these two values, so a member turns the same way whether sent alone or
// with the crew.
constexpr float c_faceBlendSpeed = 5.0f;
constexpr float c_faceBlendSecondsMax = 2.5f;

// Empty entries are left out, so a position in this list counts real members only. Without a save
// the list is empty, and every spawned member then counts as gone.
std::vector<CrewMemberData*> SavedCrew() {
    std::vector<CrewMemberData*> crew;
    if (SaveData* save = campaign_context::CurrentSave())
        for (const auto& member : save->GetAllCrew())
            if (member) crew.push_back(member.get());
    return crew;
}

// With a movement controller the place and rotation go through its navigation coordinates; without
// one the object is set directly in world space.
void Warp(CharacterAvatar& avatar, const engine::Transform& node) {
    if (CharacterMovementController* movement = avatar.GetMovementController())
        movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(node.GetPosition()),
                                 PositionConverter::WorldRotationToLocalRotation(node.GetRotation()));
    else
        avatar.GetGameObject().GetTransform().SetPositionAndRotation(node.GetPosition(), node.GetRotation());
}
}  // namespace

void BattleStationCrewSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewMemberPrefab", m_crewMemberPrefab);
    engine::Field(v, "m_startingNodes", m_startingNodes);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
    engine::Field(v, "m_idleNavigation", m_idleNavigation);
    engine::Field(v, "m_mainCamera", m_mainCamera);
}

void BattleStationCrewSpawner::Start() { ReSpawn(m_startingNodes); }

// With A, B and C saved and links for A and D, D's character is destroyed and B and C are
// returned. A gone member's pointer is only compared here, never followed, as its record may no
// longer exist.
std::vector<CrewMemberData*> BattleStationCrewSpawner::DropGoneMembers() {
    std::vector<CrewMemberData*> toSpawn = SavedCrew();
    // A second copy is needed because toSpawn shrinks in the loop and could no longer tell a saved
    // member from a gone one.
    const std::vector<CrewMemberData*> saved = toSpawn;
    for (auto it = m_allSpawnedCrew.begin(); it != m_allSpawnedCrew.end();) {
        toSpawn.erase(std::remove(toSpawn.begin(), toSpawn.end(), it->m_forCrewMember), toSpawn.end());
        if (std::find(saved.begin(), saved.end(), it->m_forCrewMember) != saved.end()) {
            ++it;
            continue;
        }
        if (CharacterAvatar* avatar = it->m_spawnedAvatar.Get())
            engine::Runtime::Current().DestroyImmediate(&avatar->GetGameObject());
        // erase returns the next link, so the loop must not step forward as well.
        it = m_allSpawnedCrew.erase(it);
    }
    return toSpawn;
}

void BattleStationCrewSpawner::ReSpawn(const Nodes& startNodes) {
    // The gone links must be out before the first SpawnSingle, whose sort reads the record behind
    // each link.
    for (CrewMemberData* member : DropGoneMembers()) SpawnSingle(*member);
    // SpawnSingle renumbers too, but when nobody is new this is the call that corrects the numbers
    // after members have left.
    Renumber();
    // This also brings characters that were already there back to the nodes, not just the new
    // ones.
    WarpToNodes(startNodes);
    DoIdleNavigation();
}

// ReSpawn keeps the characters of members still saved. Clearing the links first makes all saved
// members count as new, so each gets a fresh character.
void BattleStationCrewSpawner::FullRespawn() {
    ClearAll();
    ReSpawn(m_startingNodes);
}

void BattleStationCrewSpawner::ClearAll() {
    for (BattleStationCrewLink& link : m_allSpawnedCrew)
        if (CharacterAvatar* avatar = link.m_spawnedAvatar.Get())
            engine::Runtime::Current().DestroyImmediate(&avatar->GetGameObject());
    m_allSpawnedCrew.clear();
}

// The returned newcomers are ignored on purpose of this call alone; the next ReSpawn works the
// list out again and finds them.
void BattleStationCrewSpawner::RemoveExtra() { DropGoneMembers(); }

// Expects a member that has no link yet, as it does not look for one, and a record that outlives
// the link, as its address is stored. On failure it returns null and adds no link, so the member
// is still due at the next ReSpawn.
CharacterAvatar* BattleStationCrewSpawner::SpawnSingle(CrewMemberData& member) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_crewMemberPrefab == nullptr || content == nullptr) {
        DebugLogWrapper::LogError("[BASE CREW] No crew template to spawn the crew from", this);
        return nullptr;
    }
    engine::GameObject* copy = content->Instantiate(*m_crewMemberPrefab, &GetGameObject(), GetGameObject().GetScene());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    if (avatar == nullptr) {
        DebugLogWrapper::LogError("[BASE CREW] The crew template makes no character", this);
        // A copy without a character would have no link, and so nothing here could remove it
        // later.
        if (copy) engine::Runtime::Current().DestroyImmediate(copy);
        return nullptr;
    }
    avatar->SetUpFromMemberData(member);
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->SetNavMeshArea(m_navMeshArea.Get());
    // The 0 is a placeholder until Renumber runs below.
    m_allSpawnedCrew.push_back({&member, avatar, 0});
    // The save's own order (by the primary role's place in the mode's roles) orders the links.
    std::stable_sort(m_allSpawnedCrew.begin(), m_allSpawnedCrew.end(),
                     [](const BattleStationCrewLink& a, const BattleStationCrewLink& b) {
                         // Members that compare equal keep their order, so a newcomer lands behind
                         // those already there.
                         return SaveData::SortCrewFunction(*a.m_forCrewMember, *b.m_forCrewMember) < 0;
                     });
    Renumber();
    return avatar;
}

// The number is the place in the save's filled entries, not in the link list: with A, B and C
// saved, a lone link for B gets 1. A member not in the save gets -1, which the walk to numbered
// nodes ignores.
void BattleStationCrewSpawner::Renumber() {
    const std::vector<CrewMemberData*> saved = SavedCrew();
    for (BattleStationCrewLink& link : m_allSpawnedCrew) {
        const auto at = std::find(saved.begin(), saved.end(), link.m_forCrewMember);
        link.m_index = at == saved.end() ? -1 : static_cast<int>(at - saved.begin());
    }
}

// Link i goes to node i. Members beyond the last node, or whose node is empty, stay where they
// are.
void BattleStationCrewSpawner::WarpToNodes(const Nodes& nodes) {
    for (size_t i = 0; i < m_allSpawnedCrew.size() && i < nodes.size(); ++i)
        if (CharacterAvatar* avatar = m_allSpawnedCrew[i].m_spawnedAvatar.Get())
            if (const engine::Transform* node = nodes[i].Get()) Warp(*avatar, *node);
}

void BattleStationCrewSpawner::DoIdleNavigation() {
    for (BattleStationCrewLink& link : m_allSpawnedCrew) {
        CharacterAvatar* avatar = link.m_spawnedAvatar.Get();
        InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
        if (runner == nullptr) continue;
        runner->QueueAction(std::make_shared<CharacterInstructionDoBattleStationIdle>(avatar, m_idleNavigation.Get(),
                                                                                      m_navMeshArea.Get()),
                            true);
    }
}

// The end nodes decide who moves: with five members and three end nodes, the last two get no new
// instruction. An empty end node leaves its member out as well.
void BattleStationCrewSpawner::WarpAndWalk(const Nodes& startNodes, const Nodes& endNodes) {
    for (size_t i = 0; i < m_allSpawnedCrew.size() && i < endNodes.size(); ++i) {
        CharacterAvatar* avatar = m_allSpawnedCrew[i].m_spawnedAvatar.Get();
        engine::Transform* end = endNodes[i].Get();
        InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
        if (runner == nullptr || end == nullptr) continue;
        // A start node is optional; with a shorter start list the instruction is given null and
        // the member still walks.
        engine::Transform* start = i < startNodes.size() ? startNodes[i].Get() : nullptr;
        runner->QueueAction(std::make_shared<CharacterInstructionWalkToLocationOptionalWarp>(
                                avatar, PositionConverter::WorldToNavMeshPoint(end->GetPosition()), m_navMeshArea.Get(),
                                start, m_mainCamera.Get()),
                            true);
        // Queued after the walk, so the member turns to the node's direction once there.
        runner->QueueAction(std::make_shared<CharacterInstructionFaceDirection>(
                                avatar, end, true, end->GetPosition(), c_faceBlendSpeed, c_faceBlendSecondsMax),
                            false);
    }
}

// Picks the node by the member's number in the save: number 2 takes the third node, and with only
// two nodes nothing happens. The test for a negative number must come before the cast, which would
// turn -1 into a huge index.
void BattleStationCrewSpawner::WalkSingle(const CrewMemberData& member, const Nodes& nodes) {
    const BattleStationCrewLink* link = GetCrewLinkFor(member);
    if (link == nullptr || link->m_index < 0 || static_cast<size_t>(link->m_index) >= nodes.size()) return;
    WalkSingle(member, nodes[static_cast<size_t>(link->m_index)].Get());
}

// Does nothing for a member without a link, a living character or a runner, or when the node is
// null. Unlike WarpAndWalk it takes no start node.
void BattleStationCrewSpawner::WalkSingle(const CrewMemberData& member, engine::Transform* node) {
    const BattleStationCrewLink* link = GetCrewLinkFor(member);
    CharacterAvatar* avatar = link ? link->m_spawnedAvatar.Get() : nullptr;
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (runner == nullptr || node == nullptr) return;
    runner->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(
            avatar, PositionConverter::WorldToNavMeshPoint(node->GetPosition()), m_navMeshArea.Get(), true),
        true);
    runner->QueueAction(std::make_shared<CharacterInstructionFaceDirection>(avatar, node, true, node->GetPosition(),
                                                                            c_faceBlendSpeed, c_faceBlendSecondsMax),
                        false);
}

// Moves the character at once and queues no instruction.
void BattleStationCrewSpawner::WarpSingle(const CrewMemberData& member, const engine::Transform* node) {
    const BattleStationCrewLink* link = GetCrewLinkFor(member);
    if (CharacterAvatar* avatar = link ? link->m_spawnedAvatar.Get() : nullptr; avatar && node) Warp(*avatar, *node);
}

// Matches by address, so a copy of a record finds nothing and null is returned. The pointer leads
// into the vector, so it must not be kept across calls that spawn, drop or clear crew.
BattleStationCrewSpawner::BattleStationCrewLink* BattleStationCrewSpawner::GetCrewLinkFor(
    const CrewMemberData& member) {
    for (BattleStationCrewLink& link : m_allSpawnedCrew)
        if (link.m_forCrewMember == &member) return &link;
    return nullptr;
}
