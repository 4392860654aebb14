/*
 * Moves one character in nav-mesh space with the help of a hidden agent on a separate surrogate
 * object. For a step the agent is brought to the character, enabled, moved, and its place copied
 * back, so the mesh limits the step while the character's own transform can ride along with the
 * ship. Instructions ask for a WalkPath and call a walk method each tick until it returns true,
 * while Update applies the drifts of vacuum and lost gravity. The movement mode decides which of
 * these act, and m_lastAgentCopy ties agent and character together between steps.
 */
#include "game/crew/movement/CharacterMovementController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementServices.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/movement/SoftAvoider.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/doors/ShipTraversableAirlock.h"
#include "game/ship/stations/Station.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(CharacterMovementController);

using engine::Vector3;

namespace {
// Height is left out so that a corner lying a little above or below the character's own point
// still counts as reached.
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
Vector3 Horizontal(const Vector3& v) { return Vector3{v.x, 0.0f, v.z}; }
float Dt() { return static_cast<float>(engine::Time::DeltaTime()); }
// Paths are reused on the audio clock, which runs in real time whatever the game speed.
double AudioClock() { return engine::Time::UnscaledTime(); }
ShipSystems* CurrentShip() { return PositionConverter::GetShipSystems(); }
// The campaign's running statistics; none outside a campaign.
GameplayStatistics* CampaignStatistics() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* data = campaign ? campaign->GetData() : nullptr;
    return data ? &data->GetStats() : nullptr;
}
// Nothing without an achievement system (headless runs and tools have none).
void Award(const std::string& token) {
    if (!AchievementSystem::Instance()) return;
    if (AchievementSystem::Achievement* achievement = AchievementSystem::GetAchievement(token))
        AchievementSystem::AwardAchievement(achievement);
}

// Buffers of walk paths that ended, kept for the next path: every instruction that walks carries a
// path and is made and dropped every few seconds. One set per process, used from the main thread
// only (as paths are); a buffer comes back emptied, so a new path never sees the last one's corners.
template <class T>
class RecycledPathBuffers {
public:
    static RecycledPathBuffers& Get() {
        // Never destroyed: a path may end while statics are torn down.
        static auto* buffers = new RecycledPathBuffers;
        return *buffers;
    }
    // Hands over the buffer given back last, or a new one when none is spare. Either way there is
    // room for 16 elements, so a path of up to 16 corners is filled without another allocation.
    std::vector<T> Take() {
        std::vector<T> buffer;
        if (!m_spare.empty()) {
            buffer = std::move(m_spare.back());
            m_spare.pop_back();
        }
        buffer.reserve(c_pathCapacity);
        return buffer;
    }
    void Give(std::vector<T>& buffer) {
        if (buffer.capacity() == 0) return;  // moved from: nothing to keep
        // Clearing drops the elements, and with them the handles in path nodes, but keeps the
        // allocation that makes the buffer worth storing.
        buffer.clear();
        m_spare.push_back(std::move(buffer));
    }

private:
    static constexpr size_t c_pathCapacity = 16;
    RecycledPathBuffers() { m_spare.reserve(64); }
    std::vector<std::vector<T>> m_spare;
};
}  // namespace

// AddToPath pushes one entry into each of the two arrays per corner, so index i means the same
// corner in both. The destructor returns both buffers to their pools.
CharacterMovementController::WalkPath::WalkPath()
    : m_walkPathNodes(RecycledPathBuffers<WalkPathNode>::Get().Take()),
      m_simpleWalkPath(RecycledPathBuffers<Vector3>::Get().Take()) {}

CharacterMovementController::WalkPath::~WalkPath() {
    RecycledPathBuffers<WalkPathNode>::Get().Give(m_walkPathNodes);
    RecycledPathBuffers<Vector3>::Get().Give(m_simpleWalkPath);
}

// Adds up the straight distances between neighbouring nodes, height included. Corners (0,0,0),
// (3,0,0) and (3,0,4) give 3 + 4 = 7, and a path with no node or one node gives 0. On a path
// through an airlock the gap between the entry and the exit is counted as well.
float CharacterMovementController::WalkPath::GetPathLength() const {
    float length = 0.0f;
    for (size_t i = 1; i < m_walkPathNodes.size(); ++i)
        length += Vector3::Distance(m_walkPathNodes[i - 1].m_walkPosition, m_walkPathNodes[i].m_walkPosition);
    return length;
}

// State that builds up in play, such as the movement mode, the drifts, the room list and the
// surrogate, is not visited. A new authored field needs its own line here before a visitor can see
// it.
void CharacterMovementController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_walkSpeedBase", m_walkSpeedBase);
    engine::Field(v, "m_rotateSpeedBase", m_rotateSpeedBase);
    engine::Field(v, "m_vacuumSpeed", m_vacuumSpeed);
    engine::Field(v, "m_maximumVelocity", m_maximumVelocity);
    engine::Field(v, "m_maximumZeroGVelocity", m_maximumZeroGVelocity);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_strafeWalkMultiplier", m_strafeWalkMultiplier);
    engine::Field(v, "m_positionConverter", m_positionConverter);
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_battleStationMode", m_battleStationMode);
    engine::Field(v, "m_kickSpeed", m_kickSpeed);
    engine::Field(v, "m_characterShadow", m_characterShadow);
    engine::Field(v, "m_tractorBeamObject", m_tractorBeamObject);
    engine::Field(v, "m_setTurnAmount", m_setTurnAmount);
    engine::Field(v, "m_isDog", m_isDog);
    engine::Field(v, "m_isJuggernautMovement", m_isJuggernautMovement);
    engine::Field(v, "m_juggernautAccelerateRate", m_juggernautAccelerateRate);
    engine::Field(v, "m_juggernautDecelerateRate", m_juggernautDecelerateRate);
    engine::Field(v, "m_juggernautMinVel", m_juggernautMinVel);
    engine::Field(v, "m_juggernautMaxVel", m_juggernautMaxVel);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
    engine::Field(v, "m_gravityBootsInUseParticleSystem", m_gravityBootsInUseParticleSystem);
    engine::Field(v, "m_positionGravityEffect", m_positionGravityEffect);
    engine::Field(v, "m_positionGravityEffectTransform", m_positionGravityEffectTransform);
    engine::Field(v, "m_positionGravityEffectTransformCopyFrom", m_positionGravityEffectTransformCopyFrom);
}

void CharacterMovementController::Start() {
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamObject.Get()) {
        grabbable->OnTractorBeamGrab.Subscribe(this, &CharacterMovementController::OnTractorBeamGrab);
        grabbable->OnTractorBeamRelease.Subscribe(this, &CharacterMovementController::OnTractorBeamRelease);
    }
    // An area that is already set wins over the ship's default. In battle-station mode nothing is
    // filled in, and without an area AddToPath finds no surface and marks the path invalid.
    if (!m_navMeshArea.Get() && !m_battleStationMode)
        if (ShipSystems* ship = CurrentShip()) m_navMeshArea = ship->GetDefaultNavMeshArea();
    SetUp();
    m_hasGravityBootsParticleEffect = m_gravityBootsInUseParticleSystem.Get() != nullptr;
    // Off until the boots first hold the character.
    if (m_hasGravityBootsParticleEffect) m_gravityBootsInUseParticleSystem.Get()->SetEmissionEnabled(false);
}

// A character drifting in space comes back to a standstill, and within reach of the area.
void CharacterMovementController::OnEnable() {
    if (m_movementMode != MovementMode::ExternalLoose) return;
    // The velocity is cleared before the search for an area, so the character stands still even
    // when there is no centre to bring it back to.
    m_externalLooseVelocity = Vector3{};
    const Vector3 position = GetTransform().GetPosition();
    Vector3 centre;
    if (!CharacterMovementServices::Get().GetNearestAreaCentralPoint(position, centre)) return;
    if (Vector3::Distance(position, centre) > c_looseReturnDistance)
        GetTransform().SetPosition(centre + (position - centre).Normalized() * c_looseReturnDistance);
}

void CharacterMovementController::OnDestroy() {
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamObject.Get()) {
        grabbable->OnTractorBeamGrab.Unsubscribe(this, &CharacterMovementController::OnTractorBeamGrab);
        grabbable->OnTractorBeamRelease.Unsubscribe(this, &CharacterMovementController::OnTractorBeamRelease);
    }
    // The surrogate is an object of its own and not a child of the character, so it would outlive
    // the character if it were not destroyed here. The runtime may already be gone at shutdown, in
    // which case there is nothing to ask.
    if (engine::GameObject* surrogate = m_navMeshSurrogate.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(surrogate);
}

// The surrogate stands in the meshes' own frame, under no ship, so the flying ship never moves it.
void CharacterMovementController::SetUp() {
    // Start, the warps and the first agent step all come through here, and whichever is first
    // builds the surrogate. When there is no runtime the flag stays unset, so a later call tries
    // again.
    if (m_hasInitialised) return;
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    // The name is put together in kept storage (the object copies it): a character arriving in
    // play builds no text of its own for it.
    static thread_local std::string surrogateName;
    surrogateName.assign(GetGameObject().GetName()).append(" NavMeshSurrogate");
    engine::GameObject* surrogate = runtime->CreateGameObject(surrogateName, GetGameObject().GetScene());
    auto* agent = surrogate->AddComponent<engine::NavMeshAgent>();
    agent->SetAreaMask(c_allAreas);
    // The agent is enabled just for the length of one step, between EnableAgentAtCharacter and
    // DisableAgent.
    agent->SetEnabled(false);
    m_navMeshSurrogate = surrogate;
    m_navMeshAgent = agent;
    m_hasInitialised = true;
    // Agent and record both begin at the character's place, so the first step finds them in
    // agreement and needs no further warp.
    const Vector3 position = GetShipLocalPosition();
    agent->Warp(position);
    m_lastAgentCopy = position;
}

PositionConverter* CharacterMovementController::Converter() const { return m_positionConverter.Get(); }

engine::NavMeshAgent* CharacterMovementController::GetAgent() const { return m_navMeshAgent.Get(); }

// SetCharacterPosition makes the same choice between converter and plain conversion, so a position
// written there and read back here passes through the same frame.
Vector3 CharacterMovementController::GetShipLocalPosition() const {
    if (PositionConverter* converter = Converter()) return converter->GetShipLocalPosition();
    return PositionConverter::WorldToNavMeshPoint(GetTransform().GetPosition());
}

// This is the character's place and not the agent's, since the agent is brought along only when a
// step or a warp needs it.
Vector3 CharacterMovementController::GetNavMeshAgentPosition() const { return GetShipLocalPosition(); }

void CharacterMovementController::SetCharacterPosition(const Vector3& shipLocal) {
    if (PositionConverter* converter = Converter())
        converter->SetByShipLocalPosition(shipLocal);
    else
        GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(shipLocal));
}

// Opens a step, and DisableAgent must close it: until then the agent's movement has not reached
// the character. The result is null when no surrogate could be made, so callers test it before
// Move, while DisableAgent accepts null.
engine::NavMeshAgent* CharacterMovementController::EnableAgentAtCharacter() {
    SetUp();
    engine::NavMeshAgent* agent = m_navMeshAgent.Get();
    if (!agent) return nullptr;
    // The comparison below uses a squared distance, so 1e-10 stands for a shift of 0.00001 units.
    // Smaller differences are taken as rounding and do not cause a warp.
    const Vector3 position = GetShipLocalPosition();
    // The character moved by other means since the agent last spoke for it.
    if ((position - m_lastAgentCopy).SqrMagnitude() > 1e-10f) agent->Warp(position);
    agent->SetEnabled(true);
    return agent;
}

void CharacterMovementController::DisableAgent(engine::NavMeshAgent* agent) {
    if (!agent) return;
    const Vector3 position = agent->GetPosition();
    SetCharacterPosition(position);
    // The position is read back through the conversion instead of keeping the agent's raw value.
    // Rounding on the way to the ship's frame and back would otherwise look like a move by other
    // means at the next step.
    m_lastAgentCopy = GetShipLocalPosition();
    agent->SetEnabled(false);
}

// The controller's own reference comes first and the avatar's serves as the fallback. Both may be
// missing, which is why callers test the result.
CharacterAnimation* CharacterMovementController::Animation() const {
    if (CharacterAnimation* a = m_animation.Get()) return a;
    const CharacterAvatar* avatar = m_avatar.Get();
    return avatar ? avatar->GetAnimation() : nullptr;
}

float CharacterMovementController::Slowdown() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    return avatar && avatar->GetAbilitySlowdown() ? avatar->GetAbilitySlowdown()->GetSpeedMultiplier() : 1.0f;
}

// A character without a health state counts as normal and can walk; for the same character IsDead
// answers false.
bool CharacterMovementController::IsHealthNormal() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    return !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}

// The presence of an in-mission controller is what marks crew. After a true answer DetachFromShip
// uses both the avatar and that controller without testing them again.
bool CharacterMovementController::IsCrewMember() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    return avatar && avatar->GetInMissionController();
}

void CharacterMovementController::PutOutFire() {
    const CharacterAvatar* avatar = m_avatar.Get();
    // The character's own object is searched only when there is no avatar. An avatar without a
    // fire controller means there is nothing to put out.
    CharacterFireController* fire = avatar ? avatar->GetFireController() : GetComponent<CharacterFireController>();
    if (fire) fire->DoExtinguishImmediate();
}

bool CharacterMovementController::IsDead() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    return health && health->GetCurrentState() == CharacterHealthState::CharacterState::Dead;
}

// ---- speed ----

void CharacterMovementController::SetSpeedMultiplier(float speedMultiplier, bool hasGravityBoots) {
    // One input gives two scales. An input of 1 becomes 1.05 aboard and 1.2 away, 1.5 becomes
    // 1.525 and 1.5, and 0.5 becomes 0.575 and 0.9. The aboard value is held between 0 and 2,
    // while the away value is not clamped.
    SetSpeedMultipliers(engine::Mathf::Clamp(0.95f * speedMultiplier + 0.1f, 0.0f, 2.0f),
                        ((speedMultiplier - 1.0f) * 0.5f + 1.0f) * 1.2f, hasGravityBoots);
}

void CharacterMovementController::SetSpeedMultipliers(float aboard, float away, bool hasGravityBoots) {
    m_speedMultiplier = aboard;
    m_speedMultiplierAwayTeam = away;
    m_hasGravityBoots = hasGravityBoots;
}

// The result scales turning as well as walking, and the fixed multiplier applies on top of
// whichever of the two scales is in force.
float CharacterMovementController::GetCurrentSpeedMultiplier() const {
    return m_fixedSpeedMultiplier *
           (AwayTeamModeState::IsAwayTeamMode() ? m_speedMultiplierAwayTeam : m_speedMultiplier);
}

// ---- paths ----

Vector3 CharacterMovementController::GetWalkStartPosition(const Vector3& targ) const {
    // A character at a station starts its path from the interaction position the station offers
    // for this target, not from the place it occupies there. When the station offers none, the
    // current position is used.
    if (const CharacterAvatar* avatar = m_avatar.Get())
        if (Station* station = avatar->GetCurrentStation())
            if (InteractionPosition* ip =
                    station->GetInteractionStartPosition(PositionConverter::NavMeshToWorldPoint(targ)))
                return PositionConverter::WorldToNavMeshPoint(ip->GetTransform().GetPosition());
    return GetShipLocalPosition();
}

Vector3 CharacterMovementController::SnapToGridSquare(const Vector3& navMeshTarget, const NavMeshArea* targetArea) {
    // Targets in these areas are passed through exactly as given. A null area does not count as
    // one of them, so its target is still snapped, and a point outside the grid comes back
    // unchanged.
    if (targetArea && (targetArea->IsExternalToShip() || targetArea->IsBattleStation() || targetArea->IsAwayTeamArea()))
        return navMeshTarget;
    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const ShipGridSquare* square = grid ? grid->GetGridSquare(navMeshTarget) : nullptr;
    return square ? square->m_shipLocalCentrePosition : navMeshTarget;
}

CharacterMovementController::WalkPath& CharacterMovementController::GetWalkPath(const Vector3& navMeshTarget,
                                                                                WalkPath& path) {
    // The start kept for comparison is the one from the last search and does not move on reuse, so
    // the 0.5 limit adds up over several calls. After a search at x = 0, a call at x = 0.4 can
    // reuse the path, but one at x = 0.6 searches again. Coming within 0.5 of the second corner
    // also forces a search, as does an age above one second.
    const Vector3 start = GetWalkStartPosition(navMeshTarget);
    // A path that was not found is asked again at once: a door unlocked meanwhile must not wait.
    const bool reusable =
        path.m_isValid && Vector3::Distance(start, path.m_startPositionPrevious) <= 0.5f &&
        (navMeshTarget - path.m_target).SqrMagnitude() < 1e-10f && AudioClock() - path.m_updatedTime <= 1.0 &&
        (path.m_simpleWalkPath.size() < 2 || Vector3::Distance(path.m_simpleWalkPath[1], start) >= 0.5f);
    if (reusable) {
        // The first corner follows the character. Left at the old start it would lie behind the
        // character and could draw it back.
        if (!path.m_walkPathNodes.empty()) path.m_walkPathNodes.front().m_walkPosition = start;
        if (!path.m_simpleWalkPath.empty()) path.m_simpleWalkPath.front() = start;
        return path;
    }
    // AddToPath sets m_isValid on each of its exits, so it alone decides whether this result can
    // be reused. Start, target and time are recorded even for a failed search.
    path.Clear();
    path.m_startPositionPrevious = start;
    path.m_target = navMeshTarget;
    path.m_updatedTime = AudioClock();
    AddToPath(path, start, navMeshTarget, m_navMeshArea.Get(), nullptr);
    return path;
}

CharacterMovementController::WalkPath& CharacterMovementController::GetWalkPath(const Vector3& navMeshTarget,
                                                                                NavMeshArea* targetArea,
                                                                                WalkPath& path) {
    // A target in the character's own area, or one with no area named, goes to the search with the
    // reuse window. The same holds for a character in an away-team area outside battle-station
    // mode.
    NavMeshArea* own = m_navMeshArea.Get();
    if (targetArea == own || !targetArea) return GetWalkPath(navMeshTarget, path);
    if (own && own->IsAwayTeamArea() && !m_battleStationMode) return GetWalkPath(navMeshTarget, path);
    path.Clear();
    // Never reused: a multi-area path is rebuilt each tick, so the reuse window must not see it.
    path.m_updatedTime = -1.0e9;
    Vector3 start = GetWalkStartPosition(navMeshTarget);
    // In battle-station mode the walk is a single leg on the character's own mesh, whichever area
    // was asked for, and airlocks are not considered.
    if (m_battleStationMode) {
        AddToPath(path, start, navMeshTarget, own, nullptr);
        return path;
    }
    NavMeshArea* from = own;
    // Each airlock leads on; a broken chain of connections ends the walk at the last known area.
    for (int legs = 0; from && from != targetArea && legs < 8; ++legs) {
        ShipTraversableAirlock* airlock = from->GetAirLockToArea(targetArea);
        // The legs found so far stay in the path although it is marked invalid. The walk methods
        // look at the nodes and not at that mark, so the character still walks as far as they
        // lead.
        if (!airlock) {
            path.m_isValid = false;
            return path;
        }
        const engine::Transform* entry = airlock->GetEntryPosition(from);
        if (!entry) break;
        // This leg ends at the airlock's entry and the next begins at its exit in the neighbouring
        // area. The change of area between two nodes, with an airlock met before it, is what later
        // tells the walk methods to cross.
        AddToPath(path, start, PositionConverter::WorldToNavMeshPoint(entry->GetPosition()), from, airlock);
        engine::Transform* exit = nullptr;
        from = airlock->GetNavMeshArea(from, exit);
        if (!exit) break;
        start = PositionConverter::WorldToNavMeshPoint(exit->GetPosition());
    }
    if (from == targetArea)
        AddToPath(path, start, navMeshTarget, targetArea, nullptr);
    else
        path.m_isValid = false;
    return path;
}

void CharacterMovementController::AddToPath(WalkPath& path, const Vector3& startTarget, const Vector3& endTarget,
                                            NavMeshArea* nma, ShipTraversableAirlock* endAirlock) {
    // Adds one leg behind those already in the path. With no surface or no complete route nothing
    // is added and the path is marked invalid.
    engine::NavMeshSurface* surface = nma ? nma->GetNavMeshSurface() : nullptr;
    if (!surface) {
        path.m_isValid = false;
        return;
    }
    // One query object per thread is kept for all calls, so its contents are valid only until the
    // next search on that thread. The corners are therefore copied out below.
    static thread_local engine::NavMeshPath query;
    surface->CalculatePath(startTarget, endTarget, c_allAreas, query);
    if (!query.IsComplete()) {
        path.m_isValid = false;
        return;
    }
    const size_t count = std::min(query.corners.size(), c_cornersCache.size());
    std::copy_n(query.corners.begin(), count, c_cornersCache.begin());
    for (size_t i = 0; i < count; ++i) {
        WalkPath::WalkPathNode node;
        node.m_walkPosition = c_cornersCache[i];
        node.m_navMeshArea = nma;
        // Only the leg's last corner carries the airlock, and a leg within a single area passes
        // null, so its nodes carry none.
        if (i + 1 == count) node.m_airlock = endAirlock;
        path.m_walkPathNodes.push_back(std::move(node));
        path.m_simpleWalkPath.push_back(c_cornersCache[i]);
    }
    path.m_numConcats += 1;
    path.m_isValid = true;
}

// ---- walking ----

void CharacterMovementController::QueueCrossing(ShipTraversableAirlock* airlock,
                                                CharacterInstructionBase* fromInstruction) {
    // The crossing itself is the avatar's work. The walk methods return false after queueing it,
    // because the path beyond the airlock is still to be walked.
    if (CharacterAvatar* avatar = m_avatar.Get()) avatar->TraverseAirlock(airlock, fromInstruction);
}

bool CharacterMovementController::WalkTowardsWithThresholdIsFinished(WalkPath* walkPath, float threshold,
                                                                     CharacterInstructionBase* fromInstruction,
                                                                     bool soft) {
    // A missing or empty path counts as finished, so an instruction whose target has no route ends
    // instead of waiting for ever.
    if (!walkPath || walkPath->m_walkPathNodes.empty()) return true;
    const auto& nodes = walkPath->m_walkPathNodes;
    const Vector3 position = GetShipLocalPosition();
    ShipTraversableAirlock* airlockMet = nullptr;
    int reached = -1;
    int target = -1;
    // Finds the first node farther away than the threshold and heads for it, skipping the nodes
    // already reached. At (2.8,0,0) with a threshold of 0.5, node (3,0,0) is 0.2 away and becomes
    // reached, while (3,0,4) is about 4 away and becomes the target. A node exactly underfoot is
    // not recorded as reached, since stepping back onto it would change nothing.
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        if (ShipTraversableAirlock* a = nodes[i].m_airlock.Get()) airlockMet = a;
        const float d = HorizontalDistance(nodes[i].m_walkPosition, position);
        if (d > threshold) {
            target = i;
            break;
        }
        if (d > 0.0f) reached = i;
    }
    // No target means that each node lies within the threshold. The index is then set to 0 so that
    // the reads below stay in range, and node 0 serves only as something to turn towards.
    const bool arrived = target < 0;
    if (arrived) target = 0;
    const bool hasBackup = target > 0;
    const Vector3 backup = hasBackup ? nodes[target - 1].m_walkPosition : Vector3{};
    const WalkPath::WalkPathNode& node = nodes[target];
    // The next node belongs to another mesh, which this character's agent cannot step onto, so the
    // airlock met on the way has to be crossed first. Without such an airlock the walk simply goes
    // on towards the node.
    if (node.m_navMeshArea.Get() != m_navMeshArea.Get() && airlockMet) {
        QueueCrossing(airlockMet, fromInstruction);
        return false;
    }
    const Vector3 offset = node.m_walkPosition - position;
    const float distance = offset.Magnitude();
    const Vector3 direction = distance > 0.0f ? offset / distance : Vector3{};
    if (arrived) {
        // Below 1e-5 the direction is mostly rounding error, so a zero vector is handed over in
        // its place. With no distance at all the character keeps the way it faces.
        if (distance > 0.0f) RotateTowards(distance < 1e-5f ? Vector3{} : direction);
        return true;
    }
    float softMultiplier = 1.0f;
    bool useBackup = hasBackup;
    // Only the approach to the last node is eased. With a threshold of 0.2, a distance of 1.2
    // gives full speed and 0.4 gives 0.6. The factor stays at one half or above, so the character
    // does arrive. The retry from the previous node is switched off here.
    if (soft && target + 1 == static_cast<int>(nodes.size())) {
        softMultiplier = engine::Mathf::Clamp01((distance - threshold) * 0.5f + 0.5f);
        useBackup = false;
    }
    WalkInDirection(useBackup, direction, direction, softMultiplier, 0.0f, backup);
    // Stuck against something: back onto the node it last reached.
    if (GetShipLocalPosition() == position && reached >= 0 && reached < target &&
        nodes[reached].m_navMeshArea.Get() == m_navMeshArea.Get()) {
        // Character, agent and record are all set to the node together; if one were missed, the
        // next step would see a shift and warp. The area test above keeps the character off nodes
        // that belong to another mesh.
        SetCharacterPosition(nodes[reached].m_walkPosition);
        if (engine::NavMeshAgent* agent = GetAgent()) agent->Warp(nodes[reached].m_walkPosition);
        m_lastAgentCopy = GetShipLocalPosition();
    }
    return false;
}

bool CharacterMovementController::WalkTowardsWithThresholdIsFinishedDoSoftAvoid(
    WalkPath* walkPath, float threshold, CharacterInstructionBase* fromInstruction, bool soft, SoftAvoider* sa) {
    // With an avoider the node scan, the crossing and the unsticking work as in
    // WalkTowardsWithThresholdIsFinished. What differs is that the direction is bent before the
    // step.
    if (!sa) return WalkTowardsWithThresholdIsFinished(walkPath, threshold, fromInstruction, soft);
    if (!walkPath || walkPath->m_walkPathNodes.empty()) return true;
    const auto& nodes = walkPath->m_walkPathNodes;
    const Vector3 position = GetShipLocalPosition();
    ShipTraversableAirlock* airlockMet = nullptr;
    int reached = -1, target = -1;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        if (ShipTraversableAirlock* a = nodes[i].m_airlock.Get()) airlockMet = a;
        const float d = HorizontalDistance(nodes[i].m_walkPosition, position);
        if (d > threshold) {
            target = i;
            break;
        }
        if (d > 0.0f) reached = i;
    }
    const bool arrived = target < 0;
    if (arrived) target = 0;
    if (nodes[target].m_navMeshArea.Get() != m_navMeshArea.Get() && airlockMet) {
        QueueCrossing(airlockMet, fromInstruction);
        return false;
    }
    const Vector3 offset = nodes[target].m_walkPosition - position;
    const float distance = offset.Magnitude();
    const Vector3 unbent = distance > 0.0f ? offset / distance : Vector3{};
    if (arrived) {
        if (distance > 0.0f) RotateTowards(unbent);
        return true;
    }
    Vector3 direction = unbent;
    bool avoiding = false;
    const Vector3 avoid = sa->GetMostRelevantSoftColliderDirection(direction);
    const Vector3 flat = Horizontal(avoid);
    const float length = flat.Magnitude();
    // The shorter the vector from the avoider, the stronger the bend: length 0.5 gives a weight of
    // 0.5 and length 0.95 gives 0.05. A length of 0, or of 1 and more, leaves the direction alone.
    const float w = 1.0f - length;
    if (length > 0.0f && w > 0.0f) {
        if (Vector3::Dot(direction, flat) > 0.9f) {
            // With the vector almost straight ahead, taking away the forward part would leave no
            // sideways movement, so the direction is mixed with a quarter turn of the vector.
            // Direction (1,0,0) and vector (0.95,0,0) give the side (0,0,0.95) and the result
            // (0.95,0,0.0475).
            const Vector3 side{-avoid.z, 0.0f, avoid.x};
            direction = Vector3::Lerp(direction, side, engine::Mathf::Clamp01(w));
        } else {
            // Takes away the weighted part of the direction that points along the vector, then
            // restores the length. Direction (0.6,0,0.8) and vector (0.5,0,0) give (0.3,0,0.8)
            // before normalising, so the character slides past and still gains ground.
            const Vector3 n = flat / length;
            direction = (direction - n * (w * Vector3::Dot(direction, n))).Normalized();
        }
        avoiding = true;
    }
    float softMultiplier = 1.0f;
    // A character that is being bent aside keeps its full pace even on the last node; easing
    // applies to an undisturbed approach.
    if (!avoiding && soft && target + 1 == static_cast<int>(nodes.size()))
        softMultiplier = engine::Mathf::Clamp01((distance - threshold) * 0.5f + 0.5f);
    // No backup position is given: a bent direction does not lead along the path from the previous
    // node, so a retry from there would be of no use.
    WalkInDirection(false, direction, direction, softMultiplier, 0.0f, Vector3{});
    if (GetShipLocalPosition() == position && reached >= 0 && reached < target &&
        nodes[reached].m_navMeshArea.Get() == m_navMeshArea.Get()) {
        SetCharacterPosition(nodes[reached].m_walkPosition);
        if (engine::NavMeshAgent* agent = GetAgent()) agent->Warp(nodes[reached].m_walkPosition);
        m_lastAgentCopy = GetShipLocalPosition();
    }
    return false;
}

void CharacterMovementController::WalkInDirection(bool useBackupFromPos, Vector3 dir, Vector3 faceDir,
                                                  float softMultiplier, float subtractFromMovement,
                                                  const Vector3& backupFromPos) {
    // Outside battle-station mode a character whose health is not normal does not walk. Movement
    // modes other than the two handled below let the call pass without effect, so a locked or
    // loose character ignores it.
    if (!m_battleStationMode && !IsHealthNormal()) return;
    const float dt = Dt();
    CharacterAnimation* animation = Animation();
    if (m_movementMode == MovementMode::DefaultOnboardShip) {
        float m = GetCurrentSpeedMultiplier();
        float f = 1.0f;
        // Without gravity most of the effort goes into the drift, which VelocityMove applies
        // later, and the step itself shrinks to a tenth. The multiplier is held between 0.2 and
        // 0.8, so strong modifiers count for less here.
        if (!m_battleStationMode && !HasGravity()) {
            m = engine::Mathf::Clamp(m, 0.2f, 0.8f);
            const Vector3 n = dir.Normalized();
            m_nonWalkVelocityZeroGravity += n * (dt * m_walkSpeedBase * 0.3f);
            const Vector3 v = n * (m_walkSpeedBase * m);
            // The reference already includes this frame's push. Effort grows with the gap between
            // the wanted and the actual velocity, plus 0 to 2 for the angle between them: wanted
            // (1,0,0) against a drift of (1,0,0) gives 0, against (-1,0,0) it gives 2 + 2 = 4.
            const Vector3& drift = m_nonWalkVelocityZeroGravity;
            if (animation)
                animation->SetEffort((v - drift).Magnitude() +
                                     (1.0f - Vector3::Dot(v.Normalized(), drift.Normalized())));
            f = 0.1f;
        }
        engine::NavMeshAgent* agent = EnableAgentAtCharacter();
        const Vector3 forward = Converter() ? Converter()->GetShipLocalFowardDirection() : GetTransform().GetForward();
        // Speed depends on how far the character already faces its way. At 60 degrees a level unit
        // direction gives 0.5, and from 90 degrees on it gives 0, so the character turns on the
        // spot first. A dog keeps at least 0.75 and has 0.875 at 60 degrees.
        float facing = std::max(0.0f, std::min(1.0f, Vector3::Dot(Horizontal(dir), forward)));
        if (m_isDog) facing = 0.75f + 0.25f * facing;
        float j = 1.0f;
        if (m_isJuggernautMovement) {
            // Despite its name, m_juggernautMaxSpeed is a build-up between 0 and 1. It rises while
            // the character faces within about 8 degrees of its way and falls faster the wider the
            // turn. The factor j then runs from the minimum to the maximum velocity, so a build-up
            // of 0.5 gives the value halfway.
            float state = m_juggernautMaxSpeed;
            if (facing >= 0.99f)
                state += m_juggernautAccelerateRate * dt;
            else
                state -= engine::Mathf::Clamp01(1.0f - facing) * m_juggernautDecelerateRate * dt;
            m_juggernautMaxSpeed = engine::Mathf::Clamp01(state);
            j = m_juggernautMinVel + (m_juggernautMaxVel - m_juggernautMinVel) * m_juggernautMaxSpeed;
        }
        const float distance =
            dt * m_walkSpeedBase * m * Slowdown() * f * facing * softMultiplier * j - subtractFromMovement;
        // The subtraction can bring the distance to zero or below. The step is then skipped, but
        // turning, animation and the walked mark still follow.
        if (agent && distance > 0.0f) {
            const Vector3 step = Horizontal(dir).Normalized() * distance;
            // Move reports how far the agent got, and less than a fifth of the request counts as
            // blocked: for a step of 0.1 that is anything under 0.02.
            const float moved = agent->Move(step);
            // Blocked on the way to a later node: try again from the node before it.
            if (useBackupFromPos && moved < 0.2f * distance) {
                agent->Warp(backupFromPos);
                agent->Move(step);
            }
        }
        DisableAgent(agent);
        if (m_setTurnAmount)
            RotateTowardsSetTurnAmount(faceDir, Horizontal(dir).Magnitude());
        else
            RotateTowards(faceDir);
        if (animation) animation->SetWalking(facing * m * softMultiplier);
        // Update reads this mark once per frame to set the anchoring factor and then clears it.
        m_walkedThisFrame = true;
    } else if (m_movementMode == MovementMode::ExternalLaddering) {
        engine::NavMeshAgent* agent = EnableAgentAtCharacter();
        // On the hull the pace is halved and does not depend on facing. The soft multiplier
        // affects only the displayed effort here, not the length of the step.
        if (agent)
            agent->Move(Horizontal(dir).Normalized() *
                        (dt * m_walkSpeedBase * GetCurrentSpeedMultiplier() * Slowdown() * 0.5f));
        DisableAgent(agent);
        if (animation) animation->SetEffort(softMultiplier);
        RotateTowards(faceDir);
        if (animation) animation->SetWalking(GetCurrentSpeedMultiplier());
        m_walkedThisFrame = true;
    }
}

void CharacterMovementController::StrafeWalkInDirection(Vector3 dir, Vector3 faceDir) {
    // Within about 18 degrees of the facing direction this is an ordinary walk, so it goes to
    // WalkInDirection with that method's own rules on facing, gravity and health. Everything below
    // is for real sideways or backward steps.
    if (Vector3::Dot(dir.Normalized(), faceDir.Normalized()) > 0.95f) {
        WalkInDirection(false, dir, faceDir, 1.0f, 0.0f, Vector3{});
        return;
    }
    if (!IsHealthNormal()) return;
    if (m_movementMode != MovementMode::DefaultOnboardShip && m_movementMode != MovementMode::ExternalLaddering) return;
    const float dt = Dt();
    const float m = GetCurrentSpeedMultiplier();
    CharacterAnimation* animation = Animation();
    float c = 1.0f;
    // Strafing without gravity feeds the drift too, but with other shares than WalkInDirection:
    // the push is scaled by the speed multiplier, and the step keeps 0.3 of its length.
    if (!HasGravity()) {
        const Vector3 n = dir.Normalized();
        m_nonWalkVelocityZeroGravity += n * (dt * m_walkSpeedBase * m * 0.4f);
        const Vector3 v = n * (m_walkSpeedBase * m);
        const Vector3& drift = m_nonWalkVelocityZeroGravity;
        if (animation)
            animation->SetEffort((v - drift).Magnitude() + (1.0f - Vector3::Dot(v.Normalized(), drift.Normalized())));
        c = 0.3f;
    }
    engine::NavMeshAgent* agent = EnableAgentAtCharacter();
    if (agent)
        agent->Move(Horizontal(dir).Normalized() *
                    (dt * m_walkSpeedBase * m * Slowdown() * c * m_strafeWalkMultiplier));
    DisableAgent(agent);
    RotateTowards(faceDir);
    if (animation) {
        animation->SetWalking(m);
        // The inverse rotation turns the direction from the ship's frame into the character's own.
        // The animation therefore receives the same vector for a backward step whichever way the
        // character faces on the ship.
        const engine::Quaternion local =
            Converter() ? Converter()->GetShipLocalRotation() : GetTransform().GetRotation();
        animation->SetStrafing(engine::Quaternion::Inverse(local) * Horizontal(dir));
    }
    m_walkedThisFrame = true;
}

bool CharacterMovementController::StrafeWalkRelativeToTarget(WalkPath* walkPath, float threshold,
                                                             const Vector3& faceDir, bool forceStrafe,
                                                             CharacterInstructionBase* fromInstruction) {
    CharacterAnimation* animation = Animation();
    // Nothing to walk counts as finished. The strafing pose is cleared on request, so that it does
    // not outlast the walk.
    if (!walkPath || walkPath->m_simpleWalkPath.empty()) {
        if (forceStrafe && animation) animation->SetStrafing(Vector3{});
        return true;
    }
    const Vector3 position = GetShipLocalPosition();
    const auto& nodes = walkPath->m_walkPathNodes;
    ShipTraversableAirlock* airlockMet = nullptr;
    // The target starts at node 0 instead of a "none" value. If no node is beyond the threshold it
    // stays there, and the distance test further down decides whether the walk is over.
    int target = 0;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        if (ShipTraversableAirlock* a = nodes[i].m_airlock.Get()) airlockMet = a;
        if (HorizontalDistance(nodes[i].m_walkPosition, position) > threshold) {
            target = i;
            break;
        }
    }
    if (!nodes.empty() && nodes[target].m_navMeshArea.Get() != m_navMeshArea.Get() && airlockMet) {
        QueueCrossing(airlockMet, fromInstruction);
        return false;
    }
    const Vector3 offset =
        (static_cast<size_t>(target) < nodes.size() ? nodes[target].m_walkPosition : walkPath->m_simpleWalkPath[0]) -
        position;
    // This distance includes height, unlike the scan above, so a target well above or below the
    // character does not count as reached here.
    if (offset.Magnitude() > threshold) {
        StrafeWalkInDirection(offset.Normalized(), faceDir.Normalized());
        return false;
    }
    if (forceStrafe && animation) animation->SetStrafing(Vector3{});
    RotateTowards(faceDir);
    return true;
}

// Walks at an angle to the direction of the target while facing it: 180 degrees backs away from it
// and 90 degrees circles it. Only the plain corner list is used, which holds no areas or airlocks,
// so this variant does not queue a crossing.
bool CharacterMovementController::StrafeWalkRelativeToTarget(WalkPath* walkPath, float threshold, float rotateDegrees) {
    if (!walkPath || walkPath->m_simpleWalkPath.empty()) return true;
    const Vector3 position = GetShipLocalPosition();
    const auto& points = walkPath->m_simpleWalkPath;
    size_t target = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (HorizontalDistance(points[i], position) > threshold) {
            target = i;
            break;
        }
    const Vector3 offset = points[target] - position;
    const Vector3 face = offset.Normalized();
    if (offset.Magnitude() <= threshold) {
        RotateTowards(face);
        return true;
    }
    // A half turn is a plain reversal of the direction, which gives the exact opposite without the
    // rounding of a rotation.
    const Vector3 move =
        rotateDegrees == 180.0f ? face * -1.0f : engine::Quaternion::AngleAxis(rotateDegrees, Vector3::Up) * face;
    StrafeWalkInDirection(move, face);
    return false;
}

bool CharacterMovementController::WalkTowardsNonNavmeshPositionIsFinished(const Vector3& pos) {
    const Vector3 position = GetShipLocalPosition();
    // The distance is taken before the step. From 0.25 away a step of 0.1 leaves 0.15, yet this
    // call returns false and the next one returns true. The agent takes no part, so the next step
    // on the mesh warps it to wherever the character has ended up.
    const float remaining = Vector3::Distance(position, pos);
    const float m = GetCurrentSpeedMultiplier();
    SetCharacterPosition(Vector3::MoveTowards(position, pos, Dt() * m_walkSpeedBase * m * Slowdown()));
    RotateTowards(pos - position);
    if (CharacterAnimation* animation = Animation()) animation->SetWalking(m);
    return remaining < 0.2f;
}

bool CharacterMovementController::WalkTowardsNavMeshPositionIsFinished() {
    // While the character is moved by other means the agent stays where it last stood, so its
    // position is the way back to the mesh. Without an agent the target is the character's own
    // place and the call finishes at once.
    const engine::NavMeshAgent* agent = GetAgent();
    return WalkTowardsNonNavmeshPositionIsFinished(agent ? agent->GetPosition() : GetShipLocalPosition());
}

// ---- turning ----

void CharacterMovementController::RotateTowards(const Vector3& faceDirection) {
    // Turning goes entirely through the converter, so a character without one keeps its facing.
    // Slowdown lengthens turns in the same way as it shortens steps.
    if (PositionConverter* converter = Converter())
        converter->RotateTowardsByShipForwardLookUp(
            faceDirection, m_rotateSpeedBase * GetCurrentSpeedMultiplier() * Slowdown() * Dt(), true);
}

void CharacterMovementController::RotateTowardsSetTurnAmount(const Vector3& faceDirection, float sM) {
    RotateTowards(faceDirection);
    PositionConverter* converter = Converter();
    CharacterAnimation* animation = Animation();
    const float dt = Dt();
    if (!converter || !animation || dt == 0.0f) return;
    // The angle is measured after RotateTowards, so it is what remains of the turn. It is limited
    // to one frame's turn before scaling: with a limit of 6, a remaining 40 gives 6 and a
    // remaining -2 gives -2, each times sM.
    float yaw = Vector3::SignedAngle(Horizontal(converter->GetShipLocalFowardDirection()), Horizontal(faceDirection),
                                     Vector3::Up);
    if (yaw == 0.0f) return;
    const float limit = m_rotateSpeedBase * GetCurrentSpeedMultiplier() * dt;
    animation->SetTurnAmount(engine::Mathf::Clamp(yaw, -limit, limit) * sM);
}

void CharacterMovementController::RotateBasedOnNode(const engine::Transform& rot) {
    RotateTowards(PositionConverter::WorldDirectionToNavMeshDirection(rot.GetForward()));
}

void CharacterMovementController::BlendTo(const Vector3& target, float blendAmt) {
    engine::NavMeshAgent* agent = EnableAgentAtCharacter();
    // Covers a share of the remaining way: a blend of 0.25 over 4 units moves 1 unit. Since the
    // agent makes the move the character stays on the mesh, and shares above 1 are cut so that it
    // cannot overshoot.
    if (agent) agent->Move((target - GetShipLocalPosition()) * engine::Mathf::Clamp01(blendAmt));
    DisableAgent(agent);
}

// ---- modes and warps ----

void CharacterMovementController::AttachToShip() {
    m_movementMode = MovementMode::DefaultOnboardShip;
    // The parent has to be the ship before any ship-local position is read, as
    // OnTractorBeamRelease does straight after this call.
    if (engine::Transform* ship = PositionConverter::GetCurrentShip()) GetTransform().SetParent(ship, true);
    if (ShipSystems* ship = CurrentShip()) m_navMeshArea = ship->GetDefaultNavMeshArea();
    // The agent spoke for the character before it left; aboard again it must be placed anew.
    m_lastAgentCopy = Vector3{1e30f, 1e30f, 1e30f};
    // The award is for a living crew member only; a body brought back aboard earns none.
    if (IsCrewMember() && !IsDead()) Award("CrewMemberPurgedThenSaved");
}

void CharacterMovementController::DetachFromShip() {
    PutOutFire();
    m_movementMode = MovementMode::ExternalLoose;
    if (engine::GameObject* shadow = m_characterShadow.Get()) shadow->SetActive(false);
    // Only the direction of the drift is used. The strength of the kick comes from m_kickSpeed,
    // however fast the character was drifting.
    const Vector3 drift = GetNonWalkVelocity();
    const Vector3 kick = PositionConverter::NavMeshDirectionToWorldDirection(drift).Normalized() * m_kickSpeed;
    if (AwayTeamModeState::IsAwayTeamMode()) {
        m_externalLooseVelocity = kick;
    } else {
        // It now belongs to space and keeps the ship's way on it.
        const CharacterMovementServices& services = CharacterMovementServices::Get();
        GetTransform().SetParent(services.GetAreaSpawningHierarchy(), true);
        m_externalLooseVelocity = services.GetPlayerShipVelocity() + kick;
    }
    // The flag goes with being parented under the ship. The methods here that put the character
    // under something else switch it off, and it comes back on in UnlockMovementToDefault and
    // OnTractorBeamRelease.
    if (PositionConverter* converter = Converter()) converter->SetCanAssumeFastLocal(false);
    if (IsCrewMember())
        if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance()) {
            const CarryableItem* carried = m_avatar.Get()->GetInMissionController()->GetCarriedItem();
            const bool suited =
                carried && carried->GetItemCategory() == CarryableItem::CarryableItemCategory::SpaceSuit;
            speech->RequestNewSpeechYelp(
                suited ? StaticSpeechSets::CrewJettisonedWithSuit : StaticSpeechSets::CrewJettisonedNoSuit,
                m_avatar.Get());
        }
    if (EnemyBoarderController::Of(m_avatar.Get()))
        if (GameplayStatistics* statistics = CampaignStatistics()) statistics->GetEnemiesJettisoned().Increment();
}

void CharacterMovementController::ForceDetach() {
    // A character that is already loose is left alone, as detaching it twice would give it a new
    // velocity, another yelp and a second count in the statistics.
    if (m_movementMode != MovementMode::ExternalLoose) DetachFromShip();
}

void CharacterMovementController::DetachIfOutside(bool ignoreMagneticBoots) {
    if (m_movementMode != MovementMode::ExternalLaddering) return;
    // Boots keep a character on the hull unless the caller chooses to ignore them. Characters in
    // other modes have already been turned away above.
    if (m_hasGravityBoots && !ignoreMagneticBoots) return;
    DetachFromShip();
}

void CharacterMovementController::SetExternalLaddering() {
    PutOutFire();
    m_movementMode = MovementMode::ExternalLaddering;
}

void CharacterMovementController::LockMovement(engine::Transform* toTransform, engine::Transform* reparent) {
    // Both drifts are dropped, or they would carry the character off as soon as it is unlocked.
    // Either transform may be null: with no target it is held where it is, and with no new parent
    // it keeps its old one.
    m_nonWalkVelocityVacuum = Vector3{};
    m_nonWalkVelocityZeroGravity = Vector3{};
    m_movementMode = MovementMode::Locked;
    m_movementLockedTransform = toTransform;
    if (toTransform) GetTransform().SetPositionAndRotation(toTransform->GetPosition(), toTransform->GetRotation());
    if (reparent) {
        GetTransform().SetParent(reparent, true);
        if (PositionConverter* converter = Converter()) converter->SetCanAssumeFastLocal(false);
    }
}

void CharacterMovementController::UnlockMovementToDefault(bool isLaddering) {
    // The agent was left at the character's last place on the mesh, so this brings the character
    // back there from a seat or another spot off the mesh. The record is refreshed so that the
    // next step does not warp again.
    if (const engine::NavMeshAgent* agent = GetAgent()) {
        SetCharacterPosition(agent->GetPosition());
        m_lastAgentCopy = GetShipLocalPosition();
    }
    m_movementMode = isLaddering ? MovementMode::ExternalLaddering : MovementMode::DefaultOnboardShip;
    if (engine::GameObject* shadow = m_characterShadow.Get()) shadow->SetActive(true);
    m_nonWalkVelocityVacuum = Vector3{};
    m_nonWalkVelocityZeroGravity = Vector3{};
    // Away-team levels do not move, so there the character stays where it is parented.
    if (!AwayTeamModeState::IsAwayTeamMode())
        if (engine::Transform* ship = PositionConverter::GetCurrentShip()) {
            GetTransform().SetParent(ship, true);
            if (PositionConverter* converter = Converter()) converter->SetCanAssumeFastLocal(true);
        }
}

void CharacterMovementController::UnlockMovementToDetached() {
    // Changes mode, fire, shadow and parent, but leaves the loose velocity as it stands. The kick,
    // the yelp and the jettison count belong to DetachFromShip.
    m_movementMode = MovementMode::ExternalLoose;
    PutOutFire();
    if (engine::GameObject* shadow = m_characterShadow.Get()) shadow->SetActive(false);
    GetTransform().SetParent(CharacterMovementServices::Get().GetAreaSpawningHierarchy(), true);
    if (PositionConverter* converter = Converter()) converter->SetCanAssumeFastLocal(false);
}

void CharacterMovementController::SetEscapePod(engine::Transform* parentTransform) {
    m_movementMode = MovementMode::EscapePod;
    // Without a parent only the mode changes and the character stays where it is; DisembarkShip
    // treats a null station the same way.
    if (!parentTransform) return;
    GetTransform().SetParent(parentTransform, true);
    GetTransform().SetPositionAndRotation(parentTransform->GetPosition(), parentTransform->GetRotation());
    if (PositionConverter* converter = Converter()) converter->SetCanAssumeFastLocal(false);
}

void CharacterMovementController::OnTractorBeamRelease(bool isInShip) {
    if (!isInShip) {
        // Let go outside, the character takes on the ship's velocity, so at first it keeps pace
        // with the ship instead of being left behind.
        m_externalLooseVelocity = CharacterMovementServices::Get().GetPlayerShipVelocity();
        return;
    }
    if (engine::GameObject* shadow = m_characterShadow.Get()) shadow->SetActive(true);
    // Attaching comes first, because it changes the parent and leaves an impossible agent position
    // behind. The warp below then reads the ship-local place in the new frame and sets the agent
    // and the record to it.
    AttachToShip();
    if (PositionConverter* converter = Converter())
        converter->SetCanAssumeFastLocal(PositionConverter::GetCurrentShip() != nullptr);
    WarpToPosition(GetShipLocalPosition(), GetTransform().GetRotation());
    if (GameplayStatistics* statistics = CampaignStatistics()) statistics->GetCrewRecovered().Increment();
}

void CharacterMovementController::DisembarkShip(engine::Transform* landableStation) {
    m_movementMode = MovementMode::ExternalLandableStation;
    if (!landableStation) return;
    GetTransform().SetParent(landableStation, true);
    // Only the position is taken from the station; the character keeps its own rotation, unlike in
    // SetEscapePod.
    GetTransform().SetPosition(landableStation->GetPosition());
    if (PositionConverter* converter = Converter()) converter->SetCanAssumeFastLocal(false);
}

void CharacterMovementController::WarpToPosition(bool flipRotation, const Vector3& position,
                                                 const engine::Quaternion& rotation, const Vector3& flipAroundAxis) {
    // The half turn is multiplied on the right, so the axis is read in the frame of the given
    // rotation and not in that of the world.
    WarpToPosition(position,
                   flipRotation ? rotation * engine::Quaternion::AngleAxis(180.0f, flipAroundAxis) : rotation);
}

void CharacterMovementController::WarpToPosition(const Vector3& position, const engine::Quaternion& rotation) {
    // The position is in nav-mesh space while the rotation is in world space, and callers must not
    // mix the two. SetUp comes first so that a warp before Start still has an agent to bring
    // along.
    SetUp();
    SetCharacterPosition(position);
    if (PositionConverter* converter = Converter())
        converter->SetRotationWorld(rotation);
    else
        GetTransform().SetRotation(rotation);
    if (engine::NavMeshAgent* agent = GetAgent()) agent->Warp(GetShipLocalPosition());
    m_lastAgentCopy = GetShipLocalPosition();
}

void CharacterMovementController::WarpToPosition(const Vector3& shipLocalPosition, const engine::Transform& rotation,
                                                 bool flipRotation) {
    engine::Quaternion q = rotation.GetRotation();
    // A half turn about the transform's own up axis leaves the character facing away from the
    // direction the transform points in.
    if (flipRotation) q = q * engine::Quaternion::AngleAxis(180.0f, Vector3::Up);
    WarpToPosition(shipLocalPosition, q);
}

void CharacterMovementController::WarpNonNavMesh(const Vector3& shipLocalPosition, const engine::Quaternion& rotation) {
    SetUp();
    SetCharacterPosition(shipLocalPosition);
    if (PositionConverter* converter = Converter())
        converter->SetRotationWorld(rotation);
    else
        GetTransform().SetRotation(rotation);
    // The agent is deliberately not warped here, since the spot need not be on a mesh. The
    // character ends up locked, and UnlockMovementToDefault later returns it to where the agent
    // stood.
    LockMovement(nullptr, nullptr);
}

// ---- drifts and the frame update ----

bool CharacterMovementController::HasGravity() const {
    // Boots and away-team levels count as gravity whatever the ship does, and a ship without a
    // generator also counts as having it. So a false answer means that a generator exists and was
    // off on the last frame.
    if (AwayTeamModeState::IsAwayTeamMode() || m_hasGravityBoots) return true;
    const ShipSystems* ship = CurrentShip();
    const ShipGravityGenerator* generator = ship ? ship->GetGravityGenerator() : nullptr;
    return !generator || generator->WasGravityOnLastFrame();
}

void CharacterMovementController::VacuumMove(const Vector3& dir) {
    if (m_movementMode != MovementMode::DefaultOnboardShip) return;
    // Only the direction of the argument matters, so the pull is equally strong near and far. It
    // builds up over the frames until Update caps it.
    m_nonWalkVelocityVacuum += Horizontal(dir).Normalized() * (Dt() * m_vacuumSpeed);
}

void CharacterMovementController::AddMotionVelocityVacuum(const Vector3& amt) {
    if (m_movementMode == MovementMode::DefaultOnboardShip) m_nonWalkVelocityVacuum += amt;
}

void CharacterMovementController::AddMotionVelocityGravity(const Vector3& amt) {
    // With gravity the push is thrown away, while AddMotionVelocityVacuum accepts its push in
    // either case.
    if (m_movementMode == MovementMode::DefaultOnboardShip && !HasGravity()) m_nonWalkVelocityZeroGravity += amt;
}

void CharacterMovementController::VelocityMove() {
    const float dt = Dt();
    // A dead character is neither snapped to the mesh nor carried by drift, but the door test at
    // the end still applies to it.
    if (m_movementMode == MovementMode::DefaultOnboardShip && !IsDead()) {
        const Vector3 position = GetShipLocalPosition();
        if (NavMeshArea* area = m_navMeshArea.Get())
            if (engine::NavMeshSurface* surface = area->GetNavMeshSurface()) {
                engine::NavMeshHit hit;
                // Puts the character back on the mesh before the drift is applied, so that the
                // agent's move starts from a valid place. Differences up to 0.00001 units are
                // ignored, or rounding would cause a warp on each frame.
                if (m_snapCache.SamplePosition(*surface, position, hit, 1.0f, c_allAreas) &&
                    (hit.position - position).SqrMagnitude() >= 1e-10f) {
                    SetCharacterPosition(hit.position);
                    if (engine::NavMeshAgent* agent = GetAgent()) agent->Warp(hit.position);
                    m_lastAgentCopy = GetShipLocalPosition();
                }
            }
        const Vector3 drift = GetNonWalkVelocity();
        if (drift.SqrMagnitude() > 0.0f) {
            engine::NavMeshAgent* agent = EnableAgentAtCharacter();
            if (agent) agent->Move(drift * (Slowdown() * dt));
            DisableAgent(agent);
        }
    } else if (m_movementMode == MovementMode::ExternalLoose) {
        // Loose characters move in world space with no mesh to stop them, and lose speed in
        // proportion to it. At 10 units per second and a frame of 0.02, the character moves 0.2
        // and keeps 9.8, so it coasts about 10 units in all.
        GetTransform().SetPosition(GetTransform().GetPosition() + m_externalLooseVelocity * dt);
        m_externalLooseVelocity -= m_externalLooseVelocity * dt;
    }
    // This is a separate test after the movement, so a character pulled out here begins its loose
    // flight on the next frame.
    if (m_movementMode == MovementMode::DefaultOnboardShip)
        if (const ShipExternalDoor* door = m_externalDoorCollision.Get(); door && door->IsOpenWithBreach()) {
            DetachFromShip();
            // The purge award and the jettisoned count are given only on this way out; other calls
            // of DetachFromShip do not touch them.
            if (IsCrewMember()) {
                Award("CrewMemberPurged");
                if (GameplayStatistics* statistics = CampaignStatistics()) statistics->GetCrewJettisoned().Increment();
            }
        }
}

void CharacterMovementController::PullTowardsPurge(CharacterAnimation* animation) {
    const ShipRoomArea* room = GetRoomArea();
    const ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
    // The pull works only while the room's atmosphere reports a purge, so a character in no known
    // room is not pulled.
    if (!air || !air->IsPurgingObjects()) return;
    if (animation) animation->SetOnFire();
    const Vector3 position = GetShipLocalPosition();
    const Vector3 target = PositionConverter::WorldToNavMeshPoint(air->GetPullToPosition(GetTransform().GetPosition()));
    // Built afresh each frame: the pull follows the breach and the doors as they change.
    m_purgePath.Clear();
    // A time this far in the past fails the one-second test in GetWalkPath, which must therefore
    // search again.
    m_purgePath.m_updatedTime = -1.0e9;
    const WalkPath& path = GetWalkPath(target, m_purgePath);
    // The pull follows the route on the mesh, so the character is drawn around walls and not into
    // them. With no route there is no pull.
    if (path.m_simpleWalkPath.empty()) return;
    Vector3 towards = path.m_simpleWalkPath.front();
    // The first corner is normally the character's own place and gives no direction, so the first
    // corner more than 0.2 away is used. If all are closer, the first one remains.
    for (const Vector3& corner : path.m_simpleWalkPath)
        if (Vector3::Distance(corner, position) > 0.2f) {
            towards = corner;
            break;
        }
    VacuumMove(towards - position);
}

void CharacterMovementController::SetGravityBootsEffect() {
    engine::ParticleSystem* effect = m_gravityBootsInUseParticleSystem.Get();
    if (!m_hasGravityBootsParticleEffect || !effect) return;
    bool show = false;
    if (IsHealthNormal()) {
        if (m_movementMode == MovementMode::ExternalLaddering) {
            show = m_hasGravityBoots;
        } else if (m_movementMode == MovementMode::DefaultOnboardShip && !AwayTeamModeState::IsAwayTeamMode()) {
            const ShipSystems* ship = CurrentShip();
            const ShipGravityGenerator* generator = ship ? ship->GetGravityGenerator() : nullptr;
            // Away-team mode is excluded above, so gravity with the generator off can only come
            // from the boots, and that is when the effect shows.
            show = HasGravity() && generator && !generator->WasGravityOnLastFrame();
        }
    }
    // Emission is switched only when the answer changes, and the remembered state keeps later
    // frames from setting it again.
    if (show != m_isGravityBootsParticleSystemShowing) {
        m_isGravityBootsParticleSystemShowing = show;
        effect->SetEmissionEnabled(show);
    }
    engine::Transform* placed = m_positionGravityEffectTransform.Get();
    const engine::Transform* copyFrom = m_positionGravityEffectTransformCopyFrom.Get();
    if (m_positionGravityEffect && placed && copyFrom) {
        // The effect follows the copied transform sideways but stays at a fixed height in the
        // character's own frame. A source at local (0.3, 0.8, -0.2) puts it at (0.3, 0.1, -0.2).
        const Vector3 local = GetTransform().InverseTransformPoint(copyFrom->GetPosition());
        placed->SetPosition(GetTransform().TransformPoint(Vector3{local.x, 0.1f, local.z}));
    }
}

void CharacterMovementController::Update() {
    // A battle-station character moves only through direct calls: it has no drift, no purge and no
    // snapping to the mesh, and its walked mark is not read here.
    if (m_battleStationMode) return;
    const float dt = Dt();
    CharacterAnimation* animation = Animation();
    bool withGravity = true;
    // Apart from choosing the animation, this settles how the zero-gravity drift fades below.
    // Laddering and pod modes keep the default of true, so the drift dies away quickly there,
    // while a loose character is always treated as weightless.
    switch (m_movementMode) {
        case MovementMode::ExternalLaddering:
            if (animation && !m_hasGravityBoots) animation->SetZeroGravity();
            break;
        case MovementMode::EscapePod:
            break;
        case MovementMode::ExternalLoose:
            withGravity = false;
            if (animation) animation->SetZeroGravity();
            break;
        default:
            withGravity = HasGravity();
            if (!withGravity && animation) animation->SetZeroGravity();
            break;
    }
    // The pull is added before VelocityMove, so it takes effect in the same frame.
    if (m_movementMode == MovementMode::DefaultOnboardShip) PullTowardsPurge(animation);
    VelocityMove();
    // Both caps come after the move, so they limit what is carried into the next frame. Direction
    // is kept and only the length is cut.
    if (m_nonWalkVelocityVacuum.Magnitude() > m_maximumVelocity)
        m_nonWalkVelocityVacuum = m_nonWalkVelocityVacuum.Normalized() * m_maximumVelocity;
    if (m_nonWalkVelocityZeroGravity.Magnitude() > m_maximumZeroGVelocity)
        m_nonWalkVelocityZeroGravity = m_nonWalkVelocityZeroGravity.Normalized() * m_maximumZeroGVelocity;
    m_nonWalkVelocityVacuum -= m_nonWalkVelocityVacuum * dt;
    if (withGravity) {
        // Under gravity the drift fades ten times as fast as the vacuum drift: a frame of 0.02
        // takes away a fifth, so 1 becomes 0.8. The clamp makes a frame of 0.1 or longer stop it
        // entirely instead of reversing it.
        m_nonWalkVelocityZeroGravity -= m_nonWalkVelocityZeroGravity * engine::Mathf::Clamp01(10.0f * dt);
    } else {
        const ShipSystems* ship = CurrentShip();
        const ShipGravityGenerator* generator = ship ? ship->GetGravityGenerator() : nullptr;
        // The factor was set at the end of the previous frame: 0.4 lets 60 percent of the
        // generator's force through and 0 lets all of it through. The damping after it is light,
        // taking 1 percent in a frame of 0.02.
        if (generator) m_nonWalkVelocityZeroGravity += generator->GetGravityDriftForce() * (1.0f - m_anchoringFactor);
        m_nonWalkVelocityZeroGravity -= m_nonWalkVelocityZeroGravity * (dt * 0.5f);
    }
    // A step this frame anchors the character for the next; the mark is spent once read, or a
    // character that walked once would never be anchored again.
    m_anchoringFactor = m_walkedThisFrame ? 0.0f : 0.4f;
    m_walkedThisFrame = false;
    SetGravityBootsEffect();
}

// ---- rooms and doors ----

// Room for the areas of a doorway and the rooms either side from the start: a list grown as the
// character first stands in more of them at once allocates in the middle of play.
CharacterMovementController::CharacterMovementController() { m_allShipRoomAreas.reserve(8); }

ShipRoomArea* CharacterMovementController::GetRoomArea() const {
    // A room set by SetInitialRoom holds until the first EnterArea. After that the room entered
    // last wins, and handles whose room no longer exists are passed over.
    if (ShipRoomArea* initial = m_initialRoom.Get()) return initial;
    for (auto it = m_allShipRoomAreas.rbegin(); it != m_allShipRoomAreas.rend(); ++it)
        if (ShipRoomArea* room = it->Get()) return room;
    // This comparison relies on the order of the enum: ExternalLaddering and each mode after it
    // have no room unless the character stands in one. A new mode must be placed on the right side
    // of that value.
    if (static_cast<int32_t>(m_movementMode) >= static_cast<int32_t>(MovementMode::ExternalLaddering)) return nullptr;
    if (const CharacterAvatar* avatar = m_avatar.Get())
        if (const Station* station = avatar->GetCurrentStation())
            if (ShipRoomArea* room = station->m_roomOverride.Get()) return room;
    if (m_movementMode == MovementMode::Locked) return nullptr;
    // With the list empty, a character aboard is still reckoned to the room it left last, so a gap
    // between two room areas does not leave it without one.
    return m_lastShipRoomArea.Get();
}

bool CharacterMovementController::IsOnBoardShip() const {
    if (m_movementMode == MovementMode::ExternalLaddering || m_movementMode == MovementMode::DefaultOnboardShip)
        return true;
    if (m_movementMode == MovementMode::Locked) {
        // Seated in a pod that has been launched, it has left the ship.
        const CharacterAvatar* avatar = m_avatar.Get();
        const IEscapePod* pod = avatar ? m_podCast.Get(avatar->GetCurrentStation()) : nullptr;
        if (!pod || pod->GetState() != IEscapePod::State::Launched) return true;
    }
    // The remaining modes, and a seat in a launched pod, count as aboard only while a room can
    // still be found, for example for a loose character floating through one.
    return GetRoomArea() != nullptr;
}

void CharacterMovementController::EnterArea(ShipRoomArea* room) {
    // From here on the real areas decide. The same room may be entered more than once and then has
    // several entries, each of which needs its own LeaveArea.
    m_initialRoom.Reset();
    m_allShipRoomAreas.emplace_back(room);
}

void CharacterMovementController::LeaveArea(ShipRoomArea* room) {
    // This must come before the removal, as it looks for the room that is about to empty the list.
    // After entering A and B and leaving A, the list holds B; leaving B then records B as the last
    // room. Leaving a room that is not in the list changes nothing.
    if (m_allShipRoomAreas.size() == 1 && m_allShipRoomAreas.front() == room) m_lastShipRoomArea = room;
    auto it = std::find(m_allShipRoomAreas.begin(), m_allShipRoomAreas.end(), engine::Handle<ShipRoomArea>(room));
    if (it != m_allShipRoomAreas.end()) m_allShipRoomAreas.erase(it);
}

void CharacterMovementController::SetInitialRoom(ShipRoomArea* room) { m_initialRoom = room; }

void CharacterMovementController::ExternalDoorCollision(ShipExternalDoor* door) { m_externalDoorCollision = door; }

ShipExternalDoor* CharacterMovementController::GetExternalDoor() const { return m_externalDoorCollision.Get(); }

void CharacterMovementController::ExternalDoorCollisionEnd(ShipExternalDoor* door) {
    // Only the door recorded last can clear the record. If the character touches A, then B, and
    // then leaves A, B remains known and can still draw it out.
    if (m_externalDoorCollision == door) m_externalDoorCollision.Reset();
}

NavMeshArea* CharacterMovementController::GetNavMeshArea() const { return m_navMeshArea.Get(); }

// Changes only which mesh later searches and snaps use. The character itself is not moved, so
// placing it on the new mesh is a separate step.
void CharacterMovementController::SetNavMeshArea(NavMeshArea* area) { m_navMeshArea = area; }
