// A booby-trapped crate: once released inside the ship it counts down (beeping and flashing for
// the last ten seconds), then opens and keeps starting fires around itself. Grabbing it back out
// pauses the count-down, which resumes from where it stood.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine
class TractorBeamGrabbableObject;

class TractorBeamFireTrapObject : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool HasStarted() const { return m_hasStarted; }
    bool HasOpened() const { return m_hasOpened; }
    bool IsBeeping() const { return m_isBeeping; }
    float GetCounter() const { return m_counter; }

    engine::Handle<FlashManager> m_flashManager;
    float m_minTime = 30.0f;
    float m_maxTime = 60.0f;
    // Burst out of the open crate: all of them with each new fire, one at a time between.
    std::vector<engine::Handle<engine::ParticleSystem>> m_sparkSystems;
    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamObject;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_animator;
    // A mission event (a line said) performed as it opens; may be absent.
    engine::Handle<engine::Component> m_speechAction;
    // The object its sounds are posted on; the trap itself when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    std::string m_startBeepingEvent;
    std::string m_stopBeepingEvent;
    std::string m_openEvent;
    std::string m_sparkEvent;
    bool m_hasStarted = false;
    bool m_hasOpened = false;
    float m_counter = 0.0f;
    bool m_isBeeping = false;
    float m_sparksCounter = 0.0f;
    float m_fireBigCounter = 0.0f;

private:
    void OnGrab();
    void OnRelease(bool isInShip);
    void Open();
    void UpdateOpen(float dt);
    void Post(const std::string& event) const;
    void Unsubscribe();

    FlashManager::FlashPtr m_flash;
    bool m_subscribed = false;
};
