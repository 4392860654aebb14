// The fires of the player ship, one per grid square at most: starts them (from the ship's fire
// template's pool), knows which squares and rooms burn, finds the nearest fire for fire-fighters,
// drives the fire-loop sound and the difficulty value fire feeds to the mission's balance.
// Cleared pieces go back to the pool; the pool never sees a piece it handed out destroyed.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "game/frame/pools/PoolTemplate.h"

class CharacterAvatar;
class CharacterInstructionBase;
class OnBoardCombatShipTacticalGrid;
class OnBoardFirePiece;
class ShipRoomArea;
class ShipSystems;
struct ShipGridSquare;

class OnBoardFireManager : public engine::Component {
public:
    static constexpr const char* c_statFiresExtinguished = "FiresExtinguished";
    static constexpr const char* c_statFiresExtinguishedViaDecompression = "FiresExtinguishedViaDecompression";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { Initialise(); }
    void Update() override { UpdateFires(); }
    void OnDisable() override;

    // The ship's fire manager, from its parts registry: the one way to reach it (the player ship's
    // is FromShip(PositionConverter::GetShipSystems())).
    static OnBoardFireManager* FromShip(const ShipSystems* ship);

    void Initialise();
    // One frame's bookkeeping: counts, burning rooms, fire-loop sound and balance value.
    void UpdateFires();

    bool SpawnFire(int x, int z, int level);
    // A level-0 fire on the square holding the ship-local point, when it may burn and has no door
    // or an open one.
    void SpawnFire(const engine::Vector3& shipLocalPosition);
    bool IsSquareOnFire(int x, int z) const;
    const std::vector<std::vector<bool>>& GetCurrentlyOnFire() const { return m_fireAreasActive; }
    const std::vector<engine::Handle<OnBoardFirePiece>>& GetAllFires() const { return m_allFires; }
    int GetFireCount() const { return m_fireCount; }
    int GetPreviousFireCount() const { return m_previousFireCount; }
    int GetNumFiresCurrently() const { return m_numFiresCurrently; }
    bool IsRoomOnFire(const ShipRoomArea* room) const;
    bool IsAreaOnFire(int x, int z, int r) const;
    OnBoardFirePiece* GetFireAt(int x, int z) const;
    // By the length of the character's walk to the fire's nearest standing point; straight-line
    // when the character cannot plan a walk (no movement controller).
    OnBoardFirePiece* GetFireNearest(CharacterAvatar* character, bool ignorePurgingRooms) const;
    void RemoveFire(int x, int z);
    float GetBalanceDifficulty() const { return m_balanceDifficulty; }
    float GetFireAudioCurrent() const { return m_fireAudioCurrent; }

    // Where the mission's spawned crew come from (the mission hub sets it).
    void SetCrewSource(std::function<void(std::vector<CharacterAvatar*>&)> source) { m_crewSource = std::move(source); }
    void GetCrew(std::vector<CharacterAvatar*>& out) const;
    // Whether a room is being purged (the purge system answers; without it no room purges). Fire
    // in a purging room is left to the purge.
    void SetRoomPurgingQuery(std::function<bool(const ShipRoomArea*)> query) { m_roomPurgingQuery = std::move(query); }
    bool IsRoomBeingPurged(const ShipRoomArea* room) const {
        return room && m_roomPurgingQuery && m_roomPurgingQuery(room);
    }
    // A fire-fighter whose fires are far off (or out) may repair a broken power conduit first:
    // the one who knows the conduits (the mission) finds the nearest destroyed one nearer than
    // `bestDistance` whose repair is free and open to the character, and queues its repair just
    // before `before`; true when it did. None set: no detour.
    using RepairDetour =
        std::function<bool(CharacterAvatar* character, float bestDistance, CharacterInstructionBase* before)>;
    void SetRepairDetour(RepairDetour detour) { m_repairDetour = std::move(detour); }
    bool OfferRepairDetour(CharacterAvatar* character, float bestDistance, CharacterInstructionBase* before) const {
        return m_repairDetour && m_repairDetour(character, bestDistance, before);
    }
    // Raises a user statistic; by default through the achievement system.
    void RaiseUserStatistic(const std::string& token);
    std::function<void(const std::string&)> m_userStatisticSink;

    // A new outbreak (not a spread): the campaign counts fires started and the speech system has
    // the nearest crew member (none without crew) say it spotted the fire.
    engine::Event<ShipGridSquare*, CharacterAvatar*> OnFireOutbreak;
    // A fire line for the speech system to say from the character ("FireAllExtinguished").
    engine::Event<CharacterAvatar*, const char*> OnSpeechRequested;

    engine::Handle<OnBoardCombatShipTacticalGrid> m_onBoardGrid;
    PoolTemplate m_fireFX;
    float m_fireAudioMax = 10.0f;
    engine::Handle<engine::Component> m_audioVoice;
    int32_t m_orFireFX = 0;
    std::vector<engine::Handle<OnBoardFirePiece>> m_allFires;
    int m_fireCount = 0;
    int m_previousFireCount = 0;
    std::vector<std::vector<bool>> m_fireAreasActive;  // [x][z]
    int m_numFiresCurrently = 0;
    std::vector<const ShipRoomArea*> m_onFireRooms;  // sorted, each once; refilled in place each frame
    float m_fireAudioCurrent = 0.0f;
    engine::Vector2Int m_size;

private:
    bool InGrid(int x, int z) const { return x >= 0 && z >= 0 && x < m_size.x && z < m_size.y; }
    void ClearAll();
    std::function<void(std::vector<CharacterAvatar*>&)> m_crewSource;
    // The crew asked at each outbreak, kept between outbreaks so that asking allocates nothing.
    std::vector<CharacterAvatar*> m_outbreakCrew;
    std::function<bool(const ShipRoomArea*)> m_roomPurgingQuery;
    RepairDetour m_repairDetour;
    float m_balanceDifficulty = 0.0f;
    bool m_initialised = false;
};
