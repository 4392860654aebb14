// A pod that looks like a rescue but carries boarders: once aboard it waits a random while (the
// wait pauses while the pod is taken back out), then opens once and lets them out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
class Template;
class Transform;
}  // namespace engine
class TractorBeamGrabbableObject;

class TractorBeamEscapePodSurprise : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Component* GetPassengerInstance() const { return m_passengerInstance.Get(); }
    bool HasReleased() const { return m_hasReleased; }
    float GetDelay() const { return m_delay; }

    std::vector<engine::Template*> m_boarderTemplates;
    // One per template.
    std::vector<engine::Handle<engine::Transform>> m_alignmentNode;
    engine::Handle<TractorBeamGrabbableObject> m_grabbableObject;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_openHatchAnimator;
    float m_minDelay = 0.1f;
    float m_maxDelay = 30.0f;
    std::string m_releaseAudioEvent;
    // The object its sounds are posted on; the pod itself when none.
    engine::Handle<engine::GameObject> m_voice;
    engine::Handle<engine::Component> m_missionEventOnSpawn;
    engine::Handle<engine::Component> m_passengerInstance;
    float m_delay = 0.0f;
    bool m_isOnShip = false;
    bool m_hasReleased = false;

private:
    void OnGrab() { m_isOnShip = false; }
    void OnRelease(bool isInShip);
    void Open();
    bool m_subscribed = false;
};
