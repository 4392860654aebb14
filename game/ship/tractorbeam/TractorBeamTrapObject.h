// What the booby-trapped crates share: once released inside the ship one counts down (beeping and
// flashing for the last ten seconds), then opens, says its line and does its harm. Grabbing it back
// out pauses the count-down, which resumes from where it stood without beeping anew.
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

class TractorBeamTrapObject : public engine::Component {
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
    bool m_hasStarted = false;
    bool m_hasOpened = false;
    float m_counter = 0.0f;
    bool m_isBeeping = false;

protected:
    // The crate has just opened; then, each frame while it stands open aboard.
    virtual void OnOpened() {}
    virtual void UpdateOpen(float dt) {}
    void Post(const std::string& event) const;

private:
    void OnGrab();
    void OnRelease(bool isInShip);
    void Open();
    void Unsubscribe();

    FlashManager::FlashPtr m_flash;
    bool m_subscribed = false;
};
