// The design data of one kind of asteroid belt, shared by every belt of that kind: how asteroids
// look, turn, spin and scale, how many fit in a square, which meshes draw them near and far, and
// how often antagonistic asteroids break away towards the ship.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Vector3.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class Material;
class Mesh;
class Model;
}  // namespace engine

class AsteroidBeltTypeData : public engine::Asset {
public:
    struct AsteroidType {
        void VisitFields(engine::FieldVisitor& v);
        // Mesh indices drawn near, at middle distance and far.
        std::array<int32_t, 3> m_lodIndex{0, 0, 0};
        float m_meshScaleBase = 1.0f;
        float m_colliderScaleBase = 1.0f;
        bool m_rotateCandidate = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    // Logs what keeps the belt from setting up (the content check reports it with the file).
    void OnLoaded() override;
    // Empty when sound; else "field: what is wrong" for the first fault found.
    std::string FindContentFault() const;
    bool IsSound() const { return FindContentFault().empty(); }

    const AsteroidType& GetRandomAsteroidType() const;
    float GetScale() const;
    engine::Vector3 GetRotation() const;
    float GetRandomAmbientRotationSpeed() const;
    engine::Vector3 GetRandomAmbientRotationAxis() const;
    engine::Vector3 GetAngularVelocity() const;
    engine::Vector3 GetVelocity() const;
    const PoolTemplate& GetAsteroidPrefab(int32_t& poolId) const;
    // Seconds between antagonistic asteroids for a square of `count` asteroids.
    float GetAntagonisticAsteroidTimer(int32_t count) const;

    float GetMaxVelocity() const { return m_maxAsteroidVelocity; }
    int32_t GetDensity() const { return m_maxDensity; }
    size_t GetMeshCount() const { return m_asteroidMeshes.size(); }
    // Mesh i: the first mesh of model i; nullptr when missing.
    engine::Mesh* GetMesh(size_t index) const;
    // Material i, else the model's own first material.
    engine::Material* GetMaterial(size_t index) const;
    const engine::Vector3& GetAngularVelocityMask() const { return m_angularVelocityMask; }
    bool DoAntagonisticAsteroids() const { return m_doAntagonisticAsteroids; }
    float GetPercentageRotationCandidates() const { return m_percentageRotationCandidates; }
    const PoolTemplate& GetAntagonisticAsteroidPrefab() const { return m_antagonisticAsteroidPrefab; }
    float GetRandomMissChanceMultiplier() const { return m_randomMissChanceMultiplier; }
    int32_t GetAntagonisticAsteroidCountThreshold() const { return m_asteroidsPerGridThresholdAntagonisticMin; }
    const std::vector<AsteroidType>& GetAsteroidTypes() const { return m_asteroidLodType; }

    PoolTemplate m_asteroidPhysicsPrefab;
    engine::Vector3 m_minAnglesRotation{-180, -180, -180};
    engine::Vector3 m_maxAnglesRotation{180, 180, 180};
    engine::Vector3 m_angularVelocityMask{1, 1, 1};
    float m_scaleMin = 0.5f;
    float m_scaleMax = 1.0f;
    int32_t m_maxDensity = 20;
    float m_maxAsteroidVelocity = 0.0f;
    float m_maxAsteroidAngularVelocity = 0.0f;
    // One model per mesh: the belt draws each model's first mesh.
    std::vector<engine::Model*> m_asteroidMeshes;
    std::vector<AsteroidType> m_asteroidLodType;
    std::vector<engine::Material*> m_material;
    PoolTemplate m_antagonisticAsteroidPrefab;
    bool m_doAntagonisticAsteroids = false;
    float m_antagonisticAsteroidTimerMinAsteroids = 0.0f;
    float m_antagonisticAsteroidTimerMaxAsteroids = 0.0f;
    int32_t m_asteroidsPerGridThresholdAntagonisticMin = 0;
    int32_t m_asteroidsPerGridThresholdAntagonisticMax = 0;
    float m_randomMissChanceMultiplier = 1.0f;
    float m_percentageRotationCandidates = 0.125f;
    float m_minAmbientRotationSpeed = 8.0f;
    float m_maxAmbientRotationSpeed = 16.0f;
    bool m_lockAmbientRotation = false;

private:
    mutable int32_t m_asteroidPhysicsObjectId = 0;
};
