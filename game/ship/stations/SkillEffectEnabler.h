// What a station shows while one of its skills runs: a hierarchy shown or hidden, or particle
// systems whose emission is switched.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class SkillEffectEnabler : public engine::Component {
public:
    virtual void SetSkillEnabled(bool enabled) = 0;
};

class SkillEffectEnablerHierarchy : public SkillEffectEnabler {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void SetSkillEnabled(bool enabled) override;

    engine::Handle<engine::GameObject> m_hierarchy;
};

class SkillEffectEnablerParticleSystem : public SkillEffectEnabler {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void SetSkillEnabled(bool enabled) override;

    std::vector<engine::Handle<engine::ParticleSystem>> m_particles;
};
