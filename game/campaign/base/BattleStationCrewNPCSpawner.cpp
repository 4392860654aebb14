/*
 * Fills the base with extras when the component starts. Spawn gathers the possible positions,
 * picks one for each extra through SpawnOrder, makes a copy of the template there and queues an
 * idle instruction on it. The lists of objects and position indices grow together, while the
 * records are kept alive beside them for the characters. Spawn adds to these lists without
 * emptying them, so a fresh set goes through Respawn.
 */
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/idle/CharacterInstructionDoBattleStationIdle.h"
#include "game/crew/idle/CharacterInstructionDoBattleStationIdleSitOnly.h"
#include "game/crew/idle/CharacterInstructionDoDogIdle.h"
#include "game/crew/idle/CharacterInstructionDoReravidIdle.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(BattleStationCrewNPCSpawner);

// The constructor and destructor are defined here because the header only declares CrewMemberData,
// and destroying the unique_ptr records needs the full type.
BattleStationCrewNPCSpawner::BattleStationCrewNPCSpawner() = default;
BattleStationCrewNPCSpawner::~BattleStationCrewNPCSpawner() = default;

void BattleStationCrewNPCSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_npcPrefab", m_npcPrefab);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
    engine::Field(v, "m_idleNavigation", m_idleNavigation);
    engine::Field(v, "m_numNPCs", m_numNPCs);
    engine::Field(v, "m_numSittingOnly", m_numSittingOnly);
    engine::Field(v, "m_useReravidBehaviour", m_useReravidBehaviour);
    engine::Field(v, "m_useDogBehaviour", m_useDogBehaviour);
}

// Without idle navigation there are no positions at all. Spots and slots whose handle is empty are
// skipped, so an index counts the usable positions and shifts when one of them goes away.
std::vector<BattleStationCrewNPCSpawner::Position> BattleStationCrewNPCSpawner::GetSpawnPositions() const {
    std::vector<Position> positions;
    const BattleStationCrewIdleNavigation* idle = m_idleNavigation.Get();
    if (idle == nullptr) return positions;
    // A walk node is a bare point, so the extra gets the default rotation there; a slot brings its
    // own.
    for (const engine::Vector3& node : idle->GetAllWalkNodes()) positions.push_back({node, engine::Quaternion()});
    for (const auto& spot : idle->GetAllCongregationSpots())
        if (const BattleStationCongregationArea* area = spot.Get())
            for (const auto& slot : area->GetAllNodes())
                if (const engine::Transform* at = slot.Get())
                    positions.push_back({at->GetPosition(), at->GetRotation()});
    return positions;
}

// With 10 positions, extra 0 takes 0 and leaves 1 to 9; extra 1 takes index 1 of those, position
// 2; extra 2 takes 4. Extra 5 finds 1, 3, 5, 7, 9 free, and 5 modulo 5 brings it back to position
// 1. No position is used twice, and the list ends early when none are free.
std::vector<size_t> BattleStationCrewNPCSpawner::SpawnOrder(size_t positions, size_t count) {
    std::vector<size_t> free(positions);
    for (size_t i = 0; i < free.size(); ++i) free[i] = i;
    std::vector<size_t> order;
    for (size_t i = 0; i < count && !free.empty(); ++i) {
        const size_t pick = i % free.size();
        order.push_back(free[pick]);
        // erase keeps the rest in ascending order, which the stepping relies on; swapping with the
        // last entry would change who stands where.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return order;
}

void BattleStationCrewNPCSpawner::Spawn() {
    const std::vector<Position> positions = GetSpawnPositions();
    if (m_numNPCs >= static_cast<int32_t>(positions.size()))
        DebugLogWrapper::LogError("Cannot Spawn all NPC's - add more walk nodes/cong areas", this);
    // The negative case is cut to 0 before the cast, since -1 as size_t would be a huge number and
    // would fill all positions.
    const size_t count = std::min(static_cast<size_t>(std::max(m_numNPCs, 0)), positions.size());
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // A missing template is an error only when there is someone to spawn.
    if (count > 0 && (m_npcPrefab == nullptr || content == nullptr)) {
        DebugLogWrapper::LogError("[BASE EXTRAS] No template to spawn the extras from", this);
        return;
    }
    const std::vector<size_t> order = SpawnOrder(positions.size(), count);
    for (size_t i = 0; i < order.size(); ++i) {
        auto record = CrewMemberData::RandomBattlestationNPC();
        engine::GameObject* copy = content->Instantiate(*m_npcPrefab, &GetGameObject(), GetGameObject().GetScene());
        if (copy == nullptr) break;
        m_spawned.emplace_back(copy);
        const size_t at = order[i];
        m_spawnedPositions.push_back(at);
        CharacterAvatar* avatar = copy->GetComponent<CharacterAvatar>();
        // A copy without a character is just stood at its position. It gets no instruction, and
        // its record is dropped, so an index into m_records need not match one into m_spawned.
        if (avatar == nullptr) {
            copy->GetTransform().SetPositionAndRotation(positions[at].m_position, positions[at].m_rotation);
            continue;
        }
        CharacterMovementController* movement = avatar->GetMovementController();
        if (movement) {
            movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(positions[at].m_position),
                                     PositionConverter::WorldRotationToLocalRotation(positions[at].m_rotation));
            movement->SetNavMeshArea(m_navMeshArea.Get());
        }
        InstructionRunner* runner = avatar->GetInstructionRunner();
        BattleStationCrewIdleNavigation* idle = m_idleNavigation.Get();
        NavMeshArea* area = m_navMeshArea.Get();
        std::shared_ptr<InstructionBase> instruction;
        // The alien flag wins when both flags are set. Neither alien nor dog extras take their
        // looks from the record, though it is kept for them as well.
        if (m_useReravidBehaviour) {
            instruction = std::make_shared<CharacterInstructionDoReravidIdle>(avatar, idle, area, nullptr);
        } else if (m_useDogBehaviour) {
            instruction = std::make_shared<CharacterInstructionDoDogIdle>(avatar, idle, area);
        } else {
            avatar->SetUpFromMemberData(*record);
            // The sitters are the first in spawn order: with m_numSittingOnly at 2, extras 0 and 1
            // sit and the rest roam.
            if (static_cast<int32_t>(i) < m_numSittingOnly)
                instruction = std::make_shared<CharacterInstructionDoBattleStationIdleSitOnly>(avatar, idle, area);
            else
                instruction = std::make_shared<CharacterInstructionDoBattleStationIdle>(avatar, idle, area);
        }
        // Moving the pointer leaves the record at its address, so the reference given to the
        // character above still holds, also when the vector grows.
        m_records.push_back(std::move(record));
        if (runner) runner->QueueAction(instruction, true);
    }
}

// The objects are destroyed at once and the records freed only afterwards, because a living
// character still reads its record. Objects that are already gone are skipped through their
// handles.
void BattleStationCrewNPCSpawner::Respawn() {
    for (const auto& object : m_spawned)
        if (engine::GameObject* o = object.Get()) engine::Runtime::Current().DestroyImmediate(o);
    m_spawned.clear();
    m_spawnedPositions.clear();
    m_records.clear();
    Spawn();
}
