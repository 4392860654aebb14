// Sends every enemy away once the capital ships it watches are all gone: the mothership (when one
// is set) and every listed frigate.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnemyMothership;
class ReravidFrigate;

class FleeFightersWhenDestroyed : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    engine::Handle<EnemyMothership> m_mothership;
    std::vector<engine::Handle<ReravidFrigate>> m_frigates;

private:
    void OnCapitalShipDestroyed();
};
