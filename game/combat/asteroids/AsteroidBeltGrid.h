// An area's asteroid belt: a grid of cubic squares fixed in world space, filled once with plain
// asteroid records whose number per square follows the belt's shapes. Each frame the squares
// around the player ship get pooled physics asteroids, two jobs bring the records and drawing
// matrices up to date and pick each asteroid's mesh by camera distance, the matrices are drawn by
// instancing in batches per mesh, and antagonistic asteroids break away towards the ship.
// The area instance sets it up when it spawns its objects and tears it down with itself.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/jobs/TransformAccess.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/combat/asteroids/ActiveAsteroid.h"
#include "game/combat/asteroids/AsteroidBeltGridSquare.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class AsteroidBeltArea;
class AsteroidBeltTypeData;
class ParentTransformSplitter;

class AsteroidBeltGrid : public engine::Component {
public:
    static constexpr int32_t c_maxBatch = 1000;
    static constexpr int32_t c_batchesPerMesh = 8;
    static constexpr size_t c_lodJobBatch = 32;
    static constexpr int32_t c_zoneScan = 3;  // cells scanned each way; L1 distance below it is simulated
    static constexpr int32_t c_splitterCount = 8;
    static constexpr int32_t c_antagonisticPoolSize = 5;

    // What one frame reads of the world: the player ship (when there is one) and the main camera.
    struct FrameView {
        bool hasShip = false;
        engine::Vector3 shipPosition;
        engine::Vector3 shipForward = engine::Vector3::Forward;
        engine::Vector3 shipVelocity;
        CurrentShipState shipState = CurrentShipState::Landed;
        float evasiveness = 0.0f;
        engine::Vector3 cameraPosition;
        engine::Vector3 cameraDirection = engine::Vector3::Forward;
        float time = 0.0f;  // seconds since the level loaded
        float deltaTime = 0.0f;
    };

    AsteroidBeltGrid();
    ~AsteroidBeltGrid() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnAsteroids();
    void TearDown();
    // Asteroids in the square under the player ship; 0 before the set-up or outside the grid.
    int32_t GetCurrentDensityCount() const;
    int32_t GetCurrentDensityCount(const engine::Vector3& shipPosition) const;

    float GetSquareSize() const;
    void GetGridRef(const engine::Vector3& point, int32_t& x, int32_t& y, int32_t& z) const;
    std::array<int32_t, 3> GetGridRef(const engine::Vector3& point) const;
    int32_t GetSquareIndex(int32_t x, int32_t y, int32_t z) const {
        return AsteroidBeltGridSquare::GetGridSquareIndex(x, y, z, m_maxGridSquaresLength);
    }
    void ClearPreview() {}

    // The per-frame step on what the world shows this frame.
    void Step(const FrameView& view);
    // Streaming, both jobs and batching, without drawing or antagonistic asteroids.
    void UpdateAsteroids(const FrameView& view);
    void DrawBatches();
    void DoAntagonisticAsteroid(const FrameView& view);
    // The world as the player ship and the main camera show it now.
    FrameView ReadFrameView() const;

    bool IsSetUp() const { return m_setUp; }
    const AsteroidBeltTypeData* GetTypeData() const { return m_asteroidBeltTypeData; }
    const std::vector<AsteroidBeltGridSquare>& GetSquares() const { return m_allGridSquaresCSharp; }
    const std::vector<ActiveAsteroid>& GetAsteroids() const { return m_allAsteroidsNative; }
    const std::vector<int32_t>& GetTargetLods() const { return m_allTargetLods; }
    const std::vector<engine::Matrix4x4>& GetMatrices() const { return m_allRenderMatricesNative; }
    const std::vector<int32_t>& GetSplitterIndices() const { return m_hasAmbientRotationSplitter; }
    int32_t GetBatchCount(size_t mesh) const { return m_count.at(mesh); }
    int32_t GetBatchLoops(size_t mesh) const { return m_loops.at(mesh); }
    // Visible instances past the eight batches of their mesh this frame, not drawn.
    int32_t GetDroppedInstances() const { return m_droppedInstances; }
    // -1: no dense square anywhere; absent: the square is dense enough itself.
    const std::unordered_map<int32_t, int32_t>& GetNearestValidAntagonisticSquares() const {
        return m_nearestValidAntagonisticSquare;
    }
    float GetAntagonisticCountdown() const { return m_antagonisticCountdown; }
    void SetAntagonisticCountdown(float countdown) { m_antagonisticCountdown = countdown; }
    int32_t GetAntagonisticLaunches() const { return m_antagonisticLaunches; }
    // Physics objects now taken from the pool.
    int32_t GetPhysicsAsteroidCount() const;
    const std::vector<engine::Transform*>& GetSplitterTransforms() const { return m_nullSplitTransforms; }

    float m_maxHalfSize = 1500.0f;
    int32_t m_maxGridSquaresLength = 20;
    engine::Handle<ParentTransformSplitter> m_spawningTransform;
    const AsteroidBeltTypeData* m_asteroidBeltTypeData = nullptr;
    std::vector<engine::Handle<AsteroidBeltArea>> m_beltAreas;

private:
    void ComputeTargets();
    void StreamPhysicsAsteroids(const engine::Vector3& shipPosition);
    void SimulateSquare(AsteroidBeltGridSquare& square);
    void ReleaseSquare(AsteroidBeltGridSquare& square);
    // Gives asteroid `index` the transform entry `t` (none: empty).
    void SetTransformEntry(size_t index, engine::Transform* t);
    void LaunchAntagonistic(const FrameView& view, const engine::Vector3& centre, bool distant);
    bool ShipStateGetsAsteroids(CurrentShipState state) const;

    // Job arrays.
    std::vector<ActiveAsteroid> m_allAsteroidsNative;
    std::vector<engine::Matrix4x4> m_allRenderMatricesNative;
    std::vector<int32_t> m_allTargetLods;
    std::vector<AsteroidBeltGridSquare> m_allGridSquares;
    // The copy job runs over the asteroids that have a transform entry only: slot k of the array is
    // asteroid m_transformSlotAsteroid[k]; an asteroid's slot is m_asteroidTransformSlot (-1: none).
    // Empty entries change nothing, so skipping them gives the same records.
    engine::TransformAccessArray m_asteroidTransformAccess;
    std::vector<uint32_t> m_transformSlotAsteroid;
    std::vector<int32_t> m_asteroidTransformSlot;
    // The squares as the main thread keeps them; the levels and matrices are read straight from the
    // job arrays once the jobs are complete.
    std::vector<AsteroidBeltGridSquare> m_allGridSquaresCSharp;
    std::vector<engine::Handle<engine::Transform>> m_allAsteroidTransforms;
    std::vector<engine::Handle<engine::GameObject>> m_physicsAsteroids;  // the pooled object per asteroid
    std::vector<int32_t> m_hasAmbientRotationSplitter;
    std::vector<engine::Transform*> m_nullSplitTransforms;
    std::vector<engine::Handle<engine::GameObject>> m_splitterObjects;
    // Drawing.
    std::vector<engine::Matrix4x4> m_renderMeshMatricesCSharp;
    std::vector<int32_t> m_count;
    std::vector<int32_t> m_loops;
    int32_t m_droppedInstances = 0;
    engine::MaterialPropertyBlock m_mpb;

    std::unordered_map<int32_t, int32_t> m_nearestValidAntagonisticSquare;
    float m_antagonisticCountdown = 0.0f;
    int32_t m_antagonisticObjectId = 0;
    int32_t m_antagonisticLaunches = 0;
    bool m_setUp = false;
    bool m_tornDown = false;
};
