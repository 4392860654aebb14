#include "game/frame/core/DamageReceiver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

DamageReceiver* DamageReceiver::On(const engine::Collider& collider) {
    return collider.GetGameObject().GetComponent<DamageReceiver>();
}

DamageLayers& DamageLayers::Get() {
    if (engine::RuntimeServices* services = engine::RuntimeServices::Current()) return services->Get<DamageLayers>();
    static DamageLayers none;
    none = DamageLayers{};
    return none;
}

int32_t DamageLayers::ForTeam(DamageTeam team) const {
    switch (team) {
        case DamageTeam::EnemySource:
            return m_damageLayersEnemySource;
        case DamageTeam::PlayerSource:
            return m_damageLayersPlayerSource;
        default:
            return m_damageLayersAll;
    }
}

namespace DamageSphere {

void DoSphereDamageSecondary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                             const DamageReceiver* ignore, int32_t layerMask) {
    const float s = info.m_splashSize;
    const float reduction = engine::Mathf::Clamp01(DamageLayers::Get().m_damageSizeReductionRatio);
    const float radius = s * ratio + (s - s * ratio) * reduction;
    std::vector<DamageReceiver*> done;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, layerMask)) {
        DamageReceiver* receiver = collider ? DamageReceiver::On(*collider) : nullptr;
        if (!receiver || receiver == ignore || !receiver->AcceptsDamage()) continue;
        if (std::find(done.begin(), done.end(), receiver) != done.end()) continue;
        const float d = std::sqrt(collider->GetBounds().SqrDistance(centre));
        if (!info.m_looseDistance && !(d < s)) continue;
        done.push_back(receiver);
        const float t = s > 0.0f ? engine::Mathf::Clamp01(std::pow(d / s, 10.0f)) : 1.0f;
        receiver->DoPassThroughDamage(info, engine::Mathf::Lerp(info.m_maxDamage, info.m_minDamage, t) * ratio);
    }
}

}  // namespace DamageSphere
