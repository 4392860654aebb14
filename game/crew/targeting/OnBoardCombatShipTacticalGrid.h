// The tactical grid: square cells laid flat over the ship interior in ship-local space, each
// knowing whether characters can stand on it, whether fire may burn on it, its room and door, and
// its precomputed sight and cover lists. The squares are baked from the ship's colliders
// (RebuildGrid, run by the gridbake tool) and shipped as a grid data file; at run time the grid
// only indexes them, tracks every frame who stands where and answers square choices.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/Singleton.h"

class ShipOpenableDoor;
class ShipRoomArea;
class OnBoardCombatShipTacticalGridOccupant;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The baked squares as content: one record per square, rooms, doors and damage receivers named by
// their object path below the ship's root, sight and cover lists as flat (x, z) pairs.
class OnBoardCombatShipTacticalGridData final : public engine::Asset {
public:
    struct Square {
        int32_t m_gridX = 0;
        int32_t m_gridZ = 0;
        bool m_accessible = true;
        bool m_forceFireAccessible = false;
        engine::Vector3 m_shipLocalCentrePosition;
        std::vector<int32_t> m_lineOfSightToThisPositions;
        std::vector<int32_t> m_goodCoverFromThisPositions;
        std::string m_relatedRoom;
        std::string m_relatedDoor;
        std::vector<std::string> m_damageableColliders;
        bool m_notGoodToFireFrom = false;
        void VisitFields(engine::FieldVisitor& v);
    };
    // Squares along either side of the grid at most: the look-up holds one entry per column and
    // row, and the shipped ship needs 22 by 38.
    static constexpr int32_t kMaxSide = 512;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    // Empty when the grid fits the ship: a positive square size, a start-to-end area of at most
    // kMaxSide squares a side, every column, row and listed square within that area, distances
    // within 0..kMaxSide. Otherwise the first bad field, named as in the file.
    std::string Problem() const;

    float m_gridSpaceSize = 0.8f;
    engine::Vector3 m_gridStartPositionShipLocal;
    engine::Vector3 m_gridEndPositionShipLocal;
    int32_t m_fireDistance = 4;
    int32_t m_coverDistance = 6;
    std::vector<Square> m_grid;
};

// A thing that stands on squares as a combat target (the on-board target manager hands these in).
class ITacticalGridTarget {
public:
    virtual ~ITacticalGridTarget() = default;
    virtual engine::Vector3 GetShipLocalPosition() const = 0;
    virtual bool IsIdle() const = 0;
    virtual void SetCurrentGridSquare(struct ShipGridSquare* square) = 0;
};

struct ShipGridSquare {
    int32_t m_gridX = 0;
    int32_t m_gridZ = 0;
    bool m_accessible = true;
    bool m_forceFireAccessible = false;
    engine::Vector3 m_shipLocalCentrePosition;
    // Farthest first; whole distance buckets, so more than 12 entries is possible.
    std::vector<engine::Vector2Int> m_lineOfSightToThisPositions;
    std::vector<engine::Vector2Int> m_goodCoverFromThisPositions;
    engine::Handle<ShipRoomArea> m_relatedRoom;
    engine::Handle<ShipOpenableDoor> m_relatedDoor;
    std::vector<engine::Handle<engine::Component>> m_damageableColliders;
    bool m_notGoodToFireFrom = false;

    bool IsFireAccessible() const { return m_accessible || m_forceFireAccessible; }
    engine::Vector2Int GetPos() const { return {m_gridX, m_gridZ}; }
};

class OnBoardCombatShipTacticalGrid : public OstervaineCommon::Singleton<OnBoardCombatShipTacticalGrid> {
public:
    static constexpr const char* c_internalCollidersLayer = "ShipInternalColliders";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override { UpdateOccupancy(); }

    // --- Indexing ---
    void Initialise();
    engine::Vector2Int GetSize();
    ShipGridSquare* GetGridSquare(int x, int z) const;
    ShipGridSquare* GetGridSquare(const engine::Vector3& localPosition) const;
    ShipGridSquare* GetGridSquareEditor(int x, int z);
    ShipGridSquare* GetGridSquareEditor(const engine::Vector3& localPosition);
    ShipGridSquare* GetAirlockWaitingSpace() const {
        return GetGridSquare(m_airlockWaitingSpace.x, m_airlockWaitingSpace.y);
    }
    // Half to even on both axes; the height is ignored.
    engine::Vector2Int ToGridPosition(const engine::Vector3& localPosition) const;

    // --- Occupancy (valid for the current frame) ---
    void UpdateOccupancy();
    void SetTargetSource(std::function<void(std::vector<ITacticalGridTarget*>&)> source) {
        m_targetSource = std::move(source);
    }
    void RegisterOccupant(OnBoardCombatShipTacticalGridOccupant* occupant);
    void UnregisterOccupant(OnBoardCombatShipTacticalGridOccupant* occupant);
    bool IsSquareFull(const ShipGridSquare* square, const ITacticalGridTarget* toIgnore) const;
    bool SquareHasDoubleIdle(const ShipGridSquare* square) const;
    bool HasLineOfSight(const ShipGridSquare* from, const ShipGridSquare* to) const;
    bool IsOccupied(const ShipGridSquare* square) const;
    ShipGridSquare* GetSquareOf(const ITacticalGridTarget* target) const;

    // --- Square choice (squares occupied this frame are skipped) ---
    ShipGridSquare* GetFreeSquareRandom(const std::vector<engine::Vector2Int>& list,
                                        const std::function<bool(ShipGridSquare*)>& additionalTest = {}) const;
    ShipGridSquare* GetFreeSquareNearest(const std::vector<engine::Vector2Int>& list,
                                         const engine::Vector3& localPosition) const;
    ShipGridSquare* GetFreeSquareNearestMatchRoom(const std::vector<engine::Vector2Int>& list,
                                                  const engine::Vector3& localPosition, const ShipRoomArea* room) const;
    // currentlyOnFire is indexed [x][z] over GetSize(); occupancy is not considered.
    ShipGridSquare* GetFlammableSquare(const engine::Vector3& localPosition,
                                       const std::vector<std::vector<bool>>& currentlyOnFire) const;
    ShipGridSquare* FindRandomFreeAdjacent(const ShipGridSquare* start) const;
    // Where a carrier on `carrierSquare` drops an item: among the squares in that square's sight
    // list, the one nearest the carrier; the earliest listed wins a tie. None off the grid.
    ShipGridSquare* GetDropSquare(const ShipGridSquare* carrierSquare,
                                  const engine::Vector3& carrierLocalPosition) const;

    // --- Editor operations (the bake) ---
    void ToggleForceFireSquare(int x, int z);
    void ToggleForceAccessible(int x, int z);
    void RemoveAsAimFrom(int x, int z);
    void RebuildGrid();
    void RebuildVisOnly();

    // Fills m_grid from baked data, naming rooms and doors below `shipRoot`; false with the reason
    // in `error` when a name does not resolve.
    bool LoadFrom(const OnBoardCombatShipTacticalGridData& data, engine::GameObject& shipRoot, std::string& error);
    // The squares as baked data, names relative to `shipRoot`.
    void SaveTo(OnBoardCombatShipTacticalGridData& data, engine::GameObject& shipRoot) const;

    float m_gridSpaceSize = 0.8f;
    engine::Vector3 m_gridStartPositionShipLocal;
    engine::Vector3 m_gridEndPositionShipLocal;
    std::vector<ShipGridSquare> m_grid;
    int32_t m_fireDistance = 4;
    int32_t m_coverDistance = 6;
    bool m_showGizmos = false;
    int32_t m_debugX = 0;
    int32_t m_debugZ = 0;
    engine::Vector2Int m_airlockWaitingSpace;
    // The shipped bake; read into m_grid when the grid wakes. None leaves m_grid as it is.
    OnBoardCombatShipTacticalGridData* m_bakedGrid = nullptr;

    std::vector<std::vector<ShipGridSquare*>> m_gridLookUp;
    bool m_isInitialised = false;
    std::vector<OnBoardCombatShipTacticalGridOccupant*> m_occupants;
    // This frame's occupancy, rebuilt in place each frame without allocating: the targets' squares
    // by target (in order of the target's address, the last placing of a target listed twice
    // last), and per square of m_grid how many stand there and how many of them idle; only the
    // squares in m_occupiedGridSquares count anything.
    std::vector<std::pair<const ITacticalGridTarget*, ShipGridSquare*>> m_occupiedSquaresByTarget;
    std::vector<int> m_occupiedCount;
    std::vector<int> m_occupiedIdleCount;
    std::vector<ShipGridSquare*> m_occupiedGridSquares;

private:
    void BuildLookUp();
    bool InLookUp(int x, int z) const;
    ShipGridSquare* Place(const engine::Vector3& localPosition);
    // The square's place in m_grid; -1 for one that is not in it.
    ptrdiff_t IndexOf(const ShipGridSquare* square) const;
    engine::Vector3 ToWorld(const engine::Vector3& local) const;
    engine::Vector3 ToWorldDirection(const engine::Vector3& local) const;
    std::function<void(std::vector<ITacticalGridTarget*>&)> m_targetSource;
    std::vector<ITacticalGridTarget*> m_targetScratch;
};

// A non-target thing that stands on squares (a dropped item, a fire); the grid sets its square.
class OnBoardCombatShipTacticalGridOccupant : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetGridSquare(ShipGridSquare* square) { m_currentGridSquare = square; }
    ShipGridSquare* m_currentGridSquare = nullptr;

private:
    engine::Handle<OnBoardCombatShipTacticalGrid> m_registeredWith;
};
