/*
 * Counts game time each frame and, once the delay is reached, calls the static Expire, which can
 * place a pooled effect at the object's pose before destroying the object. Expire takes everything
 * it needs as arguments and reads no members, so DestroyAfterDelayRange can end the same way.
 * Start must run before the Update that expires, because it fills in the instance id handed to the
 * pool.
 */
#include "game/frame/activation/DestroyAfterDelay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(DestroyAfterDelay);

void DestroyAfterDelay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_delay", m_delay);
    engine::Field(v, "m_spawnEffect", m_spawnEffect);
    engine::Field(v, "m_effect", m_effect);
    engine::Field(v, "m_scaleModifier", m_scaleModifier);
}

void DestroyAfterDelay::Start() { m_effectInstanceId = m_effect.GetInstanceID(); }

void DestroyAfterDelay::Update() {
    m_t += static_cast<float>(engine::Time::DeltaTime());
    // With >= a delay of 0 is already due in the first Update, whatever the frame time.
    if (m_t >= m_delay) Expire(*this, m_spawnEffect, m_effect, m_effectInstanceId, m_scaleModifier);
}

void DestroyAfterDelay::Expire(engine::Component& self, bool spawnEffect, const PoolTemplate& effect,
                               int32_t effectInstanceId, float scaleModifier) {
    engine::GameObject& object = self.GetGameObject();
    if (spawnEffect) {
        PoolManager* pools = PoolManager::Instance();
        engine::GameObject* instance = pools ? pools->GetFromPool(effect, effectInstanceId) : nullptr;
        if (!pools) DebugLogWrapper::LogError("[POOLING] No pool manager for the effect of " + object.GetName(), &self);
        // No effect, whether for want of a manager or of an instance, never keeps the object from
        // being destroyed below.
        if (instance) {
            const engine::Transform& from = object.GetTransform();
            engine::Transform& to = instance->GetTransform();
            to.SetPositionAndRotation(from.GetPosition(), from.GetRotation());
            to.SetLocalScale({scaleModifier, scaleModifier, scaleModifier});
        }
    }
    engine::Runtime::Current().Destroy(&object);
}
