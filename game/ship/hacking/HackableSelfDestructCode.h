// A self-destruct code: once its object is hacked, every enemy ship is destroyed one after another,
// half a second apart, with effects that stay on 3 s after the last; it works only once.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HackableObject;
namespace engine {
class ParticleSystem;
}

class HackableSelfDestructCode : public engine::Component {
public:
    static constexpr float c_destroyInterval = 0.5f;
    static constexpr float c_effectTailTime = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // One step of the destroy-all routine.
    void Tick(float dt);
    void HackObject();
    void SetFX(bool on);
    bool IsRoutineRunning() const { return m_running; }
    bool AreEffectsOn() const { return m_effectsOn; }

    engine::Handle<HackableObject> m_hackableObject;
    std::vector<engine::Handle<engine::ParticleSystem>> m_effectEnable;
    // Components offering IMissionEventAction, performed in order.
    std::vector<engine::Handle<engine::Component>> m_actionsToFire;
    bool m_used = false;

    // Uniform pick of [0, count); replaceable for repeatable tests.
    std::function<int(int)> m_randomIndex;

private:
    int PickIndex(int count) const;
    std::vector<engine::Handle<engine::Component>> m_toDestroy;
    size_t m_next = 0;
    float m_wait = 0.0f;
    bool m_running = false;
    bool m_effectsOn = false;
};
