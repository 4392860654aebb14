/*
 * Plans, fills, streams and draws the belt on flat arrays that share one asteroid index.
 * SpawnAsteroids runs once: it builds the squares, ComputeTargets sets their counts, and a running
 * sum turns those counts into a contiguous slice of records per square. After that, Step drives a
 * frame in a fixed order: streaming swaps transform entries near the ship, the copy and level jobs
 * run, visible matrices are packed per mesh, the batches are drawn and the antagonistic countdown
 * advances. m_setUp and m_tornDown gate these steps and are not cleared again, so a belt has one
 * life.
 */
#include "game/combat/asteroids/AsteroidBeltGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/jobs/JobSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedDraws.h"
#include "game/combat/asteroids/AntagonisticAsteroid.h"
#include "game/combat/asteroids/AsteroidBeltArea.h"
#include "game/combat/asteroids/AsteroidBeltDenseSquares.h"
#include "game/combat/asteroids/AsteroidBeltJobs.h"
#include "game/combat/asteroids/AsteroidBeltTypeData.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/combat/targets/PlayerShipTargetIdentifier.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/activation/ParentTransformSplitter.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/SpeechExternalTrigger.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::SharedRandom;
using engine::Vector3;

VX_REGISTER_COMPONENT(AsteroidBeltGrid);

namespace {

// Nearest integer, ties to even (the default rounding mode).
int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

float ResetCountdown() { return SharedRandom::Range(-0.5f, 0.25f); }

// Falls back to Landed when a link in the chain is missing. ShipStateGetsAsteroids refuses that
// state, so an unreadable ship draws no antagonistic asteroids.
CurrentShipState ReadShipState(const TargetIdentifier& ship) {
    const auto* player = dynamic_cast<const PlayerShipTargetIdentifier*>(&ship);
    const ShipSystems* systems = player ? player->m_shipSystems.Get() : nullptr;
    const auto* flight = systems ? dynamic_cast<const IPlayerShipFlight*>(systems->GetMotionController()) : nullptr;
    return flight ? flight->GetCurrentShipState() : CurrentShipState::Landed;
}

}  // namespace

AsteroidBeltGrid::AsteroidBeltGrid() = default;
AsteroidBeltGrid::~AsteroidBeltGrid() = default;

// Covers the configuration fields alone; squares, records and slots are runtime state that
// SpawnAsteroids derives from them.
void AsteroidBeltGrid::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxHalfSize", m_maxHalfSize);
    engine::Field(v, "m_maxGridSquaresLength", m_maxGridSquaresLength);
    engine::Field(v, "m_spawningTransform", m_spawningTransform);
    engine::Field(v, "m_asteroidBeltTypeData", m_asteroidBeltTypeData);
    engine::Field(v, "m_beltAreas", m_beltAreas);
}

void AsteroidBeltGrid::OnEnable() {
    if (ShipSpeechTriggers* speech = ShipSpeechTriggers::Find())
        speech->RaiseShipTrigger(SpeechExternalTrigger::AsteroidWarning, {});
}

void AsteroidBeltGrid::Update() {
    // Tested here as well as in Step, so an idle belt doesn't even read the ship and camera.
    if (!m_setUp || m_tornDown) return;
    Step(ReadFrameView());
}

void AsteroidBeltGrid::OnDestroy() { TearDown(); }

// Edge length of a square: the defaults give 2 * 1500 / 20 = 150. A length of zero or less gives
// 0, which ComputeTargets takes as nothing to sample.
float AsteroidBeltGrid::GetSquareSize() const {
    return m_maxGridSquaresLength > 0 ? 2.0f * m_maxHalfSize / static_cast<float>(m_maxGridSquaresLength) : 0.0f;
}

// Squares are centred on their references: with the defaults, 0 maps to 10, 75 gives 10.5 and goes
// to 10, and 225 gives 11.5 and goes to 12. Results aren't clamped, so a far point yields
// references outside the grid; callers pass them through GetSquareIndex and skip a negative index.
void AsteroidBeltGrid::GetGridRef(const Vector3& point, int32_t& x, int32_t& y, int32_t& z) const {
    // (p + H) N / 2H in double: halfway points land exactly on .5 and so round to even.
    const double h = m_maxHalfSize;
    const double n = m_maxGridSquaresLength;
    auto ref = [&](float p) { return h > 0.0 ? RoundHalfEven((static_cast<double>(p) + h) * n / (2.0 * h)) : 0; };
    x = ref(point.x);
    y = ref(point.y);
    z = ref(point.z);
}

std::array<int32_t, 3> AsteroidBeltGrid::GetGridRef(const Vector3& point) const {
    std::array<int32_t, 3> cell{};
    GetGridRef(point, cell[0], cell[1], cell[2]);
    return cell;
}

int32_t AsteroidBeltGrid::GetCurrentDensityCount() const {
    const FrameView view = ReadFrameView();
    return view.hasShip ? GetCurrentDensityCount(view.shipPosition) : 0;
}

// Returns the planned count of the square, which is fixed at set-up and doesn't depend on how many
// physics objects exist.
int32_t AsteroidBeltGrid::GetCurrentDensityCount(const Vector3& shipPosition) const {
    if (!m_setUp || m_tornDown) return 0;
    int32_t x = 0, y = 0, z = 0;
    GetGridRef(shipPosition, x, y, z);
    const int32_t index = GetSquareIndex(x, y, z);
    // A belt whose data was refused has no squares at all.
    if (index < 0 || static_cast<size_t>(index) >= m_allGridSquaresCSharp.size()) return 0;
    return m_allGridSquaresCSharp[static_cast<size_t>(index)].m_targetAsteroids;
}

// Samples each area's box at half the square size, so a square is normally probed at several
// points and keeps the highest count found. Needs the squares to be in place and the type data to
// be non-null; SpawnAsteroids calls it only for sound data.
void AsteroidBeltGrid::ComputeTargets() {
    const float w = GetSquareSize();
    const float h = w / 2.0f;
    const int32_t maxDensity = m_asteroidBeltTypeData->GetDensity();
    for (const auto& handle : m_beltAreas) {
        const AsteroidBeltArea* area = handle.Get();
        // A zero spacing would divide by zero in the sample counts below.
        if (!area || h <= 0.0f) continue;
        const Vector3 e = area->GetExtents();
        // Extents count as half sizes: with h = 75 and e.x = 300, 600 / 75 gives 8 samples, at
        // local x from -262.5 to 262.5. An extent too small to round up to one sample leaves the
        // area without effect.
        const int32_t cx = std::max(0, RoundHalfEven(2.0 * e.x / h));
        const int32_t cy = std::max(0, RoundHalfEven(2.0 * e.y / h));
        const int32_t cz = std::max(0, RoundHalfEven(2.0 * e.z / h));
        const engine::Transform& transform = area->GetTransform();
        for (int32_t i = 0; i < cx; ++i)
            for (int32_t j = 0; j < cy; ++j)
                for (int32_t k = 0; k < cz; ++k) {
                    const Vector3 local{h / 2.0f - e.x + h * static_cast<float>(i),
                                        h / 2.0f - e.y + h * static_cast<float>(j),
                                        h / 2.0f - e.z + h * static_cast<float>(k)};
                    const Vector3 world = transform.TransformPoint(local);
                    int32_t x = 0, y = 0, z = 0;
                    GetGridRef(world, x, y, z);
                    const int32_t index = GetSquareIndex(x, y, z);
                    if (index < 0) continue;
                    AsteroidBeltGridSquare& square = m_allGridSquaresCSharp[static_cast<size_t>(index)];
                    const float density = area->GetDensity(world);
                    // A negative density wipes what earlier samples gave this square, while later
                    // samples can raise it again, so the order of m_beltAreas matters.
                    if (density < 0.0f) {
                        square.m_targetAsteroids = 0;
                    } else {
                        const int32_t count =
                            RoundHalfEven(static_cast<double>(density) * static_cast<double>(maxDensity));
                        // Overlapping areas don't add up; the larger count wins. Density 0.5 with
                        // a maximum of 5 gives 2.5, which rounds to 2.
                        square.m_targetAsteroids = std::max(square.m_targetAsteroids, count);
                    }
                }
    }
}

// Order matters here: squares, then target counts, then slices, then records, then transform
// slots, as each stage reads the one before. The flag is set first, so broken data also counts as
// set up and isn't tried again.
void AsteroidBeltGrid::SpawnAsteroids() {
    if (m_setUp) return;
    m_setUp = true;
    engine::GameObject& self = GetGameObject();
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // Without a runtime there are no splitters; ReleaseSquare checks the list's size and then
    // leaves the entry empty.
    if (runtime) {
        for (int32_t i = 0; i < c_splitterCount; ++i) {
            engine::GameObject* splitter = runtime->CreateGameObject("JobSplitter" + std::to_string(i), nullptr, &self);
            m_splitterObjects.emplace_back(splitter);
            m_nullSplitTransforms.push_back(&splitter->GetTransform());
        }
    }
    const AsteroidBeltTypeData* type = m_asteroidBeltTypeData;
    // Broken belt data sets up empty: its fault is logged when it loads and by the content check.
    const bool sound = type && type->IsSound() && m_maxGridSquaresLength > 0 && m_maxHalfSize > 0.0f;
    if (sound && type->DoAntagonisticAsteroids() && type->GetAntagonisticAsteroidPrefab().IsSet()) {
        // LaunchAntagonistic fetches with this id, so it has to come from the same prefab that is
        // pooled here.
        m_antagonisticObjectId = type->GetAntagonisticAsteroidPrefab().GetInstanceID();
        if (PoolManager* pools = PoolManager::Instance())
            pools->PoolPrefab(type->GetAntagonisticAsteroidPrefab(), c_antagonisticPoolSize);
    }
    // Unsound data gives n = 0, hence no squares and no asteroids, so the loops below never reach
    // a null type.
    const int32_t n = sound ? m_maxGridSquaresLength : 0;
    const float w = GetSquareSize();
    const float h = m_maxHalfSize;
    m_allGridSquaresCSharp.clear();
    m_allGridSquaresCSharp.reserve(static_cast<size_t>(n) * n * n);
    // x runs fastest, then y, then z: for n = 20, square (3, 2, 1) lands at 3 + 40 + 400 = 443.
    // Indices from GetSquareIndex are used as positions in this vector, so the push order must
    // agree with them.
    for (int32_t z = 0; z < n; ++z)
        for (int32_t y = 0; y < n; ++y)
            for (int32_t x = 0; x < n; ++x) {
                AsteroidBeltGridSquare square;
                square.m_gridSize = w;
                square.m_gridRef[0] = x;
                square.m_gridRef[1] = y;
                square.m_gridRef[2] = z;
                square.m_centrePos = {static_cast<float>(x) * w - h, static_cast<float>(y) * w - h,
                                      static_cast<float>(z) * w - h};
                m_allGridSquaresCSharp.push_back(square);
            }
    if (sound) ComputeTargets();

    const int32_t threshold = sound ? type->GetAntagonisticAsteroidCountThreshold() : 0;
    std::vector<int32_t> validSquares;
    int32_t total = 0;
    for (size_t s = 0; s < m_allGridSquaresCSharp.size(); ++s) {
        AsteroidBeltGridSquare& square = m_allGridSquaresCSharp[s];
        // Running sum: counts 3, 0, 5 give slice starts 0, 3, 3 and a total of 8. Asteroid k of a
        // square is m_sliceStart + k in the per-asteroid arrays, so counts must not change after
        // this point.
        square.m_sliceStart = total;
        total += square.m_targetAsteroids;
        if (square.m_targetAsteroids >= threshold) validSquares.push_back(static_cast<int32_t>(s));
    }
    AsteroidBeltDenseSquares dense(n);
    for (int32_t candidate : validSquares) {
        const AsteroidBeltGridSquare& square = m_allGridSquaresCSharp[static_cast<size_t>(candidate)];
        dense.Add(square.m_gridRef[0], square.m_gridRef[1], square.m_gridRef[2]);
    }
    const auto count = static_cast<size_t>(total);
    m_allAsteroidsNative.assign(count, ActiveAsteroid{});
    m_allRenderMatricesNative.assign(count, Matrix4x4{});
    m_allTargetLods.assign(count, 0);
    m_allGridSquares = m_allGridSquaresCSharp;
    m_allAsteroidTransforms.assign(count, {});
    m_physicsAsteroids.assign(count, {});
    m_hasAmbientRotationSplitter.assign(count, -1);

    // Spreads rotation evenly over the candidates instead of rolling for each one. With a
    // percentage of 0.375 the share passes 1 at the third candidate (1.125), the sixth (1.25) and
    // the eighth (1.0), so 3 of 8 rotate.
    float share = 0.0f;
    int32_t nextSplitter = 0;
    const float percentage = sound ? type->GetPercentageRotationCandidates() : 0.0f;
    for (size_t s = 0; s < m_allGridSquaresCSharp.size(); ++s) {
        const AsteroidBeltGridSquare& square = m_allGridSquaresCSharp[s];
        if (square.m_targetAsteroids < threshold)
            m_nearestValidAntagonisticSquare[static_cast<int32_t>(s)] =
                dense.Nearest(square.m_gridRef[0], square.m_gridRef[1], square.m_gridRef[2]);
        for (int32_t k = 0; k < square.m_targetAsteroids; ++k) {
            const auto index = static_cast<size_t>(square.m_sliceStart + k);
            // Offsets stay within half a square of the centre, so an asteroid starts inside the
            // square that owns its slice.
            const float ox = SharedRandom::Range(-w / 2.0f, w / 2.0f);
            const float oy = SharedRandom::Range(-w / 2.0f, w / 2.0f);
            const float oz = SharedRandom::Range(-w / 2.0f, w / 2.0f);
            const Quaternion rotation = Quaternion::Euler(type->GetRotation());
            const AsteroidBeltTypeData::AsteroidType& kind = type->GetRandomAsteroidType();
            const float scale = type->GetScale();
            float speed = 0.0f;
            Vector3 axis = Vector3::Up;
            if (kind.m_rotateCandidate) {
                share += percentage;
                if (share >= 1.0f) {
                    speed = type->GetRandomAmbientRotationSpeed();
                    share = std::clamp(share - std::floor(share), 0.0f, 1.0f);
                    axis = type->GetRandomAmbientRotationAxis();
                }
            }
            ActiveAsteroid asteroid(kind.m_lodIndex.data(), static_cast<int32_t>(s),
                                    square.m_centrePos + Vector3{ox, oy, oz}, scale * kind.m_meshScaleBase, rotation,
                                    scale * kind.m_colliderScaleBase, speed, axis);
            // Has to be filled now: the copy job skips asteroids without a transform entry, so a
            // still asteroid keeps this matrix until its square is simulated. The record is stored
            // afterwards, so whatever SetPosition changes in it is kept.
            m_allRenderMatricesNative[index] = asteroid.SetPosition(asteroid.m_position, rotation, 0.0f);
            m_allAsteroidsNative[index] = asteroid;
            if (speed != 0.0f) {
                // Splitters are handed out in turn, the ninth rotating asteroid getting splitter 0
                // again.
                m_hasAmbientRotationSplitter[index] = nextSplitter;
                nextSplitter = (nextSplitter + 1) % c_splitterCount;
                // A non-empty entry is what makes the copy job visit a rotating asteroid. The
                // belt's own transform serves until the square's first release, when ReleaseSquare
                // assigns the splitter's.
                m_allAsteroidTransforms[index] = &GetTransform();
            }
        }
    }

    const size_t meshes = sound ? type->GetMeshCount() : 0;
    // Sized once for the full capacity of 8 * 1000 matrices per mesh, so batching can write to
    // computed positions without growing it.
    m_renderMeshMatricesCSharp.assign(meshes * c_batchesPerMesh * c_maxBatch, Matrix4x4{});
    m_count.assign(meshes, 0);
    m_loops.assign(meshes, 0);
    m_asteroidTransformAccess.Clear();
    m_transformSlotAsteroid.clear();
    m_asteroidTransformSlot.assign(count, -1);
    // Slots must read -1 before this, since SetTransformEntry decides by them whether to append.
    for (size_t i = 0; i < count; ++i) SetTransformEntry(i, m_allAsteroidTransforms[i].Get());
}

// May be called before the belt is destroyed; the call from OnDestroy then finds m_tornDown set
// and does nothing. The main thread's squares stay filled, so GetSquares still answers afterwards.
void AsteroidBeltGrid::TearDown() {
    if (!m_setUp || m_tornDown) return;
    m_tornDown = true;
    // The pooled physics asteroids go back rather than die with the belt's bookkeeping.
    if (PoolManager* pools = PoolManager::Instance())
        for (auto& object : m_physicsAsteroids)
            if (engine::GameObject* o = object.Get()) pools->ReturnToPool(o);
    m_physicsAsteroids.clear();
    m_allAsteroidsNative = {};
    m_allRenderMatricesNative = {};
    m_allTargetLods = {};
    m_allGridSquares = {};
    m_asteroidTransformAccess.Clear();
    m_transformSlotAsteroid = {};
    m_asteroidTransformSlot = {};
}

// Keeps the slot arrays dense in constant time: a new entry is appended, an existing one replaced
// in place, a cleared one filled from the end. With slots holding asteroids 4, 9, 12, clearing 4
// leaves 12, 9. Must not run while the copy job does, as the job holds a pointer into
// m_transformSlotAsteroid that an append can invalidate.
void AsteroidBeltGrid::SetTransformEntry(size_t index, engine::Transform* t) {
    m_allAsteroidTransforms[index] = t;
    int32_t& slot = m_asteroidTransformSlot[index];
    if (t && slot < 0) {
        slot = static_cast<int32_t>(m_transformSlotAsteroid.size());
        m_transformSlotAsteroid.push_back(static_cast<uint32_t>(index));
        m_asteroidTransformAccess.Add(t);
    } else if (t) {
        m_asteroidTransformAccess.Set(static_cast<size_t>(slot), t);
    } else if (slot >= 0) {
        // The last slot takes the freed one's place.
        const auto last = m_transformSlotAsteroid.size() - 1;
        const uint32_t moved = m_transformSlotAsteroid[last];
        m_transformSlotAsteroid[static_cast<size_t>(slot)] = moved;
        // When the freed slot is itself the last, moved equals index and this writes the same
        // element that slot refers to, so the reset to -1 has to come after it.
        m_asteroidTransformSlot[moved] = slot;
        m_asteroidTransformAccess.Set(static_cast<size_t>(slot), m_asteroidTransformAccess.Get(last));
        m_transformSlotAsteroid.pop_back();
        m_asteroidTransformAccess.Resize(last);
        slot = -1;
    }
}

// Walks the whole handle array, so the cost grows with the belt's asteroid total rather than with
// the objects in use.
int32_t AsteroidBeltGrid::GetPhysicsAsteroidCount() const {
    int32_t count = 0;
    for (const auto& object : m_physicsAsteroids)
        if (object) ++count;
    return count;
}

// Gives the asteroids of one square pooled bodies and makes their transforms the entries that the
// copy job reads.
void AsteroidBeltGrid::SimulateSquare(AsteroidBeltGridSquare& square) {
    PoolManager* pools = PoolManager::Instance();
    int32_t poolId = 0;
    const PoolTemplate& prefab = m_asteroidBeltTypeData->GetAsteroidPrefab(poolId);
    ParentTransformSplitter* parent = m_spawningTransform.Get();
    for (int32_t k = 0; k < square.m_targetAsteroids; ++k) {
        const auto index = static_cast<size_t>(square.m_sliceStart + k);
        engine::GameObject* object = pools && prefab.IsSet() ? pools->GetFromPoolNoReparent(prefab, poolId) : nullptr;
        // An asteroid without an object keeps its old entry and is still drawn. The square is
        // marked simulated regardless, so the fetch isn't repeated until it has been released and
        // entered again.
        if (!object) continue;
        engine::Transform& transform = object->GetTransform();
        // Parented before the pose is set, so the position and rotation written below are what
        // counts.
        if (parent) parent->SetChild(&transform);
        // The orientation comes from the drawn matrix, not from the spawn rotation: a rotating
        // asteroid has turned since, and would visibly jump when its body appears.
        const Matrix4x4& drawn = m_allRenderMatricesNative[index];
        const Vector3 forward{drawn.GetColumn(2).x, drawn.GetColumn(2).y, drawn.GetColumn(2).z};
        const Vector3 up{drawn.GetColumn(1).x, drawn.GetColumn(1).y, drawn.GetColumn(1).z};
        const ActiveAsteroid& asteroid = m_allAsteroidsNative[index];
        transform.SetPositionAndRotation(asteroid.m_position, Quaternion::LookRotation(forward, up));
        // The body takes the collider scale; the mesh scale was derived from the same random scale
        // but with its own base, so the two can differ.
        const float s = asteroid.m_colliderScale;
        transform.SetLocalScale({s, s, s});
        m_physicsAsteroids[index] = object;
        SetTransformEntry(index, &transform);
    }
    square.m_isFullSim = 1;
}

// Undoes SimulateSquare. An asteroid without rotation ends with no entry, so its matrix stays
// where physics last left it; a rotating one goes back to a splitter and continues to be visited.
void AsteroidBeltGrid::ReleaseSquare(AsteroidBeltGridSquare& square) {
    PoolManager* pools = PoolManager::Instance();
    for (int32_t k = 0; k < square.m_targetAsteroids; ++k) {
        const auto index = static_cast<size_t>(square.m_sliceStart + k);
        if (engine::GameObject* object = m_physicsAsteroids[index].Get(); object && pools) pools->ReturnToPool(object);
        m_physicsAsteroids[index] = {};
        const int32_t splitter = m_hasAmbientRotationSplitter[index];
        engine::Transform* entry = splitter >= 0 && static_cast<size_t>(splitter) < m_nullSplitTransforms.size()
                                       ? m_nullSplitTransforms[static_cast<size_t>(splitter)]
                                       : nullptr;
        // Replaces the pooled object's transform; left in place, it would let the drawn asteroid
        // follow an object that is back in the pool.
        SetTransformEntry(index, entry);
    }
    square.m_isFullSim = 0;
}

// Compares the 343 squares around the ship with their simulated flag and changes just those that
// differ. The scan reaches one square beyond the zone on each axis, so a square left behind by a
// one-square move is still found and released.
void AsteroidBeltGrid::StreamPhysicsAsteroids(const Vector3& shipPosition) {
    int32_t gx = 0, gy = 0, gz = 0;
    GetGridRef(shipPosition, gx, gy, gz);
    for (int32_t dx = -c_zoneScan; dx <= c_zoneScan; ++dx)
        for (int32_t dy = -c_zoneScan; dy <= c_zoneScan; ++dy)
            for (int32_t dz = -c_zoneScan; dz <= c_zoneScan; ++dz) {
                const int32_t index = GetSquareIndex(gx + dx, gy + dy, gz + dz);
                if (index < 0) continue;
                AsteroidBeltGridSquare& square = m_allGridSquaresCSharp[static_cast<size_t>(index)];
                // Steps along the axes are summed: (2, 0, 0) and (1, 1, 0) are in, (1, 1, 1) is
                // out. That makes at most 25 simulated squares around the ship.
                const bool inZone = std::abs(dx) + std::abs(dy) + std::abs(dz) < c_zoneScan;
                if (inZone && square.m_isFullSim == 0)
                    SimulateSquare(square);
                else if (!inZone && square.m_isFullSim != 0)
                    ReleaseSquare(square);
            }
}

void AsteroidBeltGrid::UpdateAsteroids(const FrameView& view) {
    if (!m_setUp || m_tornDown || m_allGridSquaresCSharp.empty()) return;
    // Must precede the snapshot and the jobs, because it changes the simulated flags as well as
    // the transform slots. Without a ship, squares keep their present state.
    if (view.hasShip) StreamPhysicsAsteroids(view.shipPosition);
    m_allGridSquares = m_allGridSquaresCSharp;

    engine::JobSystem* jobs = engine::JobSystem::Current();
    const size_t count = m_allAsteroidsNative.size();
    CopyToAsteroidJob copy{m_allAsteroidsNative.data(), m_allRenderMatricesNative.data(), m_allGridSquares.data(),
                           view.time, m_transformSlotAsteroid.data()};
    GetLodJob lod;
    lod.m_asteroidTargetLod = m_allTargetLods.data();
    lod.m_asteroids = m_allAsteroidsNative.data();
    lod.m_cameraPosition = view.cameraPosition;
    lod.m_cameraDirection = view.cameraDirection;
    if (jobs) {
        // The level job depends on the copy job, as it reads the records that job brings up to
        // date. Completing the second therefore waits for both, and the arrays can be read
        // afterwards.
        engine::JobHandle copied = engine::ScheduleTransformJob(*jobs, copy, m_asteroidTransformAccess);
        engine::JobHandle picked = engine::ScheduleParallelFor(*jobs, lod, count, c_lodJobBatch, copied);
        picked.Complete();
    } else {
        // Without a job system the same two passes run here in the same order; i is a transform
        // slot in the first and an asteroid index in the second.
        for (size_t i = 0; i < m_asteroidTransformAccess.GetLength(); ++i) {
            engine::TransformAccess access(m_asteroidTransformAccess.Get(i));
            copy.Execute(i, access);
        }
        for (size_t i = 0; i < count; ++i) lod.Execute(i);
    }

    // Brings back whatever the jobs changed in the squares, so next frame's streaming starts from
    // it.
    m_allGridSquaresCSharp = m_allGridSquares;

    std::fill(m_count.begin(), m_count.end(), 0);
    std::fill(m_loops.begin(), m_loops.end(), 0);
    m_droppedInstances = 0;
    const auto meshes = static_cast<int32_t>(m_count.size());
    for (size_t j = 0; j < count; ++j) {
        const int32_t m = m_allTargetLods[j];
        // A level outside the mesh range means not drawn, and doesn't count as dropped.
        if (m < 0 || m >= meshes) continue;
        auto& used = m_count[static_cast<size_t>(m)];
        auto& loops = m_loops[static_cast<size_t>(m)];
        // A new batch opens when the next instance arrives, not when the old one fills, so exactly
        // 1000 instances stay one batch. Once the last batch is full, used stays at the limit and
        // later instances of the mesh are dropped too.
        if (used >= c_maxBatch) {
            // Eight batches per mesh is all there is room for: the rest are not drawn.
            if (loops + 1 >= c_batchesPerMesh) {
                ++m_droppedInstances;
                continue;
            }
            ++loops;
            used = 0;
        }
        // For mesh 2, the 1001st visible asteroid goes to (2 * 8 + 1) * 1000 + 0 = 17000.
        const size_t slot = (static_cast<size_t>(m) * c_batchesPerMesh + static_cast<size_t>(loops)) * c_maxBatch +
                            static_cast<size_t>(used);
        m_renderMeshMatricesCSharp[slot] = m_allRenderMatricesNative[j];
        ++used;
    }
}

// Reads the counts and matrices left by UpdateAsteroids, so it has to follow it in the frame.
void AsteroidBeltGrid::DrawBatches() {
    if (!m_setUp || m_tornDown || !m_asteroidBeltTypeData) return;
    engine::InstancedDraws* draws = engine::InstancedDraws::Current();
    if (!draws) return;
    for (size_t k = 0; k < m_count.size(); ++k) {
        engine::Mesh* mesh = m_asteroidBeltTypeData->GetMesh(k);
        engine::Material* material = m_asteroidBeltTypeData->GetMaterial(k);
        for (int32_t l = 0; l <= m_loops[k]; ++l) {
            const size_t first = (k * c_batchesPerMesh + static_cast<size_t>(l)) * c_maxBatch;
            // m_count holds the fill of the last batch alone; the ones before it are full. A mesh
            // with nothing visible still gets one call with zero instances.
            const auto instances = static_cast<size_t>(l == m_loops[k] ? m_count[k] : c_maxBatch);
            draws->DrawMeshInstanced(mesh, 0, material, &m_renderMeshMatricesCSharp[first], instances, m_mpb, 0);
        }
    }
}

void AsteroidBeltGrid::Step(const FrameView& view) {
    if (!m_setUp || m_tornDown) return;
    UpdateAsteroids(view);
    DrawBatches();
    if (m_asteroidBeltTypeData && m_asteroidBeltTypeData->DoAntagonisticAsteroids()) DoAntagonisticAsteroid(view);
}

// Other states don't merely pause the countdown: DoAntagonisticAsteroid restarts it while they
// last.
bool AsteroidBeltGrid::ShipStateGetsAsteroids(CurrentShipState state) const {
    return state == CurrentShipState::NormalFlight || state == CurrentShipState::EvasiveMan ||
           state == CurrentShipState::Stealth;
}

// Advances the countdown by the density of the ship's square, or of the nearest dense one if the
// ship's is too sparse. Outside the grid the countdown is left as it is.
void AsteroidBeltGrid::DoAntagonisticAsteroid(const FrameView& view) {
    if (!m_setUp || m_tornDown || !view.hasShip || m_allGridSquaresCSharp.empty()) return;
    const AsteroidBeltTypeData& type = *m_asteroidBeltTypeData;
    int32_t x = 0, y = 0, z = 0;
    GetGridRef(view.shipPosition, x, y, z);
    int32_t index = GetSquareIndex(x, y, z);
    if (index < 0) return;
    if (!ShipStateGetsAsteroids(view.shipState)) {
        m_antagonisticCountdown = ResetCountdown();
        return;
    }
    bool distant = false;
    if (m_allGridSquaresCSharp[static_cast<size_t>(index)].m_targetAsteroids <
        type.GetAntagonisticAsteroidCountThreshold()) {
        const auto nearest = m_nearestValidAntagonisticSquare.find(index);
        if (nearest == m_nearestValidAntagonisticSquare.end() || nearest->second < 0) {
            m_antagonisticCountdown = ResetCountdown();
            return;
        }
        // From here the dense square decides both the timer and the starting point.
        index = nearest->second;
        distant = true;
    }
    const AsteroidBeltGridSquare& square = m_allGridSquaresCSharp[static_cast<size_t>(index)];
    const float timer = type.GetAntagonisticAsteroidTimer(square.m_targetAsteroids);
    // A zero timer means no launches, and would otherwise divide by zero below.
    if (timer == 0.0f) return;
    // Progress is kept as a fraction of the timer, so it carries over when the ship enters a
    // square with another one. A timer of 10 and a frame of 0.02 add 0.002.
    m_antagonisticCountdown += view.deltaTime / timer;
    // Written as a negation so that a NaN countdown doesn't launch either.
    if (!(m_antagonisticCountdown > 1.0f)) return;
    m_antagonisticCountdown = ResetCountdown();
    LaunchAntagonistic(view, square.m_centrePos, distant);
}

void AsteroidBeltGrid::LaunchAntagonistic(const FrameView& view, const Vector3& centre, bool distant) {
    const AsteroidBeltTypeData& type = *m_asteroidBeltTypeData;
    // The exponent weakens low evasiveness: 0.25 becomes 0.125. With a multiplier of 1, the flag
    // given to SetUp is then true for about one launch in eight; at zero evasiveness it is never
    // true.
    const float evasion = std::pow(std::clamp(view.evasiveness, 0.0f, 1.0f), 1.5f);
    const float miss = SharedRandom::Range(0.0f, type.GetRandomMissChanceMultiplier());
    // Counts attempts, so it also rises when the pool yields no object.
    ++m_antagonisticLaunches;
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* object = pools && type.GetAntagonisticAsteroidPrefab().IsSet()
                                     ? pools->GetFromPool(type.GetAntagonisticAsteroidPrefab(), m_antagonisticObjectId)
                                     : nullptr;
    if (!object) return;
    if (engine::Transform* hierarchy = SpaceCombatServices::Get().GetCurrentSpawningHierarchy(false))
        object->GetTransform().SetParent(hierarchy);
    AntagonisticAsteroid* asteroid = object->GetComponent<AntagonisticAsteroid>();
    if (distant) {
        // Starts half a square from the dense square's centre (75 with the defaults) and hands
        // SetUp the direction back through that centre.
        const Vector3 u = SharedRandom::OnUnitSphere();
        object->GetTransform().SetPosition(centre + u * (GetSquareSize() / 2.0f));
        if (asteroid) asteroid->SetUp(-u);
        return;
    }
    const bool ahead = SharedRandom::Range(0, 2) == 1;
    const Vector3 v = SharedRandom::OnUnitSphere();
    // With a unit forward vector, the start lies 270 to 330 from the ship when ahead, or 145 to
    // 205 when behind.
    object->GetTransform().SetPosition(view.shipPosition + v * 30.0f + view.shipForward * (ahead ? 300.0f : -175.0f));
    if (asteroid) asteroid->SetUp(miss < evasion, ahead, view.shipPosition, view.shipVelocity);
}

// Gathers the frame's input in one place, so the steps work on one consistent view. With no camera
// or ship the defaults of FrameView stand, and hasShip = false switches off streaming and
// launches.
AsteroidBeltGrid::FrameView AsteroidBeltGrid::ReadFrameView() const {
    FrameView view;
    view.time = static_cast<float>(engine::Time::GameTime());
    view.deltaTime = static_cast<float>(engine::Time::DeltaTime());
    if (const engine::Camera* camera = engine::Camera::GetMain()) {
        const engine::Transform& t = camera->GetTransform();
        view.cameraPosition = t.GetPosition();
        view.cameraDirection = t.GetForward();
    }
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* ship = targets ? targets->GetPlayerShip() : nullptr;
    if (ship) {
        view.hasShip = true;
        view.shipPosition = ship->GetPosition();
        view.shipVelocity = ship->GetVelocity();
        view.shipForward = ship->GetTransform().GetForward();
        view.evasiveness = ship->GetEvasiveness();
        view.shipState = ReadShipState(*ship);
    }
    return view;
}
