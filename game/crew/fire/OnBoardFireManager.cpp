/*
 * Keeps the record of which grid squares burn and the list of fire pieces standing on them.
 * SpawnFire takes a piece from the pool, marks its square and, when no neighbour burns, announces
 * an outbreak; RemoveFire and ClearAll undo that and hand the piece back. UpdateFires runs once a
 * frame, drops dead handles and rebuilds the counts, the burning rooms, the sound level and the
 * balance value from the list. Square queries therefore answer at once, while room queries and
 * GetFireCount answer as of the last update. Initialise must have sized the square table first, so
 * both SpawnFire overloads call it themselves.
 */
#include "game/crew/fire/OnBoardFireManager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(OnBoardFireManager);

void OnBoardFireManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_onBoardGrid", m_onBoardGrid);
    engine::Field(v, "m_fireFX", m_fireFX);
    engine::Field(v, "m_fireAudioMax", m_fireAudioMax);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

// Gives null for a null ship, and also when the ship's fire manager is absent or of another type,
// so callers need one null check.
OnBoardFireManager* OnBoardFireManager::FromShip(const ShipSystems* ship) {
    return ship ? dynamic_cast<OnBoardFireManager*>(ship->GetFireManager()) : nullptr;
}

// Runs its body once. While the grid handle is still empty it returns without setting
// m_initialised, so a later SpawnFire tries again instead of being stuck with an empty table.
void OnBoardFireManager::Initialise() {
    if (m_initialised) return;
    OnBoardCombatShipTacticalGrid* grid = m_onBoardGrid.Get();
    if (!grid) return;
    m_initialised = true;
    m_orFireFX = m_fireFX.GetInstanceID();
    m_size = grid->GetSize();
    // Negative sizes are clamped to 0 before the cast, since a negative int turned into size_t
    // would ask for a huge table. A 5 by 5 grid gives 5 columns of 5 flags.
    m_fireAreasActive.assign(static_cast<size_t>(std::max(0, m_size.x)),
                             std::vector<bool>(static_cast<size_t>(std::max(0, m_size.y)), false));
    m_numFiresCurrently = 0;
}

// Clears the list before asking, so a source that only appends is enough and crew from an earlier
// call never linger. With no source set the result is empty.
void OnBoardFireManager::GetCrew(std::vector<CharacterAvatar*>& out) const {
    out.clear();
    if (m_crewSource) m_crewSource(out);
}

// A sink that is set replaces the achievement system rather than adding to it, so a statistic is
// counted in one place.
void OnBoardFireManager::RaiseUserStatistic(const std::string& token) {
    if (m_userStatisticSink) {
        m_userStatisticSink(token);
        return;
    }
    AchievementSystem::GetUserStat(token)->ModifyValue(1);
}

// The bounds test comes first and guards the indexing, so callers may pass coordinates off the
// grid, such as x = -1, and get false.
bool OnBoardFireManager::IsSquareOnFire(int x, int z) const {
    return InGrid(x, z) && m_fireAreasActive[static_cast<size_t>(x)][static_cast<size_t>(z)];
}

// Returns true when a fire was started, whether or not it was announced as an outbreak. Off the
// grid, on a square that may not burn or already does, or without a usable piece, it returns false
// and marks nothing.
bool OnBoardFireManager::SpawnFire(int x, int z, int level) {
    Initialise();
    OnBoardCombatShipTacticalGrid* grid = m_onBoardGrid.Get();
    if (!grid || !InGrid(x, z)) return false;
    ShipGridSquare* square = grid->GetGridSquare(x, z);
    if (!square || !square->IsFireAccessible() || IsSquareOnFire(x, z)) return false;

    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* object = pools ? pools->GetFromPoolNoReparent(m_fireFX, m_orFireFX) : nullptr;
    OnBoardFirePiece* piece = object ? object->GetComponent<OnBoardFirePiece>() : nullptr;
    if (!piece) {
        engine::Log::Error("OnBoardFireManager: the fire template gives no fire piece");
        // The object has already left the pool here, so it is handed back before giving up.
        if (object && pools) pools->ReturnToPool(object);
        return false;
    }
    // Count and flag change only once a piece is in hand, so a failed fetch leaves no square
    // marked without a fire.
    ++m_numFiresCurrently;
    m_fireAreasActive[static_cast<size_t>(x)][static_cast<size_t>(z)] = true;
    object->GetTransform().SetParent(&GetTransform(), false);
    object->GetTransform().SetLocalPosition(square->m_shipLocalCentrePosition);
    object->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    piece->SetUp(this, square, level);
    m_allFires.emplace_back(piece);

    // Looks at all eight neighbours. The centre is skipped because this fire's own flag is already
    // set and would make every start look like a spread. With (2,2) burning, a start at (3,3)
    // finds it at dx = dz = -1 and returns unannounced.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if ((dx || dz) && IsSquareOnFire(x + dx, z + dz)) return true;  // spread: no fuss

    GetCrew(m_outbreakCrew);
    CharacterAvatar* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CharacterAvatar* member : m_outbreakCrew) {
        PositionConverter* pc = member ? member->GetPositionConverter() : nullptr;
        if (!pc) continue;
        const float d = (pc->GetShipLocalPosition() - square->m_shipLocalCentrePosition).Magnitude();
        // On equal distances the earlier crew member stays. Members without a position converter
        // were skipped, so nearest can still be null when the event goes out.
        if (!nearest || d < best) {
            nearest = member;
            best = d;
        }
    }
    OnFireOutbreak.Invoke(square, nearest);
    return true;
}

void OnBoardFireManager::SpawnFire(const engine::Vector3& shipLocalPosition) {
    Initialise();
    OnBoardCombatShipTacticalGrid* grid = m_onBoardGrid.Get();
    ShipGridSquare* square = grid ? grid->GetGridSquare(shipLocalPosition) : nullptr;
    if (!square || !square->IsFireAccessible() || IsSquareOnFire(square->m_gridX, square->m_gridZ)) return;
    ShipOpenableDoor* door = square->m_relatedDoor.Get();
    if (door && !door->IsOpen()) return;
    SpawnFire(square->m_gridX, square->m_gridZ, 0);
}

// The search relies on UpdateFires having sorted the list. A null room is never stored, so asking
// about null gives false.
bool OnBoardFireManager::IsRoomOnFire(const ShipRoomArea* room) const {
    return std::binary_search(m_onFireRooms.begin(), m_onFireRooms.end(), room);
}

// Tests the square block reaching r squares each way, cut to the grid so the table can be indexed
// directly. On a 5 by 5 grid, centre (6,6) with r = 2 leaves just square (4,4).
bool OnBoardFireManager::IsAreaOnFire(int x, int z, int r) const {
    for (int i = std::max(0, x - r); i <= std::min(m_size.x - 1, x + r); ++i)
        for (int j = std::max(0, z - r); j <= std::min(m_size.y - 1, z + r); ++j)
            if (m_fireAreasActive[static_cast<size_t>(i)][static_cast<size_t>(j)]) return true;
    return false;
}

OnBoardFirePiece* OnBoardFireManager::GetFireAt(int x, int z) const {
    for (const auto& h : m_allFires) {
        OnBoardFirePiece* piece = h.Get();
        ShipGridSquare* s = piece ? piece->GetGridSquare() : nullptr;
        if (s && s->m_gridX == x && s->m_gridZ == z) return piece;
    }
    return nullptr;
}

// Null when the character has no position converter or no fire qualifies. On a tie the fire listed
// first wins.
OnBoardFirePiece* OnBoardFireManager::GetFireNearest(CharacterAvatar* character, bool ignorePurgingRooms) const {
    PositionConverter* pc = character ? character->GetPositionConverter() : nullptr;
    if (!pc) return nullptr;
    const engine::Vector3 from = pc->GetShipLocalPosition();
    CharacterMovementController* movement = character->GetMovementController();
    OnBoardCombatShipTacticalGrid* grid = m_onBoardGrid.Get();
    CharacterMovementController::WalkPath path;
    OnBoardFirePiece* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& h : m_allFires) {
        OnBoardFirePiece* piece = h.Get();
        if (!piece) continue;
        FireInteractive* item = piece->GetInteractiveItem();
        const engine::Vector3 world =
            item ? item->GetInteractionWorldPosition(character) : piece->GetTransform().GetPosition();
        const engine::Vector3 point = PositionConverter::WorldToNavMeshPoint(world);
        // Without a grid the purge filter is skipped and fires in every room compete.
        if (ignorePurgingRooms && grid) {
            ShipGridSquare* square = grid->GetGridSquare(point);
            if (square && IsRoomBeingPurged(square->m_relatedRoom.Get())) continue;
        }
        float d = (point - from).Magnitude();
        if (movement) {
            path.Clear();
            movement->GetWalkPath(point, item ? item->GetContainerArea() : nullptr, path);
            // The walk length replaces the straight line only if a valid path came back. A fire
            // with no valid path still competes by its straight-line distance.
            if (path.m_isValid) d = path.GetPathLength();
        }
        if (!nearest || d < best) {
            nearest = piece;
            best = d;
        }
    }
    return nearest;
}

void OnBoardFireManager::RemoveFire(int x, int z) {
    if (!IsSquareOnFire(x, z)) return;
    m_fireAreasActive[static_cast<size_t>(x)][static_cast<size_t>(z)] = false;
    --m_numFiresCurrently;
    for (auto it = m_allFires.begin(); it != m_allFires.end(); ++it) {
        OnBoardFirePiece* piece = it->Get();
        ShipGridSquare* s = piece ? piece->GetGridSquare() : nullptr;
        if (!s || s->m_gridX != x || s->m_gridZ != z) continue;
        piece->ReleaseDoor();
        piece->m_gridSquare = nullptr;
        // The piece pointer was read from the handle beforehand, so it outlives the list entry.
        // Erasing invalidates the iterator, which is why the function returns below without going
        // round the loop again.
        m_allFires.erase(it);
        // Back to the pool it came from: destroying a pooled instance would leave the pool
        // holding a member it no longer owns.
        engine::GameObject& object = piece->GetGameObject();
        PoolManager* pools = PoolManager::Instance();
        if (pools && object.GetComponent<PooledObject>())
            pools->ReturnToPool(&object);
        else if (engine::Runtime* rt = engine::Runtime::TryCurrent())
            rt->Destroy(&object);
        return;
    }
}

void OnBoardFireManager::UpdateFires() {
    // Must be saved before m_fireCount is overwritten, so the two can be compared to see a change
    // between updates.
    m_previousFireCount = m_fireCount;
    // Pieces destroyed from outside (a scene change, a pool clear) simply leave the list.
    m_allFires.erase(std::remove_if(m_allFires.begin(), m_allFires.end(), [](const auto& h) { return !h.Get(); }),
                     m_allFires.end());
    m_fireCount = static_cast<int>(m_allFires.size());
    m_onFireRooms.clear();
    int blazing = 0;
    for (const auto& h : m_allFires) {
        OnBoardFirePiece* piece = h.Get();
        if (piece->CanDealDamage()) ++blazing;
        if (ShipGridSquare* s = piece->GetGridSquare())
            if (ShipRoomArea* room = s->m_relatedRoom.Get()) m_onFireRooms.push_back(room);
    }
    // unique removes only adjacent duplicates, so the sort must come first; two fires in one room
    // then leave one entry.
    std::sort(m_onFireRooms.begin(), m_onFireRooms.end());
    m_onFireRooms.erase(std::unique(m_onFireRooms.begin(), m_onFireRooms.end()), m_onFireRooms.end());
    // With the default maximum of 10, 3 blazing fires give 0.3, and 10 or more give 1. A maximum
    // of 0 or less turns the level into plain on or off and avoids the division.
    const float level =
        m_fireAudioMax > 0.0f ? std::clamp(blazing / m_fireAudioMax, 0.0f, 1.0f) : (blazing > 0 ? 1.0f : 0.0f);
    const engine::Object* voice = m_audioVoice ? static_cast<const engine::Object*>(m_audioVoice.Get()) : this;
    // The level is compared with the previous frame's, so start and stop are posted on the change
    // alone and not every frame. m_fireAudioCurrent must be stored after both tests.
    if (level > 0.0f && m_fireAudioCurrent == 0.0f) engine::Audio::PostEvent("FIRELOOP_START", voice);
    if (level == 0.0f && m_fireAudioCurrent > 0.0f) engine::Audio::PostEvent("FIRELOOP_STOP", voice);
    engine::Audio::SetGlobalParameter("FIRE_AMOUNT", level);
    m_fireAudioCurrent = level;
    m_balanceDifficulty = std::clamp(blazing / 10.0f, 0.0f, 1.0f);
}

// Flags are reset in place, so the table keeps its size and fires can start again without another
// Initialise. Handles are emptied in one go after the walk, since erasing inside it would disturb
// the loop.
void OnBoardFireManager::ClearAll() {
    for (auto& column : m_fireAreasActive) std::fill(column.begin(), column.end(), false);
    m_numFiresCurrently = 0;
    PoolManager* pools = PoolManager::Instance();
    for (const auto& h : m_allFires) {
        OnBoardFirePiece* piece = h.Get();
        if (!piece) continue;
        piece->ReleaseDoor();
        piece->m_gridSquare = nullptr;
        engine::GameObject& object = piece->GetGameObject();
        if (pools && object.GetComponent<PooledObject>())
            pools->ReturnToPool(&object);
        else if (engine::Runtime* rt = engine::Runtime::TryCurrent())
            rt->Destroy(&object);
    }
    m_allFires.clear();
}

void OnBoardFireManager::OnDisable() { ClearAll(); }
