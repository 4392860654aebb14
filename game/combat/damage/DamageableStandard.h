// The standard damage receiver: raises DoDamage for every hit and, for splash records, passes the
// share it does not absorb on to its neighbours. It feeds a character's, a ship system's or the
// reactor's health when one is set (or sits on the same object), so the crew and the ship never
// see combat's types.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/core/DamageReceiver.h"

class CharacterHealthState;
class ShipSystemHealth;
class ShipSystemHealthReactor;

class DamageableStandard : public DamageReceiver {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation& info, float amount) override;
    bool AcceptsDamage() const override { return m_acceptsDamage; }
    float GetDamageAbsorbance() const override { return m_damageAbsorbFactor; }
    void SetDamageAbsorb(float absorb) { m_damageAbsorbFactor = absorb; }

    DamageEvent* GetDamageEvent() override { return &DoDamage; }

    DamageEvent DoDamage;

    // The share of a splash record that `self` does not absorb goes on to the receivers around
    // the hit (all damage layers, itself spared).
    static void SplashOnward(const DamageReceiver& self, const engine::Vector3& at, const DamageInformation& info);

    float m_damageAbsorbFactor = 1.0f;
    bool m_acceptsDamage = true;
    engine::Handle<CharacterHealthState> m_characterHealth;
    engine::Handle<ShipSystemHealth> m_systemHealth;
    engine::Handle<ShipSystemHealthReactor> m_reactorHealth;

private:
    bool IsOwnShot(const DamageInformation& info) const;
    void ForwardToHealth(const DamageInformation& info, float amount, engine::Vector3 position, engine::Vector3 normal,
                         bool isDirect);
    engine::SubscriptionId m_healthSubscription = 0;
};
