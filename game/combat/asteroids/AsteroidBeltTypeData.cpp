/*
 * Reads a belt's design record, checks it for values a belt can't work with, and turns it into
 * random draws, launch timers and drawing resources. OnLoaded logs the first fault that
 * FindContentFault reports but changes no data, so a belt has to check for itself before it draws
 * from the record. The random getters share one sequence, so the order and number of calls decide
 * what a given seed produces. Mesh and material lookups answer nullptr when there is nothing to
 * draw with.
 */
#include "game/combat/asteroids/AsteroidBeltTypeData.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/Model.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/frame/core/DebugLogWrapper.h"

using engine::SharedRandom;
using engine::Vector3;

VX_REGISTER_ASSET(AsteroidBeltTypeData);

void AsteroidBeltTypeData::AsteroidType::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lodIndex", m_lodIndex);
    engine::Field(v, "m_meshScaleBase", m_meshScaleBase);
    engine::Field(v, "m_colliderScaleBase", m_colliderScaleBase);
    engine::Field(v, "m_rotateCandidate", m_rotateCandidate);
}

// The cached m_asteroidPhysicsObjectId is left out, as it is derived from the prefab at run time.
void AsteroidBeltTypeData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_asteroidPhysicsPrefab", m_asteroidPhysicsPrefab);
    engine::Field(v, "m_minAnglesRotation", m_minAnglesRotation);
    engine::Field(v, "m_maxAnglesRotation", m_maxAnglesRotation);
    engine::Field(v, "m_angularVelocityMask", m_angularVelocityMask);
    engine::Field(v, "m_scaleMin", m_scaleMin);
    engine::Field(v, "m_scaleMax", m_scaleMax);
    engine::Field(v, "m_maxDensity", m_maxDensity);
    engine::Field(v, "m_maxAsteroidVelocity", m_maxAsteroidVelocity);
    engine::Field(v, "m_maxAsteroidAngularVelocity", m_maxAsteroidAngularVelocity);
    engine::Field(v, "m_asteroidMeshes", m_asteroidMeshes);
    engine::Field(v, "m_asteroidLodType", m_asteroidLodType);
    engine::Field(v, "m_material", m_material);
    engine::Field(v, "m_antagonisticAsteroidPrefab", m_antagonisticAsteroidPrefab);
    engine::Field(v, "m_doAntagonisticAsteroids", m_doAntagonisticAsteroids);
    engine::Field(v, "m_antagonisticAsteroidTimerMinAsteroids", m_antagonisticAsteroidTimerMinAsteroids);
    engine::Field(v, "m_antagonisticAsteroidTimerMaxAsteroids", m_antagonisticAsteroidTimerMaxAsteroids);
    engine::Field(v, "m_asteroidsPerGridThresholdAntagonisticMin", m_asteroidsPerGridThresholdAntagonisticMin);
    engine::Field(v, "m_asteroidsPerGridThresholdAntagonisticMax", m_asteroidsPerGridThresholdAntagonisticMax);
    engine::Field(v, "m_randomMissChanceMultiplier", m_randomMissChanceMultiplier);
    engine::Field(v, "m_percentageRotationCandidates", m_percentageRotationCandidates);
    engine::Field(v, "m_minAmbientRotationSpeed", m_minAmbientRotationSpeed);
    engine::Field(v, "m_maxAmbientRotationSpeed", m_maxAmbientRotationSpeed);
    engine::Field(v, "m_lockAmbientRotation", m_lockAmbientRotation);
}

// Containers are checked before their contents, and meshes before kinds, since the level indices
// are held against the mesh count. Materials are not checked, because GetMaterial can fall back on
// the model's own.
std::string AsteroidBeltTypeData::FindContentFault() const {
    if (m_asteroidMeshes.empty()) return "m_asteroidMeshes: no meshes";
    for (size_t i = 0; i < m_asteroidMeshes.size(); ++i)
        if (!m_asteroidMeshes[i]) return "m_asteroidMeshes: entry " + std::to_string(i) + " names no model";
    if (m_asteroidLodType.empty()) return "m_asteroidLodType: no asteroid kinds";
    // Signed like the level indices, so that a negative index compares as negative.
    const auto meshes = static_cast<int32_t>(m_asteroidMeshes.size());
    for (size_t i = 0; i < m_asteroidLodType.size(); ++i)
        for (int32_t lod : m_asteroidLodType[i].m_lodIndex)
            if (lod < 0 || lod >= meshes)
                return "m_asteroidLodType: kind " + std::to_string(i) + " names level mesh " + std::to_string(lod) +
                       " of " + std::to_string(meshes);
    // Zero is accepted.
    if (m_maxDensity < 0) return "m_maxDensity: negative density " + std::to_string(m_maxDensity);
    return {};
}

void AsteroidBeltTypeData::OnLoaded() {
    const std::string fault = FindContentFault();
    if (!fault.empty())
        DebugLogWrapper::LogError("Asteroid belt " + GetName() + ": " + fault + "; it sets up empty", this);
}

// Needs at least one kind, which FindContentFault demands. The upper bound of the integer Range is
// exclusive, so three kinds give 0, 1 or 2.
const AsteroidBeltTypeData::AsteroidType& AsteroidBeltTypeData::GetRandomAsteroidType() const {
    const auto count = static_cast<int32_t>(m_asteroidLodType.size());
    return m_asteroidLodType[static_cast<size_t>(SharedRandom::Range(0, count))];
}

float AsteroidBeltTypeData::GetScale() const { return SharedRandom::Range(m_scaleMin, m_scaleMax); }

// Takes three draws in the order x, y, z; another order would give other angles for the same seed.
Vector3 AsteroidBeltTypeData::GetRotation() const {
    const float x = SharedRandom::Range(m_minAnglesRotation.x, m_maxAnglesRotation.x);
    const float y = SharedRandom::Range(m_minAnglesRotation.y, m_maxAnglesRotation.y);
    const float z = SharedRandom::Range(m_minAnglesRotation.z, m_maxAnglesRotation.z);
    return {x, y, z};
}

float AsteroidBeltTypeData::GetRandomAmbientRotationSpeed() const {
    return SharedRandom::Range(m_minAmbientRotationSpeed, m_maxAmbientRotationSpeed);
}

Vector3 AsteroidBeltTypeData::GetRandomAmbientRotationAxis() const {
    // Both choices lie on one axis. CopyToAsteroidJob treats only speeds above 0 as spinning, so
    // the flipped axis, not a negative speed, makes an asteroid turn the other way.
    if (m_lockAmbientRotation) return SharedRandom::Range(0, 2) == 0 ? Vector3::Up : Vector3::Down;
    return SharedRandom::OnUnitSphere();
}

// The mask scales each axis after its draw: with a maximum of 2 and a mask of (1, 0, 1), x and z
// lie within 2 of zero and y is 0. A masked axis still uses up its draw, so the mask does not
// shift later random values.
Vector3 AsteroidBeltTypeData::GetAngularVelocity() const {
    const float m = m_maxAsteroidAngularVelocity;
    const float x = SharedRandom::Range(-m, m) * m_angularVelocityMask.x;
    const float y = SharedRandom::Range(-m, m) * m_angularVelocityMask.y;
    const float z = SharedRandom::Range(-m, m) * m_angularVelocityMask.z;
    return {x, y, z};
}

// The maximum bounds the length of the whole vector, whereas in GetAngularVelocity it bounds each
// axis.
Vector3 AsteroidBeltTypeData::GetVelocity() const { return SharedRandom::InsideUnitSphere() * m_maxAsteroidVelocity; }

const PoolTemplate& AsteroidBeltTypeData::GetAsteroidPrefab(int32_t& poolId) const {
    // 0 stands for not read yet. Once a nonzero id is kept it is not read again, so the prefab has
    // to be set before the first call.
    if (m_asteroidPhysicsObjectId == 0) m_asteroidPhysicsObjectId = m_asteroidPhysicsPrefab.GetInstanceID();
    poolId = m_asteroidPhysicsObjectId;
    return m_asteroidPhysicsPrefab;
}

// Blends linearly between the two timers. With thresholds 10 and 30 and timers 8 and 4, a count of
// 15 gives f = 0.25 and 7 seconds; counts outside the thresholds get the nearer end's timer.
float AsteroidBeltTypeData::GetAntagonisticAsteroidTimer(int32_t count) const {
    const int32_t min = m_asteroidsPerGridThresholdAntagonisticMin;
    const int32_t max = m_asteroidsPerGridThresholdAntagonisticMax;
    // Equal thresholds would divide by zero, so they take the timer of the lower one.
    const float f =
        min == max ? 0.0f : std::clamp(static_cast<float>(count - min) / static_cast<float>(max - min), 0.0f, 1.0f);
    return m_antagonisticAsteroidTimerMinAsteroids +
           f * (m_antagonisticAsteroidTimerMaxAsteroids - m_antagonisticAsteroidTimerMinAsteroids);
}

engine::Mesh* AsteroidBeltTypeData::GetMesh(size_t index) const {
    engine::Model* model = index < m_asteroidMeshes.size() ? m_asteroidMeshes[index] : nullptr;
    // A model without meshes is treated like a missing one, so GetEngineMesh(0) is asked only when
    // mesh 0 exists.
    return model && !model->GetMeshes().empty() ? model->GetEngineMesh(0) : nullptr;
}

engine::Material* AsteroidBeltTypeData::GetMaterial(size_t index) const {
    // The list may be shorter than the mesh list or have empty entries; each gap falls back on its
    // own model.
    if (index < m_material.size() && m_material[index]) return m_material[index];
    engine::Model* model = index < m_asteroidMeshes.size() ? m_asteroidMeshes[index] : nullptr;
    if (!model || model->GetMeshes().empty()) return nullptr;
    // The vector is a local copy, but its elements are pointers, so the material returned does not
    // go away with it.
    const std::vector<engine::Material*> materials = model->GetEngineMaterials(0);
    return materials.empty() ? nullptr : materials.front();
}
