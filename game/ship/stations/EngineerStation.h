// The engineer's station. The reactor's own skills are worked from its panel; the station itself
// tells which boost level the seated engineer may use, starts the reactor's self-destruct, and has
// the engineer comment on how the reactor's power is shared out once an allocation settles.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/ship/stations/EngineerStationCommentary.h"
#include "game/ship/stations/Station.h"

class ComparableAsset;
class ShipReactor;

class EngineerStation : public Station {
public:
    EngineerStation();

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void DoUpdate(float dt);

    // 4 for an engineer with the third boost ability, 3 with the second, else 2.
    int GetCurrentBoostLevel();
    // Called by the panel's hold-down button: the reactor goes critical, the engineer says so.
    void InitiateSelfDestructSequence();
    // The engineer's line on the current allocation of the reactor's first four systems.
    void DoEngineeringStationSpeech();

    engine::Handle<ShipReactor> m_reactor;
    ComparableAsset* m_boost2 = nullptr;
    ComparableAsset* m_boost3 = nullptr;
    EngineerStationCommentary m_commentary;
    engine::Event<> OnSelfDestructActivated;

private:
    void ReadAllocation(EngineerStationCommentary::Units& units, EngineerStationCommentary::Names& names) const;
    void Say(const EngineerPowerSpeech& speech);

    // The systems' names of this frame, kept so that reading them allocates nothing.
    EngineerStationCommentary::Names m_systemNames;
};
