// The fixed table of crew speech lines: one template per kind of line, with its priority, how long
// a request may wait and the language keys of its variants. Built once, never changed.
#pragma once

#include <array>
#include <vector>

#include "game/crew/speech/SpeechRequestTemplate.h"

// Declares one shared, read-only speech request template for each kind of crew line, plus All,
// which gathers pointers to them for checks. Nothing is stored per object: the members are static,
// so code names a template directly, as in StaticSpeechSets::FireSpotted, and reads the one copy.
// The values come from the out-of-class definitions that these declarations need, so a new kind of
// line takes a declaration here, one definition with its values and a place in All.
struct StaticSpeechSets {
    // Globals in different source files have no fixed order of dynamic initialisation between
    // them, so a global elsewhere must not count on these templates being ready while it is itself
    // being built.
    static const SpeechRequestTemplate FighterDestroyed;
    // A template of its own, with nothing in this struct to link it to the one above: changing the
    // values of one leaves the other as it was, and the choice between them falls to the code that
    // asks.
    static const SpeechRequestTemplate FighterDestroyedAndroid;
    static const SpeechRequestTemplate FighterSpotted;
    static const SpeechRequestTemplate FighterSpottedAndroid;
    static const SpeechRequestTemplate OnReactorTakeDamage;
    static const SpeechRequestTemplate ReactorSubcritical;
    static const SpeechRequestTemplate ReactorVerySubcritical;
    static const SpeechRequestTemplate ReactorCritical;
    static const SpeechRequestTemplate EnginesDamaged;
    static const SpeechRequestTemplate AsteroidWarning;
    static const SpeechRequestTemplate TractorBeamAligned;
    static const SpeechRequestTemplate HyperspaceAligned;
    static const SpeechRequestTemplate HyperspaceAlignedStrapIn;
    static const SpeechRequestTemplate AbandonShip;
    static const SpeechRequestTemplate CancelAbandonShip;
    static const SpeechRequestTemplate FinishedInMedbay;
    static const SpeechRequestTemplate FinishedInMedbayWillReturn;
    static const SpeechRequestTemplate FireSpotted;
    static const SpeechRequestTemplate CrewmanIncapacitatedSelf;
    // Four templates under one name, indexed 0 to 3. The count is part of the array's type: a
    // fifth initialiser does not compile, but with fewer than four the rest are value-initialised,
    // so size and definition have to change together.
    static const std::array<SpeechRequestTemplate, 4> CrewmanPain;
    static const SpeechRequestTemplate EnemyBoarding;
    static const SpeechRequestTemplate BoarderAttackingSystem;
    static const SpeechRequestTemplate EngagingBoarder;
    static const SpeechRequestTemplate EngagingBoarderAndroid;
    static const SpeechRequestTemplate KilledBoarder;
    static const SpeechRequestTemplate KilledBoarderAndroid;
    static const SpeechRequestTemplate TractorBeamStart;
    static const SpeechRequestTemplate TractorBeamComplete;
    static const SpeechRequestTemplate NavigationBeaconTagged;
    static const SpeechRequestTemplate NavigationBeaconCleared;
    // The upper, lower, forward and rear sides each have their own Down, Recharged and HealthLow
    // template, so a value meant for all sides has to be changed four times.
    static const SpeechRequestTemplate UpperShieldsDown;
    static const SpeechRequestTemplate UpperShieldsRecharged;
    static const SpeechRequestTemplate UpperShieldHealthLow;
    static const SpeechRequestTemplate LowerShieldsDown;
    static const SpeechRequestTemplate LowerShieldsRecharged;
    static const SpeechRequestTemplate LowerShieldHealthLow;
    static const SpeechRequestTemplate ForwardShieldsDown;
    static const SpeechRequestTemplate ForwardShieldsRecharged;
    static const SpeechRequestTemplate ForwardShieldHealthLow;
    static const SpeechRequestTemplate RearShieldsDown;
    static const SpeechRequestTemplate RearShieldsRecharged;
    static const SpeechRequestTemplate RearShieldHealthLow;
    static const SpeechRequestTemplate ShieldAllDown;
    static const SpeechRequestTemplate ShieldAllRecharged;
    static const SpeechRequestTemplate ShieldMultipleRecharged;
    static const SpeechRequestTemplate ShieldMultipleDown;
    static const SpeechRequestTemplate ShieldMultipleLow;
    static const SpeechRequestTemplate WeaponsNoPower;
    static const SpeechRequestTemplate ShieldsNoPower;
    static const SpeechRequestTemplate StealthModeStart;
    static const SpeechRequestTemplate StealthModeAlmostOver;
    static const SpeechRequestTemplate PurgeAtmosphereCrewInArea;
    static const SpeechRequestTemplate PurgeAtmosphere;
    static const SpeechRequestTemplate SystemUnreliable;
    static const SpeechRequestTemplate SkillReady;
    static const SpeechRequestTemplate AllocatePower;
    static const SpeechRequestTemplate EscapePodStart;
    static const SpeechRequestTemplate EscapePodCancel;
    static const SpeechRequestTemplate ArmourDestroyedForward;
    static const SpeechRequestTemplate ArmourDestroyedUpper;
    static const SpeechRequestTemplate ArmourDestroyedLower;
    static const SpeechRequestTemplate ArmourDestroyedRear;
    static const SpeechRequestTemplate CrewJettisonedNoSuit;
    static const SpeechRequestTemplate CrewJettisonedWithSuit;
    static const SpeechRequestTemplate AbilityFighterSupport;
    static const SpeechRequestTemplate AbilityCruiserSupport;
    static const SpeechRequestTemplate FireAllExtinguished;
    static const SpeechRequestTemplate InspirationalSpeech;
    static const SpeechRequestTemplate FastestRoute;
    static const SpeechRequestTemplate SafestRoute;
    static const SpeechRequestTemplate OnlyRoute;
    static const SpeechRequestTemplate ReachedDestination;
    static const SpeechRequestTemplate PowerPrioritySingle;
    static const SpeechRequestTemplate PowerPriorityDouble;
    static const SpeechRequestTemplate PowerBalanced;
    static const SpeechRequestTemplate PowerBalancedNoGravity;
    static const SpeechRequestTemplate PowerNoneOnSystem;
    static const SpeechRequestTemplate PowerNoneOnSystemGravity;
    // A template declared after this one belongs at the end of All as well, to keep that list in
    // declaration order.
    static const SpeechRequestTemplate SelfDestructInitiated;

    // Every template in declaration order (the pain lines in their place), for content checks.
    static std::vector<const SpeechRequestTemplate*> All();
};
