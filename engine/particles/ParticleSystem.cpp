#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/math/SeededRandom.h"

namespace engine {

VX_REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::VisitFields(FieldVisitor& v) {
    Field(v, "m_playOnAwake", m_playOnAwake);
    Field(v, "m_looping", m_looping);
    Field(v, "m_duration", m_duration);
    Field(v, "m_rateOverTime", m_rateOverTime);
    Field(v, "m_emissionEnabled", m_emissionEnabled);
    Field(v, "m_startLifetime", m_startLifetime);
    Field(v, "m_startSpeed", m_startSpeed);
    Field(v, "m_startSize", m_startSize);
    Field(v, "m_startColor", m_startColor);
    Field(v, "m_endColor", m_endColor);
    Field(v, "m_endSizeFactor", m_endSizeFactor);
    Field(v, "m_gravity", m_gravity);
    Field(v, "m_maxParticles", m_maxParticles);
    Field(v, "m_shape", m_shape);
    Field(v, "m_shapeRadius", m_shapeRadius);
    Field(v, "m_shapeAngle", m_shapeAngle);
    Field(v, "m_simulationSpace", m_simulationSpace);
    Field(v, "m_customSimulationSpace", m_customSimulationSpace);
    Field(v, "m_seed", m_seed);
}

// An effect that first plays in the middle of a fight takes its storage while the scene loads.
void ParticleSystem::Awake() { PrepareToEmit(); }

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) {
        Clear(false);
        m_playing = false;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    m_playing = false;
    m_particles.clear();
    m_emitCarry = 0.0f;
}

void ParticleSystem::Update() { Simulate(static_cast<float>(Time::DeltaTime())); }

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren || !TryGetGameObject()) {
        f(*this);
        return;
    }
    // Walked in place rather than gathered into a list: fires start and stop their effects every
    // few frames, and a list would be a heap allocation each time.
    GetGameObject().ForEachInHierarchy([&f](GameObject& object) {
        for (const auto& component : object.GetComponents())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) f(*system);
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s.m_playing) return;
        s.m_playing = true;
        s.m_time = 0.0f;
        s.m_emitCarry = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
        s.m_playing = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.m_particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.m_particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_playing || !m_particles.empty()) return true;
    if (!withChildren || !TryGetGameObject()) return false;
    bool alive = false;
    GetGameObject().ForEachInHierarchy([&alive](GameObject& object) {
        for (const auto& component : object.GetComponents())
            if (const auto* s = dynamic_cast<const ParticleSystem*>(component.get()))
                alive = alive || s->m_playing || !s->m_particles.empty();
    });
    return alive;
}

Transform* ParticleSystem::SpaceTransform() const {
    switch (m_simulationSpace) {
        case ParticleSimulationSpace::Local:
            return TryGetGameObject() ? &GetTransform() : nullptr;
        case ParticleSimulationSpace::World:
            return nullptr;
        case ParticleSimulationSpace::Custom:
            return m_customSimulationSpace.Get();
    }
    return nullptr;
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
    const Transform* space = SpaceTransform();
    return space ? space->TransformPoint(p) : p;
}

void ParticleSystem::SetSimulationSpace(ParticleSimulationSpace space) {
    if (space == m_simulationSpace) return;
    std::vector<Vector3> world;
    world.reserve(m_particles.size());
    for (const Particle& p : m_particles) world.push_back(ToWorld(p.position));
    const Transform* before = SpaceTransform();
    std::vector<Vector3> worldVelocity;
    for (const Particle& p : m_particles)
        worldVelocity.push_back(before ? before->TransformDirection(p.velocity) : p.velocity);
    m_simulationSpace = space;
    const Transform* after = SpaceTransform();
    for (size_t i = 0; i < m_particles.size(); ++i) {
        m_particles[i].position = after ? after->InverseTransformPoint(world[i]) : world[i];
        m_particles[i].velocity = after ? after->InverseTransformDirection(worldVelocity[i]) : worldVelocity[i];
    }
}

void ParticleSystem::SetCustomSimulationSpace(Transform* space) {
    if (m_simulationSpace != ParticleSimulationSpace::Custom) {
        m_customSimulationSpace = space;
        return;
    }
    // Re-express live particles in the new frame so nothing jumps.
    const ParticleSimulationSpace keep = m_simulationSpace;
    SetSimulationSpace(ParticleSimulationSpace::World);
    m_customSimulationSpace = space;
    SetSimulationSpace(keep);
}

Transform* ParticleSystem::GetCustomSimulationSpace() const { return m_customSimulationSpace.Get(); }

float ParticleSystem::Range(const Vector2& range) { return range.x + (range.y - range.x) * m_random->NextFloat(); }

struct ParticleSystem::EmitFrame {
    const Transform* emitter = nullptr;
    Quaternion emitterRotation;
    const Transform* space = nullptr;  // null: the world
    Quaternion spaceInverseRotation;
    float coneSpread = 0.0f;
};

void ParticleSystem::PrepareToEmit() {
    if (!m_random) m_random = std::make_unique<SeededRandom>(m_seed != 0 ? m_seed : GetInstanceID());
    if (m_particles.capacity() == 0) {
        // Room for the steady stream at once, rather than growing through it as the first particles live.
        const float steady = std::ceil(std::max(0.0f, m_rateOverTime * std::max(m_startLifetime.x, m_startLifetime.y)));
        m_particles.reserve(
            static_cast<size_t>(std::clamp(steady, 1.0f, static_cast<float>(std::max(m_maxParticles, 1)))));
    }
}

void ParticleSystem::EmitOne(const EmitFrame& frame) {
    if (static_cast<int32_t>(m_particles.size()) >= m_maxParticles) return;
    PrepareToEmit();
    Vector3 localPosition{0, 0, 0};
    Vector3 localDirection{0, 0, 1};
    switch (m_shape) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Sphere: {
            // A direction uniform over the sphere, a distance uniform over its volume.
            const float z = 2.0f * m_random->NextFloat() - 1.0f;
            const float a = 2.0f * Mathf::Pi * m_random->NextFloat();
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            localDirection = {r * std::cos(a), r * std::sin(a), z};
            localPosition = localDirection * (m_shapeRadius * std::cbrt(m_random->NextFloat()));
            break;
        }
        case ParticleShape::Cone: {
            const float spread = frame.coneSpread;
            const float a = 2.0f * Mathf::Pi * m_random->NextFloat();
            const float d = std::sqrt(m_random->NextFloat());
            localDirection = Vector3(std::cos(a) * d * spread, std::sin(a) * d * spread, 1.0f).Normalized();
            localPosition = Vector3(std::cos(a), std::sin(a), 0.0f) * (d * m_shapeRadius);
            break;
        }
    }
    Particle p;
    // The same sums the transforms' own TransformDirection and InverseTransformDirection make,
    // with the rotations read once for the whole emission.
    const Vector3 worldPosition = frame.emitter->TransformPoint(localPosition);
    const Vector3 worldDirection = frame.emitterRotation * localDirection;
    const Transform* space = frame.space;
    p.position = space ? space->InverseTransformPoint(worldPosition) : worldPosition;
    const Vector3 direction = space ? frame.spaceInverseRotation * worldDirection : worldDirection;
    p.velocity = direction * Range(m_startSpeed);
    p.lifetime = std::max(1e-3f, Range(m_startLifetime));
    p.size = Range(m_startSize);
    m_particles.push_back(p);
}

void ParticleSystem::Emit(int32_t count) {
    if (!TryGetGameObject() || count <= 0) return;
    EmitFrame frame;
    frame.emitter = &GetTransform();
    frame.emitterRotation = frame.emitter->GetRotation();
    frame.space = SpaceTransform();
    if (frame.space) frame.spaceInverseRotation = Quaternion::Inverse(frame.space->GetRotation());
    frame.coneSpread = std::tan(Mathf::Clamp(m_shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    for (int32_t i = 0; i < count; ++i) EmitOne(frame);
}

Vector3 ParticleSystem::GravityInSpace() {
    const Transform* space = SpaceTransform();
    if (!space) return Vector3::Down * m_gravity;
    // Turned into the space's frame only when the frame turned or the pull changed: most spaces
    // hold still or turn now and then, and the inverse rotation costs four divisions a frame.
    const Quaternion rotation = space->GetRotation();
    if (!m_spaceGravityKnown || !SameBits(rotation, m_spaceGravityRotation) ||
        !SameBits(m_gravity, m_spaceGravityPull)) {
        m_spaceGravity = (Quaternion::Inverse(rotation) * Vector3::Down) * m_gravity;
        m_spaceGravityRotation = rotation;
        m_spaceGravityPull = m_gravity;
        m_spaceGravityKnown = true;
    }
    return m_spaceGravity;
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f || !TryGetGameObject()) return;
    // Age and move what is there first, so particles born this step start where they are born.
    // A stopped system with nothing alive (most of a ship's effects, most of the time) has
    // nothing to do, not even to find its gravity.
    if (!m_particles.empty()) {
        const Vector3 gravity = GravityInSpace();
        // Aged, moved and the dead dropped in one pass, keeping the order of the living.
        size_t kept = 0;
        for (Particle& p : m_particles) {
            p.age += dt;
            if (p.age >= p.lifetime) continue;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            m_particles[kept++] = p;
        }
        m_particles.resize(kept);
    }
    if (!m_playing) return;
    float emitTime = dt;
    if (!m_looping && m_time + dt >= m_duration) {
        emitTime = std::max(0.0f, m_duration - m_time);
        m_playing = false;  // done emitting; the particles live on
    }
    m_time += dt;
    if (m_looping && m_duration > 0.0f) m_time = std::fmod(m_time, m_duration);
    if (m_emissionEnabled && m_rateOverTime > 0.0f) {
        m_emitCarry += emitTime * m_rateOverTime;
        // The small allowance keeps float steps (ten of 0.1 s) from losing a whole particle.
        const int32_t count = static_cast<int32_t>(m_emitCarry + 1e-4f);
        m_emitCarry = std::max(0.0f, m_emitCarry - static_cast<float>(count));
        Emit(count);
    }
}

void ParticleSystem::GetDrawParticles(std::vector<DrawParticle>& out) const {
    const Transform* space = SpaceTransform();
    // A scaled local space scales the particles' spacing, not their quads.
    for (const Particle& p : m_particles) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        DrawParticle v;
        v.position = space ? space->TransformPoint(p.position) : p.position;
        v.size = p.size * (1.0f + (m_endSizeFactor - 1.0f) * t);
        v.color = Color::Lerp(m_startColor, m_endColor, t);
        out.push_back(v);
    }
}

}  // namespace engine
