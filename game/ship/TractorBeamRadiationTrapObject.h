// A booby-trapped crate that, once it has counted down aboard, opens and shows the radiation
// source inside the ship. Grabbing it back out pauses the count-down, as with the fire trap.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class TractorBeamGrabbableObject;

class TractorBeamRadiationTrapObject : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool HasStarted() const { return m_hasStarted; }
    bool HasOpened() const { return m_hasOpened; }
    float GetCounter() const { return m_counter; }

    engine::Handle<FlashManager> m_flashManager;
    float m_minTime = 30.0f;
    float m_maxTime = 60.0f;
    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamObject;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::GameObject> m_radiationHierarchy;
    // The object its sounds are posted on; the trap itself when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    std::string m_startBeepingEvent;
    std::string m_stopBeepingEvent;
    std::string m_openEvent;
    bool m_hasStarted = false;
    bool m_hasOpened = false;
    float m_counter = 0.0f;
    bool m_isBeeping = false;

private:
    void OnGrab();
    void OnRelease(bool isInShip) {
        if (isInShip) m_hasStarted = true;
    }
    void Post(const std::string& event) const;

    FlashManager::FlashPtr m_flash;
    bool m_subscribed = false;
};
