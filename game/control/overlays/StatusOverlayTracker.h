// Gives a character its status overlay: made from the template when the tracker starts, lifted
// above the follow anchor along the up anchor, set up for the character once; shown and hidden
// with the tracker and destroyed with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
namespace engine {
class Template;
class Transform;
}  // namespace engine

class StatusOverlayTracker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::GameObject* GetInstance() const { return m_instance.Get(); }

    engine::Template* m_overlayTemplate = nullptr;
    engine::Handle<engine::Transform> m_transformToFollow;
    engine::Handle<engine::Transform> m_upTransform;
    float m_upAmount = 1.0f;
    engine::Handle<CharacterAvatar> m_characterAvatar;

private:
    engine::Handle<engine::GameObject> m_instance;
};
