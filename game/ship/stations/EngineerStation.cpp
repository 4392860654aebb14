/*
 * Reads how many power units the reactor's first four systems hold on each update and passes them,
 * with the systems' names, to m_commentary, which decides when a line is due. A due line comes
 * back through the m_say callback into Say, which turns it into a station speech line for whoever
 * is seated. DoEngineeringStationSpeech reaches Say directly, without the wait. Boost level and
 * self-destruct are worked out on request and keep no state in the station.
 */
#include "game/ship/stations/EngineerStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/stations/EngineerStationSelfDestruct.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

VX_REGISTER_COMPONENT(EngineerStation);

namespace {
StationSpeechLine LineFor(EngineerPowerLine line) {
    switch (line) {
        case EngineerPowerLine::PowerBalancedNoGravity:
            return StationSpeechLine::PowerBalancedNoGravity;
        case EngineerPowerLine::PowerPrioritySingle:
            return StationSpeechLine::PowerPrioritySingle;
        case EngineerPowerLine::PowerPriorityDouble:
            return StationSpeechLine::PowerPriorityDouble;
        case EngineerPowerLine::PowerNoneOnSystem:
            return StationSpeechLine::PowerNoneOnSystem;
        // A value added to EngineerPowerLine without its own case here is spoken as PowerBalanced.
        default:
            return StationSpeechLine::PowerBalanced;
    }
}
}  // namespace

EngineerStation::EngineerStation() {
    m_stationType = ShipStations::StationType::Engineering;
    // The callback holds a raw this, so it is good only while the station stays at the same
    // address.
    m_commentary.m_say = [this](const EngineerPowerSpeech& speech) { Say(speech); };
}

void EngineerStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_reactor", m_reactor);
    engine::Field(v, "m_boost2", m_boost2);
    engine::Field(v, "m_boost3", m_boost3);
}

void EngineerStation::Update() { DoUpdate(static_cast<float>(engine::Time::DeltaTime())); }

void EngineerStation::ReadAllocation(EngineerStationCommentary::Units& units,
                                     EngineerStationCommentary::Names& names) const {
    // Slots with no system behind them must read as 0 units and an empty name, not as the values
    // of the frame before, because DoUpdate reuses m_systemNames. With three systems units[3]
    // stays 0, which the commentary takes as no gravity.
    units.fill(0);
    for (std::string& name : names) name.clear();
    const ShipReactor* reactor = m_reactor.Get();
    if (!reactor) return;
    const auto& systems = reactor->GetAllSystems();
    for (size_t i = 0; i < units.size() && i < systems.size(); ++i) {
        if (const ReactorDrivenSystem* system = systems[i].Get()) {
            units[i] = system->GetCurrentAllocatedUnits();
            names[i] = system->GetSystemName();
        }
    }
}

void EngineerStation::DoUpdate(float dt) {
    // Comes before the occupancy check, so the hack timer is updated for an empty seat too.
    UpdateHackTimer(dt);
    // With nobody seated the commentary's timer and last seen allocation stay frozen until someone
    // sits down.
    if (!GetOccupiedBy()) return;
    EngineerStationCommentary::Units units{};
    ReadAllocation(units, m_systemNames);
    m_commentary.Update(dt, true, units, m_systemNames);
}

void EngineerStation::DoEngineeringStationSpeech() {
    EngineerStationCommentary::Units units{};
    EngineerStationCommentary::Names names;
    ReadAllocation(units, names);
    // Leaves m_commentary's state alone, so the timed line for the same allocation can still
    // follow.
    Say(EngineerStationCommentary::GetEngineeringStationSpeech(units, names));
}

void EngineerStation::Say(const EngineerPowerSpeech& speech) {
    InteractiveItemUser* engineer = GetOccupiedBy();
    // DoEngineeringStationSpeech does not look at the seat, so the check has to be here.
    if (!engineer) return;
    std::vector<ProcessedStringPtr> names;
    for (const std::string& name : speech.m_systemNames)
        names.push_back(ProcessedString::Make(engine::Utf16::FromUtf8(name)));
    GetCrewServices().Say(engineer, LineFor(speech.m_line), names);
}

int EngineerStation::GetCurrentBoostLevel() {
    InteractiveItemUser* engineer = GetOccupiedBy();
    StationCrewServices& crew = GetCrewServices();
    // An empty seat or an unset asset counts as lacking the ability, and HasAbility is then not
    // called.
    const bool hasBoost2 = engineer && m_boost2 && crew.HasAbility(engineer, m_boost2);
    const bool hasBoost3 = engineer && m_boost3 && crew.HasAbility(engineer, m_boost3);
    return EngineerStationCommentary::GetCurrentBoostLevel(hasBoost2, hasBoost3);
}

void EngineerStation::InitiateSelfDestructSequence() {
    // A local is enough, since the sequence runs to its end inside the last call of this method.
    // Without a reactor the line and the event still go out.
    EngineerStationSelfDestruct selfDestruct;
    if (const ShipReactor* reactor = m_reactor.Get()) selfDestruct.m_reactorHealth = reactor->GetHealthStatus();
    selfDestruct.m_saySelfDestructInitiated = [this] {
        if (InteractiveItemUser* engineer = GetOccupiedBy())
            GetCrewServices().Say(engineer, StationSpeechLine::SelfDestructInitiated, {});
    };
    selfDestruct.OnSelfDestructActivated.Subscribe([this] { OnSelfDestructActivated.Invoke(); });
    selfDestruct.InitiateSelfDestructSequence();
}
