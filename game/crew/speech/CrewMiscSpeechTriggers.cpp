/*
 * Picks a crew member to say a line when something happens aboard, and hands the request to
 * SpeechPrioritiser. Named events come in through DoExternalTrigger or RaiseShipTrigger, which let
 * ChooseLine settle the line and speaker before Say queues it. Conditions of the ship are instead
 * polled by Update, which speaks when one starts to hold and rearms when it ends. Awake fills both
 * tables, and Update also ages the clocks that keep a named event quiet, so events stay silent
 * unless the component is being updated. Both paths find speakers through SplitCrew, whose result
 * lists are members overwritten by the next choice.
 */
#include "game/crew/speech/CrewMiscSpeechTriggers.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/text/Utf16.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/speech/SpeechCrewServices.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(CrewMiscSpeechTriggers);

using T = SpeechExternalTrigger;
using S = ShipStations::StationType;
using Ctr = CrewMiscSpeechTriggers::SpeechExternalTriggerCtr;

// Keeps the address of the speech template, not a copy, so the template must outlive this object.
// A temporary would leave the pointer dangling.
CrewMiscSpeechTriggers::SpeechExternalTriggerCtr::SpeechExternalTriggerCtr(
    SpeechExternalTrigger trigger, std::vector<std::string> skills, std::vector<ShipStations::StationType> stations,
    const SpeechRequestTemplate& speech, bool useTriggerer, bool insertName, bool allowAnyStation)
    : m_forTrigger(trigger),
      m_speechToFire(&speech),
      m_allowedSkillTypes(std::move(skills)),
      m_allowedStations(std::move(stations)),
      m_useTriggerer(useTriggerer),
      m_insertTriggererName(insertName),
      m_allowAnyStation(allowAnyStation) {}

// As with the event lines, just the address of the template is kept, so it must outlive the
// trigger.
CrewMiscSpeechTriggers::SpeechTrigger::SpeechTrigger(SpeechFunc function, std::vector<std::string> skills,
                                                     std::vector<ShipStations::StationType> stations,
                                                     const SpeechRequestTemplate& speech, bool allowAnyStation)
    : m_shouldFireSpeech(std::move(function)),
      m_allowedSkillTypes(std::move(skills)),
      m_allowAnyStation(allowAnyStation),
      m_speechToFire(&speech),
      m_allowedStations(std::move(stations)) {}

CrewMiscSpeechTriggers::SpeechFuncReturn CrewMiscSpeechTriggers::SpeechTrigger::ShouldFireSpeech(ShipSystems* ship) {
    // A trigger without a function gets the default answer, which does not fire.
    return m_shouldFireSpeech ? m_shouldFireSpeech(ship) : SpeechFuncReturn{};
}

CrewMiscSpeechTriggers::SpeechTriggerTimeVerify::SpeechTriggerTimeVerify(
    SpeechFunc function, std::vector<std::string> skills, std::vector<ShipStations::StationType> stations,
    const SpeechRequestTemplate& speech, bool allowAnyStation, float verifyLength)
    : SpeechTrigger(std::move(function), std::move(skills), std::move(stations), speech, allowAnyStation),
      m_verifyLength(verifyLength) {}

// Adds up frame time while the condition holds and replaces the base answer with whether that sum
// has passed the limit. With a limit of 3 and frames of 0.5 s, the sixth frame in a row reaches
// 3.0 and does not fire; the seventh, at 3.5, does.
CrewMiscSpeechTriggers::SpeechFuncReturn CrewMiscSpeechTriggers::SpeechTriggerTimeVerify::ShouldFireSpeech(
    ShipSystems* ship) {
    SpeechFuncReturn answer = SpeechTrigger::ShouldFireSpeech(ship);
    if (answer.m_shouldFire)
        m_timer += static_cast<float>(engine::Time::DeltaTime());
    else
        m_timer = 0.0f;
    // The comparison is strict, so a condition that just broke gives 0 > m_verifyLength, which is
    // false even for a limit of 0. Position data in the answer passes through untouched.
    answer.m_shouldFire = m_timer > m_verifyLength;
    return answer;
}

void CrewMiscSpeechTriggers::Awake() {
    QuickFindSingleton(this);
    // Room for a full ship's crew; a bigger one grows the lists once.
    m_eligibleCrew.reserve(32);
    m_otherCrew.reserve(32);
    m_spawnedCrew.reserve(32);
    m_insertText.reserve(1);
    const std::vector<std::string> engineerCaptain{"CrewRole_Engineer", "CrewRole_Captain"};
    const std::vector<std::string> none;
    const std::vector<S> anywhere;
    const std::vector<S> captain{S::Captain};
    const std::vector<S> security{S::Security};
    // An empty role or station list means no restriction. The last argument allows a fallback to
    // crew who match neither list, and the triggerer, if there is one, is avoided as speaker.
    auto line = [&](T t, const std::vector<std::string>& roles, const std::vector<S>& stations,
                    const SpeechRequestTemplate& speech,
                    bool any) { AddExternalTrigger(Ctr(t, roles, stations, speech, false, false, any)); };
    // For lines said by the one who caused the event. The lists stay empty because ChooseLine
    // takes the triggerer directly, without checking role, station or health.
    auto byTriggerer = [&](T t, const SpeechRequestTemplate& speech) {
        AddExternalTrigger(Ctr(t, none, anywhere, speech, true, false, false));
    };
    using SS = StaticSpeechSets;
    line(T::OnReactorTakeDamage, engineerCaptain, anywhere, SS::OnReactorTakeDamage, true);
    line(T::ReactorSubcritical, engineerCaptain, anywhere, SS::ReactorSubcritical, true);
    line(T::ReactorVerySubcritical, engineerCaptain, anywhere, SS::ReactorVerySubcritical, true);
    line(T::ReactorCritical, engineerCaptain, anywhere, SS::ReactorCritical, true);
    line(T::EnginesDamaged, {"CrewRole_Engineer", "CrewRole_Combat", "CrewRole_Comms"}, anywhere, SS::EnginesDamaged,
         true);
    // Without the fallback this stays unsaid when nobody healthy is at one of the two stations.
    line(T::AsteroidWarning, none, {S::Captain, S::Comms}, SS::AsteroidWarning, false);
    line(T::HyperspaceAligned, none, captain, SS::HyperspaceAligned, false);
    line(T::HyperspaceAlignedStrapIn, none, captain, SS::HyperspaceAlignedStrapIn, false);
    line(T::TractorBeamAligned, none, captain, SS::TractorBeamAligned, false);
    line(T::NavigationBeaconTagged, none, captain, SS::NavigationBeaconTagged, false);
    line(T::NavigationBeaconCleared, none, captain, SS::NavigationBeaconCleared, false);
    // With the fallback, any other healthy crew member may say it when nobody is at the security
    // station.
    line(T::EnemyBoarding, none, security, SS::EnemyBoarding, true);
    line(T::EnemyBoarderAttackingSystem, none, security, SS::BoarderAttackingSystem, true);
    byTriggerer(T::EnemyBoarderEngaging, SS::EngagingBoarder);
    byTriggerer(T::EnemyBoarderEngagingAndroid, SS::EngagingBoarderAndroid);
    byTriggerer(T::EnemyBoarderKilled, SS::KilledBoarder);
    byTriggerer(T::EnemyBoarderKilledAndroid, SS::KilledBoarderAndroid);
    byTriggerer(T::FireSpotted, SS::FireSpotted);
    line(T::PurgeAtmosphereCrewInArea, none, security, SS::PurgeAtmosphereCrewInArea, false);
    line(T::PurgeAtmosphere, none, security, SS::PurgeAtmosphere, false);
    line(T::SystemUnreliable, none, {S::Engineering}, SS::SystemUnreliable, true);
    line(T::ArmourDestroyedForward, none, security, SS::ArmourDestroyedForward, true);
    line(T::ArmourDestroyedRear, none, security, SS::ArmourDestroyedRear, true);
    line(T::ArmourDestroyedUpper, none, security, SS::ArmourDestroyedUpper, true);
    line(T::ArmourDestroyedLower, none, security, SS::ArmourDestroyedLower, true);
    const std::vector<S> captainEngineering{S::Captain, S::Engineering};
    // Shield lines have no fallback, so somebody healthy must be at the captain's or the
    // engineering station.
    auto shield = [&](T t, const SpeechRequestTemplate& speech) { line(t, none, captainEngineering, speech, false); };
    shield(T::ShieldForward33, SS::ForwardShieldHealthLow);
    shield(T::ShieldForward0, SS::ForwardShieldsDown);
    shield(T::ShieldForwardRecharged, SS::ForwardShieldsRecharged);
    shield(T::ShieldRear33, SS::RearShieldHealthLow);
    shield(T::ShieldRear0, SS::RearShieldsDown);
    shield(T::ShieldRearRecharged, SS::RearShieldsRecharged);
    shield(T::ShieldUpper33, SS::UpperShieldHealthLow);
    shield(T::ShieldUpper0, SS::UpperShieldsDown);
    shield(T::ShieldUpperRecharged, SS::UpperShieldsRecharged);
    shield(T::ShieldLower33, SS::LowerShieldHealthLow);
    shield(T::ShieldLower0, SS::LowerShieldsDown);
    shield(T::ShieldLowerRecharged, SS::LowerShieldsRecharged);
    shield(T::ShieldAllDown, SS::ShieldAllDown);
    shield(T::ShieldAllRecharged, SS::ShieldAllRecharged);
    shield(T::ShieldMultipleDown, SS::ShieldMultipleDown);
    shield(T::ShieldMultipleRecharged, SS::ShieldMultipleRecharged);
    shield(T::ShieldMultipleLow, SS::ShieldMultipleLow);

    // The shield power condition is polled rather than raised. The 3.0f is how long it must hold,
    // so a brief dip while power is being moved around says nothing.
    m_allSpeechTriggers.push_back(std::make_unique<SpeechTriggerTimeVerify>(
        &CrewMiscSpeechTriggers::CheckShieldPowerLow,
        std::vector<std::string>{"CrewRole_Engineer", "CrewRole_Captain", "CrewRole_SecurityOfficer"}, anywhere,
        SS::ShieldsNoPower, true, 3.0f));
}

// The same object goes into both containers: the flat list lets Update age each line, the map
// finds the lines of one event. Sharing it means a clock reset through the map is seen through the
// list. Several lines added for one event become alternatives for ChooseLine.
void CrewMiscSpeechTriggers::AddExternalTrigger(SpeechExternalTriggerCtr ctr) {
    auto shared = std::make_shared<SpeechExternalTriggerCtr>(std::move(ctr));
    m_speechExternalCounters.push_back(shared);
    m_fastLookUp[shared->m_forTrigger].push_back(shared);
}

void CrewMiscSpeechTriggers::DoExternalTrigger(SpeechExternalTrigger trigger, CharacterAvatar* fromCrewmanOptional,
                                               ProcessedStringPtr insertText) {
    const ChosenLine chosen = ChooseLine(trigger, fromCrewmanOptional);
    if (chosen.line) Say(chosen, std::move(insertText));
}

// Entry point for callers that have no crew member to name. Lines that need a triggerer are
// therefore never chosen here. The line is chosen first, so the text is converted only when
// something will be said.
void CrewMiscSpeechTriggers::RaiseShipTrigger(SpeechExternalTrigger trigger, std::string_view insertText) {
    const ChosenLine chosen = ChooseLine(trigger, nullptr);
    if (!chosen.line) return;
    Say(chosen, insertText.empty() ? nullptr : ProcessedString::Make(engine::Utf16::FromUtf8(insertText)));
}

CrewMiscSpeechTriggers::ChosenLine CrewMiscSpeechTriggers::ChooseLine(SpeechExternalTrigger trigger,
                                                                      CharacterAvatar* fromCrewmanOptional) {
    auto found = m_fastLookUp.find(trigger);
    if (found == m_fastLookUp.end() || found->second.empty()) return {};
    const auto& lines = found->second;
    // A line that must be spoken by the triggerer is usable only if one was passed in.
    auto usable = [&](const SpeechExternalTriggerCtr& c) { return !c.m_useTriggerer || fromCrewmanOptional; };
    // At least one usable line is a precondition of the loops below, which would otherwise never
    // end. Leaving here also keeps the event's quiet time from starting.
    if (std::none_of(lines.begin(), lines.end(), [&](const auto& c) { return usable(*c); })) return {};

    // Step cyclically through the usable lines, n of them.
    int n = engine::SharedRandom::Range(0, static_cast<int32_t>(lines.size()));
    size_t index = 0;
    while (!usable(*lines[index])) index = (index + 1) % lines.size();
    for (int passed = 0; passed < n;) {
        index = (index + 1) % lines.size();
        if (usable(*lines[index])) ++passed;
    }
    SpeechExternalTriggerCtr& chosen = *lines[index];

    // The clocks start at zero, so an event is also quiet for the first 15 s after its line was
    // registered. Exactly 15 s is still quiet. Leaving before the reset means repeated events do
    // not prolong the silence.
    if (chosen.m_timeSinceTriggered <= c_quietSeconds) return {};
    // Reset the alternatives too; otherwise another line of the same event could be drawn and
    // spoken right after this one.
    for (const auto& c : lines) c->m_timeSinceTriggered = 0.0f;

    // The triggerer either has to speak or is passed on as the one to avoid, depending on the
    // line.
    CharacterAvatar* speaker = chosen.m_useTriggerer
                                   ? fromCrewmanOptional
                                   : GetCrewmanFor(chosen.m_allowedSkillTypes, chosen.m_allowedStations,
                                                   fromCrewmanOptional, chosen.m_allowAnyStation);
    // Say uses the prioritiser without a check of its own, so a missing one has to end the choice
    // here.
    if (!speaker || !SpeechPrioritiser::Instance()) return {};
    return {&chosen, speaker};
}

// Needs a chosen line and an existing prioritiser, both of which ChooseLine has established. The
// request gets exactly one insert text, with the empty string in place of null.
void CrewMiscSpeechTriggers::Say(const ChosenLine& chosen, ProcessedStringPtr insertText) {
    m_insertText.assign(1, insertText ? std::move(insertText) : ProcessedString::Empty());
    SpeechPrioritiser::Instance()->RequestNewSpeech(*chosen.line->m_speechToFire, chosen.speaker, m_insertText);
    // Drops this object's reference to the text at once but keeps the one-element storage for the
    // next request.
    m_insertText[0].reset();
}

// Role and station must both fit, and an empty list fits everybody. With no crew services or no
// avatar the answer is false, even for two empty lists.
bool CrewMiscSpeechTriggers::CheckEligibility(const std::vector<std::string>& allowedSkills,
                                              const std::vector<ShipStations::StationType>& stationTypes,
                                              CharacterAvatar* avatar) const {
    SpeechCrewServices* crew = SpeechCrewServices::Find();
    if (!crew || !avatar) return false;
    if (!allowedSkills.empty()) {
        auto has = [&](const std::string& role) {
            // A member without a primary or secondary role reports an empty string, which must not
            // count as a match.
            return !role.empty() && std::find(allowedSkills.begin(), allowedSkills.end(), role) != allowedSkills.end();
        };
        if (!has(crew->GetPrimaryRoleType(avatar)) && !has(crew->GetSecondaryRoleType(avatar))) return false;
    }
    if (stationTypes.empty()) return true;
    // When stations are asked for, a member who is at none of them, or at no station at all, is
    // not eligible.
    auto station = crew->GetCurrentStationType(avatar);
    return station && std::find(stationTypes.begin(), stationTypes.end(), *station) != stationTypes.end();
}

void CrewMiscSpeechTriggers::SplitCrew(const std::vector<std::string>& allowedSkills,
                                       const std::vector<ShipStations::StationType>& stationTypes,
                                       CharacterAvatar* avoidCrewman, bool allowAnyStation,
                                       std::vector<CharacterAvatar*>& eligible,
                                       std::vector<CharacterAvatar*>& others) const {
    // Cleared before the early return, so that missing crew services leave empty lists and not the
    // crew of an earlier choice.
    eligible.clear();
    others.clear();
    SpeechCrewServices* crew = SpeechCrewServices::Find();
    if (!crew) return;
    crew->FillSpawnedCrew(m_spawnedCrew);
    for (CharacterAvatar* member : m_spawnedCrew) {
        if (!member || member == avoidCrewman) continue;
        // Health rules a member out of both lists, so the fallback cannot hand a line to an
        // incapacitated speaker.
        if (crew->GetHealth(member) != SpeechCrewServices::SpeakerHealth::Normal) continue;
        // The others list is filled only when the fallback is allowed. Callers can therefore use
        // it without looking at the flag again.
        if (CheckEligibility(allowedSkills, stationTypes, member))
            eligible.push_back(member);
        else if (allowAnyStation)
            others.push_back(member);
    }
}

CharacterAvatar* CrewMiscSpeechTriggers::GetCrewmanFor(const std::vector<std::string>& allowedSkills,
                                                       const std::vector<ShipStations::StationType>& stationTypes,
                                                       CharacterAvatar* avoidCrewman, bool allowAnyStation) const {
    // Overwrites the member lists, so nothing may hold on to their contents across another choice.
    SplitCrew(allowedSkills, stationTypes, avoidCrewman, allowAnyStation, m_eligibleCrew, m_otherCrew);
    // The fallback crew counts only when nobody is eligible; one eligible member is enough to shut
    // it out.
    const auto& from = m_eligibleCrew.empty() ? m_otherCrew : m_eligibleCrew;
    if (from.empty()) return nullptr;
    // Range must exclude its upper bound here, since the result is used directly as an index.
    return from[engine::SharedRandom::Range(0, static_cast<int32_t>(from.size()))];
}

// Without a position this is the random choice above. With one, distance decides across both
// lists, so a fallback member 1 unit away is preferred to an eligible one 10 units away.
CharacterAvatar* CrewMiscSpeechTriggers::GetCrewmanFor(const SpeechTrigger& trigger, const SpeechFuncReturn& answer,
                                                       CharacterAvatar* avoidCrewman) const {
    if (!answer.m_usePosition)
        return GetCrewmanFor(trigger.m_allowedSkillTypes, trigger.m_allowedStations, avoidCrewman,
                             trigger.m_allowAnyStation);
    SplitCrew(trigger.m_allowedSkillTypes, trigger.m_allowedStations, avoidCrewman, trigger.m_allowAnyStation,
              m_eligibleCrew, m_otherCrew);
    CharacterAvatar* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto* list : {&m_eligibleCrew, &m_otherCrew})
        for (CharacterAvatar* member : *list) {
            float d = (member->GetTransform().GetPosition() - answer.m_position).Magnitude();
            // Strictly less, with the eligible list searched first: at equal distance the eligible
            // member keeps the line.
            if (d < bestDistance) {
                bestDistance = d;
                best = member;
            }
        }
    return best;
}

CrewMiscSpeechTriggers::SpeechFuncReturn CrewMiscSpeechTriggers::CheckShieldPowerLow(ShipSystems* ship) {
    SpeechFuncReturn answer;
    ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    // Indexes 0 and 2 are read below, so at least three systems are needed. A missing ship or
    // reactor, or a shorter list, counts as nothing to report.
    if (!reactor || reactor->GetAllSystems().size() < 3) return answer;
    const ReactorDrivenSystem* shields = reactor->GetAllSystems()[0].Get();
    const ReactorDrivenSystem* engines = reactor->GetAllSystems()[2].Get();
    // A missing first system does not fire, whereas a missing third one is treated as not locked.
    // The position flag stays false, so the speaker is chosen by role.
    answer.m_shouldFire =
        shields && shields->GetCurrentFunctionalPowerUnits() == 0 && !(engines && engines->IsLocked());
    return answer;
}

ShipSystems* CrewMiscSpeechTriggers::PlayerShip() const {
    // A source that is set wins even if it returns null; the mission is not asked as well.
    if (m_shipSource) return m_shipSource();
    MissionInputState* mission = MissionInputState::Find();
    engine::GameObject* object = mission ? mission->GetPlayerShipSystemsObject() : nullptr;
    return object ? object->GetComponent<ShipSystems>() : nullptr;
}

void CrewMiscSpeechTriggers::Update() {
    ShipSystems* ship = PlayerShip();
    for (const auto& trigger : m_allSpeechTriggers) {
        SpeechFuncReturn answer = trigger->ShouldFireSpeech(ship);
        // Only a change matters. A condition that goes on holding was already spoken for, and one
        // that stays false has nothing to rearm.
        if (answer.m_shouldFire == trigger->m_isCurrentlyActive) continue;
        if (!answer.m_shouldFire) {
            trigger->m_isCurrentlyActive = false;
            continue;
        }
        // The trigger becomes active only after a request was made. While nobody can speak it
        // stays inactive, so the line is still said later if the condition lasts.
        CharacterAvatar* speaker = GetCrewmanFor(*trigger, answer, nullptr);
        SpeechPrioritiser* queue = SpeechPrioritiser::Instance();
        if (!speaker || !queue) continue;  // try again next frame
        queue->RequestNewSpeech(*trigger->m_speechToFire, speaker);
        trigger->m_isCurrentlyActive = true;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Aged after the polling, once per frame, whether or not the event ever occurs. This is the
    // only place where the quiet time runs down.
    for (const auto& line : m_speechExternalCounters) line->m_timeSinceTriggered += dt;
}
