// The bookkeeping of a destroyed fighter: the crew member whose shot killed it says so and counts
// it; the campaign and the "FightersDestroyed" statistic count every kill, whoever made it.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DamageableFighterShipHull;
struct DamageInformation;

class HandleFighterDeath : public engine::Component {
public:
    enum class FighterType : int32_t { Reravid = 0, Android = 1 };
    static constexpr const char* c_fightersDestroyedStat = "FightersDestroyed";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The hull's destroy event; a forced destroy carries no record and credits no one.
    void HandleDestroy(const DamageInformation* record);

    engine::Handle<DamageableFighterShipHull> m_fighterHull;
    FighterType m_fighterType = FighterType::Reravid;

private:
    engine::SubscriptionId m_subscription = 0;
};
