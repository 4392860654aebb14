// A supply pod of gear: the first time the beam brings it aboard it opens and sets its items down
// on the deck around it, each on the grid square under its node, as the ship's own loose gear.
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

class TractorBeamPodCarryableItems : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    bool IsDone() const { return m_isDone; }

    std::vector<engine::Template*> m_carryableItemsToSpawn;
    // One per item.
    std::vector<engine::Handle<engine::Transform>> m_alignmentNode;
    engine::Handle<TractorBeamGrabbableObject> m_grabbableObject;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_openHatchAnimator;
    std::string m_releaseAudioEvent;
    // The object its sounds are posted on; the pod itself when none.
    engine::Handle<engine::GameObject> m_voice;
    bool m_isDone = false;

private:
    void OnRelease(bool isInShip);
    bool m_subscribed = false;
};
