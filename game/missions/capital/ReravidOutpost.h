// The enemy outpost: a stationary structure whose reactor sits behind a shield fed by its shield
// generators. The generators' fall (or a hack of its shield system) exposes the reactor; the
// reactor's fall force-destroys what stands, sends the enemies home and blows the outpost apart in
// a chain of explosions that ends with its wreck flying off in pieces.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AreaData;
class DamageableFighterShipHull;
class DamageableHierarchy;
class FlashManager;
class HackableObject;
class MissionObjectLocator;
class ShipShieldDamageable;
class ShipShieldRechargeManualSet;
struct DamageInformation;

class ReravidOutpost : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    AreaData* GetArea() const;
    float GetNormalisedReactorHealth() const;
    int GetNumberShieldGeneratorsTotal() const { return static_cast<int>(m_shieldGenerators.size()); }
    int GetNumberShieldGeneratorsAlive() const;
    bool GetShieldsHacked() const { return m_shieldsHacked; }
    bool IsDestroying() const { return m_destroying; }

    engine::Event<> OnReactorExposed;
    engine::Event<> OnReactorProtected;
    engine::Event<> OnDestroyed;

    engine::Handle<MissionObjectLocator> m_locator;
    std::vector<engine::Handle<DamageableHierarchy>> m_shieldGenerators;
    engine::Handle<DamageableFighterShipHull> m_engineCore;
    engine::Handle<ShipShieldRechargeManualSet> m_shieldRecharge;
    engine::Handle<ShipShieldDamageable> m_shields;
    engine::Handle<engine::GameObject> m_enableWhenAllGeneratorsDestroyed;
    std::vector<engine::Handle<engine::GameObject>> m_explosionSpawnerHierarchies;
    engine::Handle<engine::GameObject> m_destroyedHierarchy;
    float m_largeExplosionDelay = 2.0f;
    float m_gibbingDelay = 0.5f;
    float m_minVelocity = 5.0f;
    float m_maxVelocity = 15.0f;
    float m_minAngularVelocity = 0.2f;
    float m_maxAngularVelocity = 1.0f;
    engine::Handle<FlashManager> m_flashManager;
    engine::Handle<engine::Transform> m_hugeExplosionLocation;
    std::vector<engine::Handle<engine::Transform>> m_hugeExplosionLocationsAdditional;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<HackableObject> m_hackableObjectOptional;

    bool m_shieldsHacked = false;

private:
    void OnGeneratorDestroyed();
    void OnHacked();
    void OnUnhacked();
    void OnReactorDestroyed(const DamageInformation*);
    void ExposeReactor();
    engine::Routine Destruction();
    void Unsubscribe();

    bool m_destroying = false;
};
