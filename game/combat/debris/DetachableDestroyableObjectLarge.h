// A large piece that splits off a destroyed structure: it takes the part under itself, flashes
// brighter and brighter for a while, then explodes off in its push direction, spinning, and after
// a few seconds comes to rest in place (kinematic). Switched off while splitting, it is pushed off
// at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/FlashManager.h"

namespace engine {
class GameObject;
class RigidBody;
class Transform;
}  // namespace engine

class DetachableDestroyableObjectLarge : public engine::Component {
public:
    static constexpr float c_restAfterSplit = 4.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    // Only the first call acts. `speed` is the flash's charge rate per second; index 0 is the
    // main piece.
    void DoDetach(engine::Transform& part, const engine::Vector3& centreLocal, const engine::Transform* fromPoint,
                  const engine::Vector3& inheritVelocity, float detachVelocityMultiplier, float speed, int index);
    bool HasDetached() const { return m_hasDetached; }
    bool IsSplitting() const { return m_isSplitting; }

    engine::Handle<engine::RigidBody> m_rigidBody;
    float m_detachVelocity = 1.0f;
    float m_detachAngularVelocity = 3.0f;
    engine::Handle<FlashManager> m_flashManager;
    float m_preWait = 2.5f;
    engine::Handle<engine::GameObject> m_enableAfterSplit;

private:
    enum class Step { Waiting, Charging, Resting, Done };
    void Split();

    bool m_hasDetached = false;
    float m_speed = 1.0f;
    bool m_isSplitting = false;
    FlashManager::FlashPtr m_activeFlash;
    engine::Vector3 m_delta;
    float m_multiplier = 1.0f;
    int m_index = 0;
    Step m_step = Step::Done;
    float m_timer = 0.0f;
    float m_charge = 0.0f;
};
