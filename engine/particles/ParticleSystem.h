// A particle emitter on its object: emits over time while playing and its emission is on, or
// on request (Emit), and moves, ages, colours and sizes its particles. Particles live in a
// simulation space: the emitter's own frame (they follow it), the world, or any transform's frame
// (a spray aboard keeps moving with the ship). Play, Stop and Clear reach the emitters of the
// child objects too unless told otherwise. An emitter that plays on awake restarts every time its
// object is activated and is emptied when deactivated, so pooled effects come back fresh.
// A ParticleSystemRenderer on the same object draws them as camera-facing squares.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleDrawSource.h"

namespace engine {

class SeededRandom;
class Transform;

enum class ParticleSimulationSpace { Local, World, Custom };
template <>
struct EnumNames<ParticleSimulationSpace> {
    static constexpr std::array<const char*, 3> names{"Local", "World", "Custom"};
};

// Where particles start: at the emitter, anywhere within a sphere (moving outwards), or leaving
// the emitter within a cone about its forward axis.
enum class ParticleShape { Point, Sphere, Cone };
template <>
struct EnumNames<ParticleShape> {
    static constexpr std::array<const char*, 3> names{"Point", "Sphere", "Cone"};
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem final : public Component, public ParticleDrawSource {
public:
    ParticleSystem();
    ~ParticleSystem() override;
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles at once, playing or not.
    void Emit(int32_t count);
    // Advances by dt seconds at once (the frame's update does this with scaled game time).
    void Simulate(float dt);

    bool IsPlaying() const { return m_playing; }
    // Playing with its emission on.
    bool IsEmitting() const { return m_playing && m_emissionEnabled; }
    // Playing or still showing particles (with children: any of them).
    bool IsAlive(bool withChildren = true) const;

    // Emission switched off keeps the system playing and its particles living; none are added.
    void SetEmissionEnabled(bool enabled) { m_emissionEnabled = enabled; }
    bool IsEmissionEnabled() const { return m_emissionEnabled; }
    float GetRateOverTime() const { return m_rateOverTime; }
    void SetRateOverTime(float perSecond) { m_rateOverTime = perSecond; }

    ParticleSimulationSpace GetSimulationSpace() const { return m_simulationSpace; }
    // Live particles keep their world positions when the space changes.
    void SetSimulationSpace(ParticleSimulationSpace space);
    // The frame of the Custom space; an emptied handle falls back to the world.
    void SetCustomSimulationSpace(Transform* space);
    Transform* GetCustomSimulationSpace() const;

    size_t GetParticleCount() const { return m_particles.size(); }
    int32_t GetMaxParticles() const { return m_maxParticles; }
    // World positions, sizes and colours of the live particles, appended to out.
    void GetDrawParticles(std::vector<DrawParticle>& out) const override;

    // Content settings, for code that builds an emitter.
    void SetDuration(float seconds, bool looping) {
        m_duration = seconds;
        m_looping = looping;
    }
    void SetStartLifetime(float minSeconds, float maxSeconds) { m_startLifetime = {minSeconds, maxSeconds}; }
    void SetStartSpeed(float min, float max) { m_startSpeed = {min, max}; }
    void SetStartSize(float min, float max) { m_startSize = {min, max}; }
    void SetColors(const Color& start, const Color& end) {
        m_startColor = start;
        m_endColor = end;
    }
    void SetShape(ParticleShape shape, float radius, float angleDegrees) {
        m_shape = shape;
        m_shapeRadius = radius;
        m_shapeAngle = angleDegrees;
    }
    void SetGravity(float metresPerSecondSquared) { m_gravity = metresPerSecondSquared; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    void SetMaxParticles(int32_t max) { m_maxParticles = max; }

private:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };

    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    // The transform whose frame particles live in; null for the world.
    Transform* SpaceTransform() const;
    Vector3 ToWorld(const Vector3& p) const;
    // What every particle of one emission reads and nothing during it changes: worked out once
    // per call to Emit rather than once per particle.
    struct EmitFrame;
    void EmitOne(const EmitFrame& frame);
    // Makes the random source and the particle storage, once.
    void PrepareToEmit();
    float Range(const Vector2& range);
    // The pull of gravity in the simulation space's frame.
    Vector3 GravityInSpace();

    // Content fields.
    bool m_playOnAwake = true;
    bool m_looping = true;
    float m_duration = 1.0f;
    float m_rateOverTime = 10.0f;
    bool m_emissionEnabled = true;
    Vector2 m_startLifetime{1.0f, 1.0f};
    Vector2 m_startSpeed{1.0f, 1.0f};
    Vector2 m_startSize{0.1f, 0.1f};
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 0};
    float m_endSizeFactor = 1.0f;  // size at the end of life, relative to the start
    float m_gravity = 0.0f;
    int32_t m_maxParticles = 1000;
    ParticleShape m_shape = ParticleShape::Cone;
    float m_shapeRadius = 0.0f;
    float m_shapeAngle = 25.0f;
    ParticleSimulationSpace m_simulationSpace = ParticleSimulationSpace::Local;
    Handle<Transform> m_customSimulationSpace;
    int32_t m_seed = 0;  // 0: from the object's instance id

    // Run-time state.
    bool m_playing = false;
    float m_time = 0.0f;
    float m_emitCarry = 0.0f;
    std::vector<Particle> m_particles;
    std::unique_ptr<SeededRandom> m_random;
    // The last gravity turned into a space's frame, and the rotation and pull it was worked from.
    bool m_spaceGravityKnown = false;
    Quaternion m_spaceGravityRotation;
    float m_spaceGravityPull = 0.0f;
    Vector3 m_spaceGravity;
};

}  // namespace engine
