/*
 * Defines the crew's lines as constant templates and gives a list of them all. The constants are
 * built through one local helper, so a line that gives only its keys gets priority 1 and a 5 s
 * wait, and the few with other values spell them out. They are set up during static
 * initialisation, whose order between source files is not fixed, so static objects elsewhere must
 * not read them while being built. The list is kept by hand: a new constant has to be added to it
 * as well.
 */
#include "game/crew/speech/StaticSpeechSets.h"

namespace {
// Most lines: first served, wait at most 5 s.
SpeechRequestTemplate Line(std::vector<std::string> keys, int priority = 1, float expiry = 5.0f) {
    // The keys are taken by value and moved on, so they are not copied again here. Priority comes
    // before expiry, so a line that changes only its wait must still write the 1. No line here
    // passes a negative expiry, so each of them can run out while waiting.
    return SpeechRequestTemplate(std::move(keys), priority, expiry);
}
}  // namespace

// Three variants, each with one chance in three. Draws do not depend on each other, so the same
// one may come twice in a row.
const SpeechRequestTemplate StaticSpeechSets::FighterDestroyed =
    Line({"speech_fighter_destroyed_1", "speech_fighter_destroyed_2", "speech_fighter_destroyed_3"});
// Replaces variants 1 and 3 and shares variant 2 with the set above. A template holds nothing
// about its speaker, so the choice between the two sets has to be made outside it.
const SpeechRequestTemplate StaticSpeechSets::FighterDestroyedAndroid =
    Line({"speech_fighter_destroyed_1android", "speech_fighter_destroyed_2", "speech_fighter_destroyed_3android"});
// Waits 10 s, long enough to outlast a 5 s line ahead of it: if both voices are taken as it is
// asked for, one comes free with about 5 s to spare.
const SpeechRequestTemplate StaticSpeechSets::FighterSpotted =
    Line({"speech_fighter_spotted_1", "speech_fighter_spotted_2", "speech_fighter_spotted_3"}, 1, 10.0f);
// Only the first variant differs from the set above; priority and wait must be kept the same by
// hand.
const SpeechRequestTemplate StaticSpeechSets::FighterSpottedAndroid =
    Line({"speech_fighter_spotted_1android", "speech_fighter_spotted_2", "speech_fighter_spotted_3"}, 1, 10.0f);
// 2500 is the highest value in this file, so any other line waiting at the same time is served
// first. It still waits only 5 s, so it is easily dropped when the crew has much to say.
const SpeechRequestTemplate StaticSpeechSets::OnReactorTakeDamage = Line({"speech_reactor_damage"}, 2500, 5.0f);
// The reactor's state lines keep priority 1 and so go ahead of the damage line above.
const SpeechRequestTemplate StaticSpeechSets::ReactorSubcritical = Line({"speech_reactor_subcritical_1"});
const SpeechRequestTemplate StaticSpeechSets::ReactorVerySubcritical = Line({"speech_reactor_very_subcritical_1"});
const SpeechRequestTemplate StaticSpeechSets::ReactorCritical = Line({"speech_reactor_critical_1"});
// With a single key the draw has one possible result, so requests for this line always carry the
// same key.
const SpeechRequestTemplate StaticSpeechSets::EnginesDamaged = Line({"speech_engines_damaged"});
// Two variants, so each is drawn half of the time.
const SpeechRequestTemplate StaticSpeechSets::AsteroidWarning =
    Line({"speech_asteroid_warning_1", "speech_asteroid_warning_2"});
const SpeechRequestTemplate StaticSpeechSets::TractorBeamAligned = Line({"speech_tractor_beam_aligned"});
const SpeechRequestTemplate StaticSpeechSets::HyperspaceAligned = Line({"speech_hyperspace_aligned"});
const SpeechRequestTemplate StaticSpeechSets::HyperspaceAlignedStrapIn = Line({"speech_hyperspace_aligned_strap_in"});
// 1000 puts this behind the lines of priority 1 but ahead of 2500. The 10 s wait makes up for
// that, as it lets a full 5 s display pass first.
const SpeechRequestTemplate StaticSpeechSets::AbandonShip = Line({"speech_abandon_ship"}, 1000, 10.0f);
// Has the same priority and wait as the order it takes back, so neither is preferred over the
// other.
const SpeechRequestTemplate StaticSpeechSets::CancelAbandonShip = Line({"speech_cancel_abandon_ship"}, 1000, 10.0f);
const SpeechRequestTemplate StaticSpeechSets::FinishedInMedbay = Line({"speech_medbay_complete"}, 1000, 10.0f);
// A template of its own and not a second variant of the line above: variants are drawn at random,
// so texts that say different things must not share a template.
const SpeechRequestTemplate StaticSpeechSets::FinishedInMedbayWillReturn =
    Line({"speech_medbay_complete_return"}, 1000, 10.0f);
const SpeechRequestTemplate StaticSpeechSets::FireSpotted = Line({"speech_crewman_fire_spotted"});
const SpeechRequestTemplate StaticSpeechSets::CrewmanIncapacitatedSelf = Line({"speech_crewman_incapacitated_self"});
// Yelps of pain go stale fast.
const std::array<SpeechRequestTemplate, 4> StaticSpeechSets::CrewmanPain{
    Line({"speech_crew_yelp_01"}, 1, 2.0f), Line({"speech_crew_yelp_02"}, 1, 2.0f),
    Line({"speech_crew_yelp_03"}, 1, 2.0f), Line({"speech_crew_jettisoned_no_suit"}, 1, 2.0f)};
// Variants of one template should be interchangeable, as the caller cannot choose which of the
// three is said.
const SpeechRequestTemplate StaticSpeechSets::EnemyBoarding =
    Line({"speech_boarders_boarding_1", "speech_boarders_boarding_2", "speech_boarders_boarding_3"});
const SpeechRequestTemplate StaticSpeechSets::BoarderAttackingSystem = Line({"speech_boarders_attacking_system"});
const SpeechRequestTemplate StaticSpeechSets::EngagingBoarder = Line({"speech_boarders_engaging"});
// Shares no key with the set above, unlike the other android sets, which reuse at least one.
const SpeechRequestTemplate StaticSpeechSets::EngagingBoarderAndroid = Line({"speech_boarders_engaging_android"});
const SpeechRequestTemplate StaticSpeechSets::KilledBoarder =
    Line({"speech_boarders_killed_1", "speech_boarders_killed_2", "speech_boarders_killed_3"});
// Shares variant 1 with the set above and has its own second and third.
const SpeechRequestTemplate StaticSpeechSets::KilledBoarderAndroid =
    Line({"speech_boarders_killed_1", "speech_boarders_killed_2android", "speech_boarders_killed_3android"});
const SpeechRequestTemplate StaticSpeechSets::TractorBeamStart = Line({"speech_tractor_beam_start"});
const SpeechRequestTemplate StaticSpeechSets::TractorBeamComplete = Line({"speech_tractor_beam_complete"});
// Tagging has three variants, while the cleared line below has one and so always reads the same.
const SpeechRequestTemplate StaticSpeechSets::NavigationBeaconTagged =
    Line({"speech_navigation_tagged_1", "speech_navigation_tagged_2", "speech_navigation_tagged_3"});
const SpeechRequestTemplate StaticSpeechSets::NavigationBeaconCleared = Line({"speech_navigation_cleared"});
// Each of the four shield sides has three lines: down, recharged and low. Another side would need
// all three here and in the list below.
const SpeechRequestTemplate StaticSpeechSets::UpperShieldsDown = Line({"speech_upper_shields_down"});
const SpeechRequestTemplate StaticSpeechSets::UpperShieldsRecharged = Line({"speech_upper_shields_recharged"});
const SpeechRequestTemplate StaticSpeechSets::UpperShieldHealthLow = Line({"speech_upper_shields_low"});
const SpeechRequestTemplate StaticSpeechSets::LowerShieldsDown = Line({"speech_lower_shields_down"});
const SpeechRequestTemplate StaticSpeechSets::LowerShieldsRecharged = Line({"speech_lower_shields_recharged"});
const SpeechRequestTemplate StaticSpeechSets::LowerShieldHealthLow = Line({"speech_lower_shields_low"});
const SpeechRequestTemplate StaticSpeechSets::ForwardShieldsDown = Line({"speech_forward_shields_down"});
const SpeechRequestTemplate StaticSpeechSets::ForwardShieldsRecharged = Line({"speech_forward_shields_recharged"});
const SpeechRequestTemplate StaticSpeechSets::ForwardShieldHealthLow = Line({"speech_forward_shields_low"});
const SpeechRequestTemplate StaticSpeechSets::RearShieldsDown = Line({"speech_rear_shields_down"});
const SpeechRequestTemplate StaticSpeechSets::RearShieldsRecharged = Line({"speech_rear_shields_recharged"});
const SpeechRequestTemplate StaticSpeechSets::RearShieldHealthLow = Line({"speech_rear_shields_low"});
// These speak for several sides at once. There is a low line for multiple shields but none for all
// of them.
const SpeechRequestTemplate StaticSpeechSets::ShieldAllDown = Line({"speech_all_shields_down"});
const SpeechRequestTemplate StaticSpeechSets::ShieldAllRecharged = Line({"speech_all_shields_recharged"});
const SpeechRequestTemplate StaticSpeechSets::ShieldMultipleRecharged = Line({"speech_multiple_shields_recharged"});
const SpeechRequestTemplate StaticSpeechSets::ShieldMultipleDown = Line({"speech_multiple_shields_down"});
const SpeechRequestTemplate StaticSpeechSets::ShieldMultipleLow = Line({"speech_multiple_shields_low"});
// The key itself is particular to the system, so another system without power needs its own
// template.
const SpeechRequestTemplate StaticSpeechSets::WeaponsNoPower = Line({"speech_low_power_weapons"});
const SpeechRequestTemplate StaticSpeechSets::ShieldsNoPower = Line({"speech_low_power_shields"});
const SpeechRequestTemplate StaticSpeechSets::StealthModeStart = Line({"speech_stealth_mode_engaged"});
const SpeechRequestTemplate StaticSpeechSets::StealthModeAlmostOver = Line({"speech_stealth_mode_almost_over"});
// Kept apart from the plain purge line below, so that the warning about crew is said only when it
// is asked for and never by a random draw.
const SpeechRequestTemplate StaticSpeechSets::PurgeAtmosphereCrewInArea =
    Line({"speech_atmospheric_purge_crew_in_area"});
const SpeechRequestTemplate StaticSpeechSets::PurgeAtmosphere = Line({"speech_atmospheric_purge"});
const SpeechRequestTemplate StaticSpeechSets::SystemUnreliable = Line({"speech_unreliable_system"});
const SpeechRequestTemplate StaticSpeechSets::SkillReady = Line({"speech_skill_recharged"});
// The constant and its key use different words, so a search for one does not find the other.
const SpeechRequestTemplate StaticSpeechSets::AllocatePower = Line({"speech_divert_power"});
const SpeechRequestTemplate StaticSpeechSets::EscapePodStart = Line({"speech_escape_pod_start"});
const SpeechRequestTemplate StaticSpeechSets::EscapePodCancel = Line({"speech_escape_pod_cancel"});
// Armour has a destroyed line for each of the four sides and, unlike the shields, no low or
// recharged ones.
const SpeechRequestTemplate StaticSpeechSets::ArmourDestroyedForward = Line({"speech_armour_destroyed_forward"});
const SpeechRequestTemplate StaticSpeechSets::ArmourDestroyedUpper = Line({"speech_armour_destroyed_upper"});
const SpeechRequestTemplate StaticSpeechSets::ArmourDestroyedLower = Line({"speech_armour_destroyed_lower"});
const SpeechRequestTemplate StaticSpeechSets::ArmourDestroyedRear = Line({"speech_armour_destroyed_rear"});
// Uses the same key as the last yelp of pain, so a change to that text shows in both. The waits
// differ: 5 s here, 2 s for the yelp.
const SpeechRequestTemplate StaticSpeechSets::CrewJettisonedNoSuit = Line({"speech_crew_jettisoned_no_suit"});
const SpeechRequestTemplate StaticSpeechSets::CrewJettisonedWithSuit = Line({"speech_crew_jettisoned_with_suit"});
const SpeechRequestTemplate StaticSpeechSets::AbilityFighterSupport = Line({"speech_ability_fighter_support"});
const SpeechRequestTemplate StaticSpeechSets::AbilityCruiserSupport = Line({"speech_ability_cruiser_support"});
const SpeechRequestTemplate StaticSpeechSets::FireAllExtinguished = Line({"speech_fire_all_extinguished"});
// Three variants, as a line heard often would otherwise repeat itself word for word.
const SpeechRequestTemplate StaticSpeechSets::InspirationalSpeech =
    Line({"speech_inspirational_1", "speech_inspirational_2", "speech_inspirational_3"});
// The three route lines are separate templates because each states a fact about the route chosen.
const SpeechRequestTemplate StaticSpeechSets::FastestRoute = Line({"speech_fastest_route"});
const SpeechRequestTemplate StaticSpeechSets::SafestRoute = Line({"speech_safest_route"});
const SpeechRequestTemplate StaticSpeechSets::OnlyRoute = Line({"speech_only_route"});
const SpeechRequestTemplate StaticSpeechSets::ReachedDestination = Line({"speech_at_destination"});
// One system and two systems have separate keys, so the caller must pick the template that fits
// the number it passes.
const SpeechRequestTemplate StaticSpeechSets::PowerPrioritySingle = Line({"speech_prioritise_system"});
const SpeechRequestTemplate StaticSpeechSets::PowerPriorityDouble = Line({"speech_prioritise_systems"});
const SpeechRequestTemplate StaticSpeechSets::PowerBalanced = Line({"speech_balanced_power"});
const SpeechRequestTemplate StaticSpeechSets::PowerBalancedNoGravity = Line({"speech_balanced_power_gravity"});
// The variant for gravity below is again a template of its own, not a second key here, so the draw
// cannot say it at the wrong time.
const SpeechRequestTemplate StaticSpeechSets::PowerNoneOnSystem = Line({"speech_divert_all_from_system"});
const SpeechRequestTemplate StaticSpeechSets::PowerNoneOnSystemGravity =
    Line({"speech_divert_all_from_system_gravity"});
// Has the default priority of 1, so it is served before the lines at 1000, such as the order to
// abandon ship.
const SpeechRequestTemplate StaticSpeechSets::SelfDestructInitiated = Line({"speech_ability_self_destruct_initiated"});

// Builds a new list on each call. The pointers are never null and lead to the constants
// themselves, which live as long as the program, so the caller owns only the vector.
std::vector<const SpeechRequestTemplate*> StaticSpeechSets::All() {
    std::vector<const SpeechRequestTemplate*> all;
    // The entries follow the order of the definitions above, which makes a forgotten one easier to
    // spot. The order says nothing about priority.
    all.push_back(&FighterDestroyed);
    all.push_back(&FighterDestroyedAndroid);
    all.push_back(&FighterSpotted);
    all.push_back(&FighterSpottedAndroid);
    all.push_back(&OnReactorTakeDamage);
    all.push_back(&ReactorSubcritical);
    all.push_back(&ReactorVerySubcritical);
    all.push_back(&ReactorCritical);
    all.push_back(&EnginesDamaged);
    all.push_back(&AsteroidWarning);
    all.push_back(&TractorBeamAligned);
    all.push_back(&HyperspaceAligned);
    all.push_back(&HyperspaceAlignedStrapIn);
    all.push_back(&AbandonShip);
    all.push_back(&CancelAbandonShip);
    all.push_back(&FinishedInMedbay);
    all.push_back(&FinishedInMedbayWillReturn);
    all.push_back(&FireSpotted);
    all.push_back(&CrewmanIncapacitatedSelf);
    // Must loop by reference: with a copy, each stored address would be that of a loop variable
    // that is gone after the pass. The array adds one entry for each of its four yelps.
    for (const SpeechRequestTemplate& pain : CrewmanPain) all.push_back(&pain);
    all.push_back(&EnemyBoarding);
    all.push_back(&BoarderAttackingSystem);
    all.push_back(&EngagingBoarder);
    all.push_back(&EngagingBoarderAndroid);
    all.push_back(&KilledBoarder);
    all.push_back(&KilledBoarderAndroid);
    all.push_back(&TractorBeamStart);
    all.push_back(&TractorBeamComplete);
    all.push_back(&NavigationBeaconTagged);
    all.push_back(&NavigationBeaconCleared);
    all.push_back(&UpperShieldsDown);
    all.push_back(&UpperShieldsRecharged);
    all.push_back(&UpperShieldHealthLow);
    all.push_back(&LowerShieldsDown);
    all.push_back(&LowerShieldsRecharged);
    all.push_back(&LowerShieldHealthLow);
    all.push_back(&ForwardShieldsDown);
    all.push_back(&ForwardShieldsRecharged);
    all.push_back(&ForwardShieldHealthLow);
    all.push_back(&RearShieldsDown);
    all.push_back(&RearShieldsRecharged);
    all.push_back(&RearShieldHealthLow);
    all.push_back(&ShieldAllDown);
    all.push_back(&ShieldAllRecharged);
    all.push_back(&ShieldMultipleRecharged);
    all.push_back(&ShieldMultipleDown);
    all.push_back(&ShieldMultipleLow);
    all.push_back(&WeaponsNoPower);
    all.push_back(&ShieldsNoPower);
    all.push_back(&StealthModeStart);
    all.push_back(&StealthModeAlmostOver);
    all.push_back(&PurgeAtmosphereCrewInArea);
    all.push_back(&PurgeAtmosphere);
    all.push_back(&SystemUnreliable);
    all.push_back(&SkillReady);
    all.push_back(&AllocatePower);
    all.push_back(&EscapePodStart);
    all.push_back(&EscapePodCancel);
    all.push_back(&ArmourDestroyedForward);
    all.push_back(&ArmourDestroyedUpper);
    all.push_back(&ArmourDestroyedLower);
    all.push_back(&ArmourDestroyedRear);
    // Its key is already in the list through the yelps, and the android sets repeat some keys too,
    // so keys gathered from this list are not unique.
    all.push_back(&CrewJettisonedNoSuit);
    all.push_back(&CrewJettisonedWithSuit);
    all.push_back(&AbilityFighterSupport);
    all.push_back(&AbilityCruiserSupport);
    all.push_back(&FireAllExtinguished);
    all.push_back(&InspirationalSpeech);
    all.push_back(&FastestRoute);
    all.push_back(&SafestRoute);
    all.push_back(&OnlyRoute);
    all.push_back(&ReachedDestination);
    all.push_back(&PowerPrioritySingle);
    all.push_back(&PowerPriorityDouble);
    all.push_back(&PowerBalanced);
    all.push_back(&PowerBalancedNoGravity);
    all.push_back(&PowerNoneOnSystem);
    all.push_back(&PowerNoneOnSystemGravity);
    all.push_back(&SelfDestructInitiated);
    // 19 entries before the loop, 4 from it and 59 after make 82 templates.
    return all;
}
