// The named ship events the crew speaks about, and where the ship raises them. The crew's speech
// triggers (CrewMiscSpeechTriggers) answer them with a line from a crew member they choose; the
// ship never names the crew.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneSlot.h"
#include "game/interface/localisation/ProcessedString.h"

// The values run from 0 to 44 without a gap, and each is also the position of its name in the
// EnumNames table below. A new event therefore goes at the end, with its name at the end of the
// table; one put in the middle shifts the numbers of those after it.
enum class SpeechExternalTrigger : int32_t {
    OnReactorTakeDamage = 0,
    ReactorSubcritical = 1,
    ReactorVerySubcritical = 2,
    ReactorCritical = 3,
    EnginesDamaged = 4,
    AsteroidWarning = 5,
    TractorBeamAligned = 6,
    HyperspaceAligned = 7,
    HyperspaceAlignedStrapIn = 8,
    NavigationBeaconTagged = 9,
    NavigationBeaconCleared = 10,
    EnemyBoarding = 11,
    EnemyBoarderAttackingSystem = 12,
    EnemyBoarderEngaging = 13,
    EnemyBoarderKilled = 14,
    FireSpotted = 15,
    PurgeAtmosphereCrewInArea = 16,
    PurgeAtmosphere = 17,
    SystemUnreliable = 18,
    // This and the next two hold the places 19 to 21. Taking them out of the enum and the table
    // would move "ArmourDestroyedForward" to position 19 while its value is still 22.
    AllocatePower__UNUSED = 19,
    CrewJettisonedNoSuit__UNUSED = 20,
    CrewJettisonedWithSuit__UNUSED = 21,
    // The four sides come in the order forward, rear, upper, lower, and the shield events below
    // keep the same order.
    ArmourDestroyedForward = 22,
    ArmourDestroyedRear = 23,
    ArmourDestroyedUpper = 24,
    ArmourDestroyedLower = 25,
    // Shield events stand in threes for each side: 33, 0, recharged. The value is 26 + 3 * side +
    // stage, so the upper shield (side 2) at 0 (stage 1) is 26 + 6 + 1 = 33. Keep the block in
    // this order if code is to work values out that way.
    ShieldForward33 = 26,
    ShieldForward0 = 27,
    ShieldForwardRecharged = 28,
    ShieldRear33 = 29,
    ShieldRear0 = 30,
    ShieldRearRecharged = 31,
    ShieldUpper33 = 32,
    ShieldUpper0 = 33,
    ShieldUpperRecharged = 34,
    ShieldLower33 = 35,
    ShieldLower0 = 36,
    ShieldLowerRecharged = 37,
    // The pattern by side ends at 37; from here to 42 the events concern several shields or all of
    // them.
    ShieldMultipleDown = 38,
    ShieldMultipleLow = 39,
    ShieldMultipleRecharged = 40,
    ShieldAllDown = 41,
    ShieldAllRecharged = 42,
    // The android variants of 13 and 14 stand at the end, apart from their counterparts, which
    // leaves the numbers in between untouched.
    EnemyBoarderEngagingAndroid = 43,
    EnemyBoarderKilledAndroid = 44,
};

// The specialisation has to be visible before the first use of the names for this enum, so it
// stands beside the enum and comes with every include of it.
template <>
struct engine::EnumNames<SpeechExternalTrigger> {
    // The size is the last value plus one, 44 + 1. The compiler rejects a name too many, but one
    // too few only leaves a null pointer at the end. A forgotten comma has the same effect: two
    // neighbouring names join into one string and all later ones move up a place. Change the size,
    // the enum and the list together.
    static constexpr std::array<const char*, 45> names{"OnReactorTakeDamage",
                                                       "ReactorSubcritical",
                                                       "ReactorVerySubcritical",
                                                       "ReactorCritical",
                                                       "EnginesDamaged",
                                                       "AsteroidWarning",
                                                       "TractorBeamAligned",
                                                       "HyperspaceAligned",
                                                       "HyperspaceAlignedStrapIn",
                                                       "NavigationBeaconTagged",
                                                       "NavigationBeaconCleared",
                                                       "EnemyBoarding",
                                                       "EnemyBoarderAttackingSystem",
                                                       "EnemyBoarderEngaging",
                                                       "EnemyBoarderKilled",
                                                       "FireSpotted",
                                                       "PurgeAtmosphereCrewInArea",
                                                       "PurgeAtmosphere",
                                                       "SystemUnreliable",
                                                       "AllocatePower__UNUSED",
                                                       "CrewJettisonedNoSuit__UNUSED",
                                                       "CrewJettisonedWithSuit__UNUSED",
                                                       "ArmourDestroyedForward",
                                                       "ArmourDestroyedRear",
                                                       "ArmourDestroyedUpper",
                                                       "ArmourDestroyedLower",
                                                       "ShieldForward33",
                                                       "ShieldForward0",
                                                       "ShieldForwardRecharged",
                                                       "ShieldRear33",
                                                       "ShieldRear0",
                                                       "ShieldRearRecharged",
                                                       "ShieldUpper33",
                                                       "ShieldUpper0",
                                                       "ShieldUpperRecharged",
                                                       "ShieldLower33",
                                                       "ShieldLower0",
                                                       "ShieldLowerRecharged",
                                                       "ShieldMultipleDown",
                                                       "ShieldMultipleLow",
                                                       "ShieldMultipleRecharged",
                                                       "ShieldAllDown",
                                                       "ShieldAllRecharged",
                                                       "EnemyBoarderEngagingAndroid",
                                                       "EnemyBoarderKilledAndroid"};
};

// What the ship calls to have the crew speak about one of its events (no crew member caused it).
class ShipSpeechTriggers : public engine::SlotMember<ShipSpeechTriggers> {
public:
    // Virtual, so that an implementer can be destroyed through a pointer to this interface.
    virtual ~ShipSpeechTriggers() = default;
    // `insertText` (UTF-8, empty for none) fills placeholder 0 of the line. It is passed as plain
    // text so that the display text is built only for a line that is said: most raises fall in the
    // event's quiet time.
    virtual void RaiseShipTrigger(SpeechExternalTrigger trigger, std::string_view insertText) = 0;

    // The first active one in the loaded scenes, or null.
    static ShipSpeechTriggers* Find();
};
