// The android megaweapon: each reactor sits behind shielding that opens only while its hack node
// is hacked. Once every reactor is down it says so, and the mission's last step blows it up.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class DamageableHierarchy;
class HackableObject;

class AndroidMegaweapon : public engine::Component {
public:
    struct ShieldingHackNodeHookup {
        engine::Handle<HackableObject> m_hackNode;
        engine::Handle<engine::Animator> m_shieldingAnimator;
        engine::Handle<engine::GameObject> m_exposedHierarchy;
        engine::Handle<DamageableHierarchy> m_damageablehierarchy;
        void VisitFields(engine::FieldVisitor& v);

        engine::SubscriptionId m_onHacked = 0, m_onUnhacked = 0;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The mean normalised health of the reactors; 0 without any.
    float GetHealth() const;
    void TriggerMegaweaponDestruction();
    bool AreAllReactorsDestroyed() const { return m_allReactorsDestroyed; }

    engine::Event<> OnAllReactorsDestroyed;

    std::vector<ShieldingHackNodeHookup> m_shieldSetup;
    std::vector<engine::Handle<engine::GameObject>> m_preDestroyEnable;
    std::vector<engine::Handle<engine::GameObject>> m_destroyDisable;
    std::vector<engine::Handle<engine::GameObject>> m_destroyEnable;

private:
    static void SetOpen(ShieldingHackNodeHookup& hookup, bool open);
    void OnReactorDestroyed();

    bool m_allReactorsDestroyed = false;
};
