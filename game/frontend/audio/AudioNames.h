// Every audio event and parameter name the game posts, as constants grouped by kind of sound:
// game effects, music, speech and interface. Code posts AudioNames::UIAudioEvents::Events::ButtonClick
// rather than a loose string, so a misspelt name fails to compile instead of staying silent.
// Parameters are reached through their CacheVal_ getters, which look each one up once.
#pragma once

#include <array>

// A forward declaration is enough because the getters only hand out references. Code that calls
// something on the result needs AudioParameter.h as well, and AudioNames.cpp includes it to hold
// the values. The declaration has to stay outside the namespace: moved inside, it would declare a
// separate type, AudioNames::AudioParameter, and the getters would refer to that one.
class AudioParameter;

namespace AudioNames {
// Names of the game's sound effects.
struct GameSFXAudioEvents {
    // Holds static constants only, so it serves as a scope and needs no object. The other groups
    // have an Events struct and a c_all of their own, so the group has to be part of the name:
    // GameSFXAudioEvents::Events::c_all and MusicAudioEvents::Events::c_all are different arrays.
    struct Events {
        // The identifier is the string with its underscores dropped and each word capitalised, so
        // ACTIVATE_EMP becomes ActivateEmp. A static constexpr member is its own definition since
        // C++17, so a new event needs no line in AudioNames.cpp. The constants are plain pointers:
        // == compares addresses, and names from elsewhere have to be compared by their text.
        static constexpr const char* ActivateEmp = "ACTIVATE_EMP";
        // A start and its stop are two independent names. Nothing in the types ties
        // AIR_RELEASE_START to AIR_RELEASE_STOP, so code that uses one has to spell out the other,
        // and the compiler does not notice when the second is left out.
        static constexpr const char* AirReleaseStart = "AIR_RELEASE_START";
        static constexpr const char* AirReleaseStop = "AIR_RELEASE_STOP";
        // AIR_RELEASE_START stands before AIRLOCK_ALARM_START, yet strcmp orders them the other
        // way round, because in ASCII the underscore (95) is greater than L (76). The order here
        // is therefore not byte order, and a binary search over c_all with strcmp would miss
        // names. Search it from end to end instead.
        static constexpr const char* AirlockAlarmStart = "AIRLOCK_ALARM_START";
        static constexpr const char* AirlockAlarmStop = "AIRLOCK_ALARM_STOP";
        static constexpr const char* AirlockDoorClose = "AIRLOCK_DOOR_CLOSE";
        static constexpr const char* AirlockDoorOpen = "AIRLOCK_DOOR_OPEN";
        // Here the closing name ends in END, not STOP, and stands before its START: the pair has
        // indices 7 and 8 in c_all, while AirReleaseStart and AirReleaseStop have 1 and 2 the
        // other way round. Neither the suffix nor the neighbouring position can be used to work
        // out the partner of a name.
        static constexpr const char* AmbientBattlestationEnd = "AMBIENT_BATTLESTATION_END";
        static constexpr const char* AmbientBattlestationStart = "AMBIENT_BATTLESTATION_START";
        // The opening name has no START suffix, and the closing one adds _STOP to it. Replacing
        // START with STOP in this string changes nothing, so a generic helper built that way would
        // post the opening event a second time.
        static constexpr const char* AmbientFire = "AMBIENT_FIRE";
        static constexpr const char* AmbientFireStop = "AMBIENT_FIRE_STOP";
        static constexpr const char* AmbientHangarEnd = "AMBIENT_HANGAR_END";
        static constexpr const char* AmbientHangarStart = "AMBIENT_HANGAR_START";
        static constexpr const char* AmbientMesshallEnd = "AMBIENT_MESSHALL_END";
        static constexpr const char* AmbientMesshallStart = "AMBIENT_MESSHALL_START";
        // The prefix does not tell the group. BATTLESTATION_CAMERA_START is listed here, while
        // BATTLESTATION_MUSIC_START is in MusicAudioEvents and the BATTLESTATION_FILTER parameter
        // is among that group's global parameters.
        static constexpr const char* BattlestationCameraStart = "BATTLESTATION_CAMERA_START";
        static constexpr const char* BattlestationCameraStop = "BATTLESTATION_CAMERA_STOP";
        static constexpr const char* BattlestationCameraSwoosh = "BATTLESTATION_CAMERA_SWOOSH";
        static constexpr const char* CargoPodOpen = "CARGO_POD_OPEN";
        // CARGO_POD_WARNING is the whole beginning of CARGO_POD_WARNING_END. A lookup has to
        // compare complete strings, because a test on the first characters would accept both the
        // opening and the closing name.
        static constexpr const char* CargoPodWarning = "CARGO_POD_WARNING";
        static constexpr const char* CargoPodWarningEnd = "CARGO_POD_WARNING_END";
        static constexpr const char* CrewRepairCrank = "CREW_REPAIR_CRANK";
        // The duck names come in three shapes. This pair adds _END to the opening name,
        // CREDITS_DUCK_START and CREDITS_DUCK_STOP change the last word, and START_SFX_DUCK and
        // STOP_SFX_DUCK put the verb first. Use the constants instead of composing the strings.
        static constexpr const char* CutsceneAudioDuck = "CUTSCENE_AUDIO_DUCK";
        static constexpr const char* CutsceneAudioDuckEnd = "CUTSCENE_AUDIO_DUCK_END";
        // One start name stands against two end names, and in those END is followed by IN or OUT.
        // Code that looks for the suffix _END finds neither of them, and code that stops what
        // CUTSCENE_WORMHOLE_START began has to choose between the two.
        static constexpr const char* CutsceneWormholeEndIn = "CUTSCENE_WORMHOLE_END_IN";
        static constexpr const char* CutsceneWormholeEndOut = "CUTSCENE_WORMHOLE_END_OUT";
        static constexpr const char* CutsceneWormholeStart = "CUTSCENE_WORMHOLE_START";
        // The three clamp names are listed as End, Pre, Start, which is alphabetical. The order of
        // the declarations says nothing about the order in which events are meant to be posted.
        static constexpr const char* DockerClampEnd = "DOCKER_CLAMP_END";
        static constexpr const char* DockerClampPre = "DOCKER_CLAMP_PRE";
        static constexpr const char* DockerClampStart = "DOCKER_CLAMP_START";
        // The identifier does not show whether an underscore stood before the digits.
        // DockerEngine01 is DOCKER_ENGINE01, but ShiptoshipWeaponFire01 is
        // SHIPTOSHIP_WEAPON_FIRE_01. The string cannot be rebuilt reliably from the identifier, so
        // copy it from the declaration.
        static constexpr const char* DockerEngine01 = "DOCKER_ENGINE01";
        static constexpr const char* DockerEngine01Stop = "DOCKER_ENGINE01_STOP";
        static constexpr const char* DockerOpenStart = "DOCKER_OPEN_START";
        static constexpr const char* DockerOpenStop = "DOCKER_OPEN_STOP";
        static constexpr const char* ElectricalSpark = "ELECTRICAL_SPARK";
        static constexpr const char* EscapepodChargeStart = "ESCAPEPOD_CHARGE_START";
        static constexpr const char* EscapepodChargeStop = "ESCAPEPOD_CHARGE_STOP";
        static constexpr const char* EscapepodClick = "ESCAPEPOD_CLICK";
        static constexpr const char* EscapepodClose = "ESCAPEPOD_CLOSE";
        static constexpr const char* EscapepodLaunch = "ESCAPEPOD_LAUNCH";
        static constexpr const char* EscapepodOpen = "ESCAPEPOD_OPEN";
        // ESCAPEPODHATCH is written as one word, which is why the h is small in the identifier.
        // EscapepodhatchClick and EscapepodClick are different events, and a filter on the prefix
        // ESCAPEPOD_ leaves both hatch names out.
        static constexpr const char* EscapepodhatchClick = "ESCAPEPODHATCH_CLICK";
        static constexpr const char* EscapepodhatchMove = "ESCAPEPODHATCH_MOVE";
        static constexpr const char* ExternalDoorClose = "EXTERNAL_DOOR_CLOSE";
        static constexpr const char* ExternalDoorOpen = "EXTERNAL_DOOR_OPEN";
        // The size variants are not kept together. The plain and the large name have indices 45
        // and 46 in c_all, while FIGHTER_EXPLOSION_SMALL was placed far below at index 201. Look
        // for all three when changing how a size is chosen.
        static constexpr const char* FighterExplosion = "FIGHTER_EXPLOSION";
        static constexpr const char* FighterExplosionLarge = "FIGHTER_EXPLOSION_LARGE";
        static constexpr const char* FireExtinguisherStart = "FIRE_EXTINGUISHER_START";
        static constexpr const char* FireExtinguisherStop = "FIRE_EXTINGUISHER_STOP";
        // FIRE_START has no counterpart named FIRE_STOP in this struct. The nearby stop names
        // belong to other stems: AMBIENT_FIRE_STOP, FIRELOOP_STOP and FIRE_EXTINGUISHER_STOP.
        // Choose by the full stem, since each of these is a valid constant and a mix-up compiles.
        static constexpr const char* FireStart = "FIRE_START";
        static constexpr const char* FireloopStart = "FIRELOOP_START";
        static constexpr const char* FireloopStop = "FIRELOOP_STOP";
        // GAME_PAUSE and GAME_UNPAUSE are separate names from PAUSE_START and PAUSE_END further
        // down. All four are valid constants, so the compiler cannot tell when one pair is opened
        // and the other closed.
        static constexpr const char* GamePause = "GAME_PAUSE";
        static constexpr const char* GameSlowdown = "GAME_SLOWDOWN";
        // The ANY variant has a closing name of its own. In this family the closing name is the
        // complete opening name plus _END: GAME_SLOWDOWN_ANY goes with GAME_SLOWDOWN_ANY_END, and
        // GAME_SLOWDOWN with GAME_SLOWDOWN_END. Closing the ANY variant with the shorter one would
        // post a different event.
        static constexpr const char* GameSlowdownAny = "GAME_SLOWDOWN_ANY";
        static constexpr const char* GameSlowdownAnyEnd = "GAME_SLOWDOWN_ANY_END";
        static constexpr const char* GameSlowdownEnd = "GAME_SLOWDOWN_END";
        static constexpr const char* GameSpeedup = "GAME_SPEEDUP";
        static constexpr const char* GameSpeedupEnd = "GAME_SPEEDUP_END";
        static constexpr const char* GameUnpause = "GAME_UNPAUSE";
        static constexpr const char* HullArmourDestroyEnemy = "HULL_ARMOUR_DESTROY_ENEMY";
        static constexpr const char* HullImpact = "HULL_IMPACT";
        static constexpr const char* HullSectionDestroy = "HULL_SECTION_DESTROY";
        // HYPERJUMP and HYPERSPACE are two stems, and a search for one does not find the other.
        // The HYPERJUMP_PROGRESS name is a parameter, not an event, and lives in GlobalParameters
        // below. The charge has two names besides its start, one ending in COMPLETE and one in
        // STOP.
        static constexpr const char* HyperjumpChargeComplete = "HYPERJUMP_CHARGE_COMPLETE";
        static constexpr const char* HyperjumpChargeStart = "HYPERJUMP_CHARGE_START";
        static constexpr const char* HyperjumpChargeStop = "HYPERJUMP_CHARGE_STOP";
        static constexpr const char* HyperspaceArrive = "HYPERSPACE_ARRIVE";
        static constexpr const char* HyperspaceStart = "HYPERSPACE_START";
        static constexpr const char* InternalDoorClose = "INTERNAL_DOOR_CLOSE";
        static constexpr const char* InternalDoorOpen = "INTERNAL_DOOR_OPEN";
        static constexpr const char* LandingFinalStep = "LANDING_FINAL_STEP";
        // The landing gear names mix FINISH, STOP, RESUME and START as last words. The extend
        // names are a START and FINISH pair, HATCH_OPEN is followed by HATCH_OPEN_STOP, and
        // HATCH_CLOSE by HATCH_CLOSE_FINISH. The two RETRACT names end in START and have no
        // closing name in this struct.
        static constexpr const char* LandingGearExtendFinish = "LANDING_GEAR_EXTEND_FINISH";
        static constexpr const char* LandingGearExtendStart = "LANDING_GEAR_EXTEND_START";
        static constexpr const char* LandingGearFootClunk01 = "LANDING_GEAR_FOOT_CLUNK01";
        static constexpr const char* LandingGearFootResume = "LANDING_GEAR_FOOT_RESUME";
        static constexpr const char* LandingGearHatchClose = "LANDING_GEAR_HATCH_CLOSE";
        static constexpr const char* LandingGearHatchCloseFinish = "LANDING_GEAR_HATCH_CLOSE_FINISH";
        static constexpr const char* LandingGearHatchOpen = "LANDING_GEAR_HATCH_OPEN";
        static constexpr const char* LandingGearHatchOpenStop = "LANDING_GEAR_HATCH_OPEN_STOP";
        static constexpr const char* LandingGearRetractFootStart = "LANDING_GEAR_RETRACT_FOOT_START";
        static constexpr const char* LandingGearRetractStart = "LANDING_GEAR_RETRACT_START";
        // The engine names differ in form from ship to ship. LIGHTFIGHTER_ENGINE01 and
        // MEDIUMFIGHTER_ENGINE01 open without a suffix, MOTHERSHIP_ENGINE01_START has one, and
        // PLAYERSHIP_ENGINE_START and DROPSHIP_ENGINE have no number. Prefixing a ship's name to a
        // common ending would therefore give strings that are not declared here.
        static constexpr const char* LightfighterEngine01 = "LIGHTFIGHTER_ENGINE01";
        static constexpr const char* LightfighterEngine01Stop = "LIGHTFIGHTER_ENGINE01_STOP";
        // These are the ambient names of the main menu. The menu's music names, such as
        // MAINMENU_MUSIC_GOOD, are declared in MusicAudioEvents, so a change that concerns the
        // whole menu has to look in both groups.
        static constexpr const char* MainmenuAmbientStart = "MAINMENU_AMBIENT_START";
        static constexpr const char* MainmenuAmbientStop = "MAINMENU_AMBIENT_STOP";
        static constexpr const char* MedbayClick = "MEDBAY_CLICK";
        // Two independent pairs share this stem: Open with Close, and Start with Stop. Stop does
        // not replace Close or the other way round, and MEDBAY_CLICK stands alone.
        static constexpr const char* MedbayClose = "MEDBAY_CLOSE";
        static constexpr const char* MedbayOpen = "MEDBAY_OPEN";
        static constexpr const char* MedbayStart = "MEDBAY_START";
        static constexpr const char* MedbayStop = "MEDBAY_STOP";
        static constexpr const char* MediumfighterEngine01 = "MEDIUMFIGHTER_ENGINE01";
        static constexpr const char* MediumfighterEngine01Stop = "MEDIUMFIGHTER_ENGINE01_STOP";
        static constexpr const char* MothershipEngine01Start = "MOTHERSHIP_ENGINE01_START";
        static constexpr const char* MothershipEngine01Stop = "MOTHERSHIP_ENGINE01_STOP";
        // Three explosion names share the stem, while the parameter with a similar name,
        // MOTHERSHIP_DESTROY_PROGRESS, belongs to the music group. Passing one where the other is
        // expected compiles, because event and parameter names are both const char*.
        static constexpr const char* MothershipExplodeMain = "MOTHERSHIP_EXPLODE_MAIN";
        static constexpr const char* MothershipExplodePre = "MOTHERSHIP_EXPLODE_PRE";
        static constexpr const char* MothershipExplodeSecondary = "MOTHERSHIP_EXPLODE_SECONDARY";
        // Two patterns meet within one family. The charge uses CHARGE_START and CHARGE_END, but
        // the shot opens with the bare MEGA_FIRE and closes with MEGA_FIRE_END. There is no
        // constant MothershipMegaFireStart, so writing one by analogy fails to compile.
        static constexpr const char* MothershipMegaChargeEnd = "MOTHERSHIP_MEGA_CHARGE_END";
        static constexpr const char* MothershipMegaChargeStart = "MOTHERSHIP_MEGA_CHARGE_START";
        static constexpr const char* MothershipMegaFire = "MOTHERSHIP_MEGA_FIRE";
        static constexpr const char* MothershipMegaFireEnd = "MOTHERSHIP_MEGA_FIRE_END";
        static constexpr const char* OnboardPhasepistolSmall01 = "ONBOARD_PHASEPISTOL_SMALL01";
        static constexpr const char* OnboardPhaserifleSmall01 = "ONBOARD_PHASERIFLE_SMALL01";
        // The verb stands in the middle: OUTPOST_START_PLATFORM, not OUTPOST_PLATFORM_START. A
        // check for names that end in _START or _STOP passes over this trio.
        static constexpr const char* OutpostMidPlatform = "OUTPOST_MID_PLATFORM";
        static constexpr const char* OutpostStartPlatform = "OUTPOST_START_PLATFORM";
        static constexpr const char* OutpostStopPlatform = "OUTPOST_STOP_PLATFORM";
        static constexpr const char* PauseEnd = "PAUSE_END";
        static constexpr const char* PauseStart = "PAUSE_START";
        // The effects test has a second pair for the crew, PAUSEMENU_TEST_SFX_CREW and its _STOP,
        // declared much further down. The matching music test is in MusicAudioEvents and is
        // spelled PAUSE_MENU with an underscore, so a text search for PAUSEMENU_TEST finds the
        // effects but not the music.
        static constexpr const char* PausemenuTestSfx = "PAUSEMENU_TEST_SFX";
        static constexpr const char* PausemenuTestSfxStop = "PAUSEMENU_TEST_SFX_STOP";
        // RERAVID and RERAVIDIA are different stems. A filter on RERAVID_ with its underscore
        // leaves out the RERAVIDIA_ names, while one on RERAVID alone takes both. This block also
        // stands before PLASMALANCE, so the list is not alphabetical here.
        static constexpr const char* ReravidDeathAudio = "RERAVID_DEATH_AUDIO";
        static constexpr const char* ReravidIdleAudio = "RERAVID_IDLE_AUDIO";
        static constexpr const char* ReravidPop = "RERAVID_POP";
        static constexpr const char* ReravidPopPre = "RERAVID_POP_PRE";
        static constexpr const char* ReravidQueenExplodeEnd = "RERAVID_QUEEN_EXPLODE_END";
        static constexpr const char* ReravidQueenExplodeStart = "RERAVID_QUEEN_EXPLODE_START";
        static constexpr const char* ReravidQueenHiss = "RERAVID_QUEEN_HISS";
        static constexpr const char* ReravidQueenHissAgony = "RERAVID_QUEEN_HISS_AGONY";
        static constexpr const char* ReravidQueenHissSmall = "RERAVID_QUEEN_HISS_SMALL";
        static constexpr const char* ReravidQueenOpen = "RERAVID_QUEEN_OPEN";
        static constexpr const char* ReravidQueenRotate = "RERAVID_QUEEN_ROTATE";
        static constexpr const char* ReravidSurpriseSmoke = "RERAVID_SURPRISE_SMOKE";
        static constexpr const char* ReravidSurpriseSmokeNopod = "RERAVID_SURPRISE_SMOKE_NOPOD";
        static constexpr const char* ReravidiaExplode = "RERAVIDIA_EXPLODE";
        static constexpr const char* ReravidiaFireball = "RERAVIDIA_FIREBALL";
        static constexpr const char* ReravidiaFireballStop = "RERAVIDIA_FIREBALL_STOP";
        static constexpr const char* ReravidiaShockwave = "RERAVIDIA_SHOCKWAVE";
        // The charge has an opening name and a STOP, while the shot is one name with no closing
        // partner. PLASMALANCE_CHARGE is the beginning of PLASMALANCE_CHARGE_STOP, so the two can
        // only be told apart by the complete text.
        static constexpr const char* PlasmalanceCharge = "PLASMALANCE_CHARGE";
        static constexpr const char* PlasmalanceChargeStop = "PLASMALANCE_CHARGE_STOP";
        static constexpr const char* PlasmalanceFire = "PLASMALANCE_FIRE";
        static constexpr const char* PlayershipAlarmPurgeAtmosphereStart = "PLAYERSHIP_ALARM_PURGE_ATMOSPHERE_START";
        static constexpr const char* PlayershipAlarmPurgeAtmosphereStop = "PLAYERSHIP_ALARM_PURGE_ATMOSPHERE_STOP";
        static constexpr const char* PlayershipEngineStart = "PLAYERSHIP_ENGINE_START";
        static constexpr const char* PlayershipEngineStop = "PLAYERSHIP_ENGINE_STOP";
        static constexpr const char* PlayershipPreExplode = "PLAYERSHIP_PRE_EXPLODE";
        static constexpr const char* PunchAttempt = "PUNCH_ATTEMPT";
        static constexpr const char* PunchImpact = "PUNCH_IMPACT";
        static constexpr const char* RadiationDown = "RADIATION_DOWN";
        static constexpr const char* RadiationHigh = "RADIATION_HIGH";
        static constexpr const char* RadiationLow = "RADIATION_LOW";
        static constexpr const char* RadiationUp = "RADIATION_UP";
        static constexpr const char* RadiatiuonUpHigh = "RADIATIUON_UP_HIGH";
        static constexpr const char* ReactorPowerdown = "REACTOR_POWERDOWN";
        static constexpr const char* ReactorPowerup = "REACTOR_POWERUP";
        // Three names are easy to confuse here. REACTOR_SUBCRITICAL is this effect,
        // MUSIC_REACTOR_SUBCRITICAL is an event in the music group, and
        // REACTOR_SUBCRITICAL_PROGRESS is a global parameter in the music group. Each one is a
        // const char*, so only the qualified constant at the place of use shows which is meant.
        static constexpr const char* ReactorSubcritical = "REACTOR_SUBCRITICAL";
        static constexpr const char* ResearchStationExplode = "RESEARCH_STATION_EXPLODE";
        static constexpr const char* ResearchStationPreexplode = "RESEARCH_STATION_PREEXPLODE";
        static constexpr const char* ScannerStart = "SCANNER_START";
        static constexpr const char* ScannerStop = "SCANNER_STOP";
        static constexpr const char* SceneExit = "SCENE_EXIT";
        static constexpr const char* ShieldImpact = "SHIELD_IMPACT";
        static constexpr const char* ShieldRecharge = "SHIELD_RECHARGE";
        static constexpr const char* ShieldSmash = "SHIELD_SMASH";
        static constexpr const char* ShipRcsStart = "SHIP_RCS_START";
        static constexpr const char* ShipRcsStop = "SHIP_RCS_STOP";
        static constexpr const char* ShipStrain = "SHIP_STRAIN";
        // The six numbered shots run from 01 to 06 with two digits, and have the indices 156 to
        // 161 in c_all. Text built from a number would need the leading zero: 3 has to become
        // SHIPTOSHIP_WEAPON_FIRE_03, and SHIPTOSHIP_WEAPON_FIRE_3 matches nothing here.
        static constexpr const char* ShiptoshipWeaponFire01 = "SHIPTOSHIP_WEAPON_FIRE_01";
        static constexpr const char* ShiptoshipWeaponFire02 = "SHIPTOSHIP_WEAPON_FIRE_02";
        static constexpr const char* ShiptoshipWeaponFire03 = "SHIPTOSHIP_WEAPON_FIRE_03";
        static constexpr const char* ShiptoshipWeaponFire04 = "SHIPTOSHIP_WEAPON_FIRE_04";
        static constexpr const char* ShiptoshipWeaponFire05 = "SHIPTOSHIP_WEAPON_FIRE_05";
        static constexpr const char* ShiptoshipWeaponFire06 = "SHIPTOSHIP_WEAPON_FIRE_06";
        // The mine and the missile are named by kind and fall outside the numbered series.
        // SHIPTOSHIP_WEAPON_FLAK_LAUNCH belongs to the same stem but is declared much later, so a
        // loop over neighbouring entries would not reach it.
        static constexpr const char* ShiptoshipWeaponMine = "SHIPTOSHIP_WEAPON_MINE";
        static constexpr const char* ShiptoshipWeaponMineHit = "SHIPTOSHIP_WEAPON_MINE_HIT";
        static constexpr const char* ShiptoshipWeaponMissileLaunch = "SHIPTOSHIP_WEAPON_MISSILE_LAUNCH";
        // SYSTEM_DESTROY is an event in its own right as well as the beginning of the four names
        // after it. Of those, steam is the one with a START and an END; smoke and sparks are
        // single names with nothing here to close them.
        static constexpr const char* SystemDestroy = "SYSTEM_DESTROY";
        static constexpr const char* SystemDestroySmoke = "SYSTEM_DESTROY_SMOKE";
        static constexpr const char* SystemDestroySparks = "SYSTEM_DESTROY_SPARKS";
        static constexpr const char* SystemDestroySteamEnd = "SYSTEM_DESTROY_STEAM_END";
        static constexpr const char* SystemDestroySteamStart = "SYSTEM_DESTROY_STEAM_START";
        static constexpr const char* TractorbeamEnd = "TRACTORBEAM_END";
        static constexpr const char* TractorbeamStart = "TRACTORBEAM_START";
        static constexpr const char* UnreliableSystemClunk = "UNRELIABLE_SYSTEM_CLUNK";
        // ACTIVE marks an opening name that closes with ACTIVE_STOP, and WEAPON_BEAMSPIN_ACTIVE
        // works the same way. The LARGE and MEDIUM names below have no stop partner, so they
        // cannot be handled by code that expects a pair.
        static constexpr const char* WeaponAutocannonActive = "WEAPON_AUTOCANNON_ACTIVE";
        static constexpr const char* WeaponAutocannonActiveStop = "WEAPON_AUTOCANNON_ACTIVE_STOP";
        static constexpr const char* WeaponAutocannonLarge = "WEAPON_AUTOCANNON_LARGE";
        static constexpr const char* WeaponAutocannonMedium = "WEAPON_AUTOCANNON_MEDIUM";
        // WEAPON_BEAM_START, WEAPON_BEAMSPIN_ACTIVE and WEAPON_DISABLE_BEAM_START are three
        // separate families. Their stop names are not interchangeable: each one closes the family
        // whose full stem it repeats. The BEAM_PROGRESS parameter is declared apart from them, in
        // VoiceParameters.
        static constexpr const char* WeaponBeamStart = "WEAPON_BEAM_START";
        static constexpr const char* WeaponBeamStop = "WEAPON_BEAM_STOP";
        static constexpr const char* WeaponBeamspinActive = "WEAPON_BEAMSPIN_ACTIVE";
        static constexpr const char* WeaponBeamspinActiveStop = "WEAPON_BEAMSPIN_ACTIVE_STOP";
        static constexpr const char* WeaponDisableBeamStart = "WEAPON_DISABLE_BEAM_START";
        static constexpr const char* WeaponDisableBeamStop = "WEAPON_DISABLE_BEAM_STOP";
        static constexpr const char* WeaponPodClose = "WEAPON_POD_CLOSE";
        static constexpr const char* WeaponPodOpen = "WEAPON_POD_OPEN";
        static constexpr const char* WeaponPodRotate = "WEAPON_POD_ROTATE";
        static constexpr const char* WeaponRailgun = "WEAPON_RAILGUN";
        // From here on the names no longer follow the alphabet. This entry has index 187 in c_all
        // and begins with A again, directly after WEAPON_RAILGUN. A name can therefore be found in
        // either part, so search the whole struct before adding one.
        static constexpr const char* AmbientBriefingStart = "AMBIENT_BRIEFING_START";
        static constexpr const char* AmbientBriefingEnd = "AMBIENT_BRIEFING_END";
        static constexpr const char* AmbientParkStart = "AMBIENT_PARK_START";
        static constexpr const char* AmbientParkStop = "AMBIENT_PARK_STOP";
        static constexpr const char* PigeonCoo = "PIGEON_COO";
        static constexpr const char* DogSniff = "DOG_SNIFF";
        static constexpr const char* CreditsDuckStart = "CREDITS_DUCK_START";
        static constexpr const char* CreditsDuckStop = "CREDITS_DUCK_STOP";
        // Six names describe one door, and their endings are uneven: START, SLIDE and CLICK_END on
        // one side, SLIDE_CLOSE, CLICK_CLOSE and CLOSE on the other. Adding _CLOSE to the opening
        // name works for SLIDE but not for START or CLICK_END.
        static constexpr const char* TurretDoorStart = "TURRET_DOOR_START";
        static constexpr const char* TurretDoorSlide = "TURRET_DOOR_SLIDE";
        static constexpr const char* TurretDoorClickEnd = "TURRET_DOOR_CLICK_END";
        static constexpr const char* TurretDoorSlideClose = "TURRET_DOOR_SLIDE_CLOSE";
        static constexpr const char* TurretDoorClickClose = "TURRET_DOOR_CLICK_CLOSE";
        static constexpr const char* TurretDoorClose = "TURRET_DOOR_CLOSE";
        static constexpr const char* FighterExplosionSmall = "FIGHTER_EXPLOSION_SMALL";
        // START and STOP come first in this pair, which leaves SFX_DUCK as the common ending. A
        // suffix check for _START or _STOP does not recognise either name as part of a pair.
        static constexpr const char* StartSfxDuck = "START_SFX_DUCK";
        static constexpr const char* StopSfxDuck = "STOP_SFX_DUCK";
        static constexpr const char* OxygenAlarmStart = "OXYGEN_ALARM_START";
        static constexpr const char* OxygenAlarmStop = "OXYGEN_ALARM_STOP";
        static constexpr const char* MeteorShowStart = "METEOR_SHOW_START";
        static constexpr const char* MeteorShowStop = "METEOR_SHOW_STOP";
        // Each of the two storms has a loop with START and STOP and a separate BURST. The bursts
        // are listed after both loops, so the three names of one storm are not adjacent: the ion
        // storm has indices 208, 209 and 212.
        static constexpr const char* IonStormLoopStart = "ION_STORM_LOOP_START";
        static constexpr const char* IonStormLoopStop = "ION_STORM_LOOP_STOP";
        static constexpr const char* NeutrinoStormLoopStart = "NEUTRINO_STORM_LOOP_START";
        static constexpr const char* NeutrinoStormLoopStop = "NEUTRINO_STORM_LOOP_STOP";
        static constexpr const char* IonStormBurst = "ION_STORM_BURST";
        static constexpr const char* NeutrinoStormBurst = "NEUTRINO_STORM_BURST";
        static constexpr const char* RadioactiveCometStart = "RADIOACTIVE_COMET_START";
        // One start has two possible stops. RADIOACTIVE_COMET_STOP is the beginning of
        // RADIOACTIVE_COMET_STOP_FAST, so a comparison limited to the length of the shorter name
        // would treat the two as equal.
        static constexpr const char* RadioactiveCometStop = "RADIOACTIVE_COMET_STOP";
        static constexpr const char* RadioactiveCometStopFast = "RADIOACTIVE_COMET_STOP_FAST";
        static constexpr const char* UnknownAreaStart = "UNKNOWN_AREA_START";
        static constexpr const char* UnknownAreaStop = "UNKNOWN_AREA_STOP";
        static constexpr const char* PausemenuTestSfxCrew = "PAUSEMENU_TEST_SFX_CREW";
        static constexpr const char* PausemenuTestSfxCrewStop = "PAUSEMENU_TEST_SFX_CREW_STOP";
        static constexpr const char* AndroidBoarderIdleAudio = "ANDROID_BOARDER_IDLE_AUDIO";
        static constexpr const char* AndroidBoarderDeathAudio = "ANDROID_BOARDER_DEATH_AUDIO";
        // This pair is made of opposite verbs instead of START and STOP. CLOAK_DEACTIVATE cannot
        // be derived by swapping or appending a suffix, so code has to name both constants.
        static constexpr const char* CloakActivate = "CLOAK_ACTIVATE";
        static constexpr const char* CloakDeactivate = "CLOAK_DEACTIVATE";
        // END and STOP alternate within one weapon: the charge closes with END and the beam with
        // STOP. The heavy laser below does the same, where MAINBEAM closes with STOP and GUIDEBEAM
        // with END. Check the declaration before writing the closing event.
        static constexpr const char* LightningChargeStart = "LIGHTNING_CHARGE_START";
        static constexpr const char* LightningChargeEnd = "LIGHTNING_CHARGE_END";
        static constexpr const char* LightningBeamFireStart = "LIGHTNING_BEAM_FIRE_START";
        static constexpr const char* LightningBeamFireStop = "LIGHTNING_BEAM_FIRE_STOP";
        static constexpr const char* HeavyLaserMainbeamStart = "HEAVY_LASER_MAINBEAM_START";
        static constexpr const char* HeavyLaserMainbeamStop = "HEAVY_LASER_MAINBEAM_STOP";
        static constexpr const char* HeavyLaserGuidebeamStart = "HEAVY_LASER_GUIDEBEAM_START";
        static constexpr const char* HeavyLaserGuidebeamEnd = "HEAVY_LASER_GUIDEBEAM_END";
        static constexpr const char* ShiptoshipWeaponFlakLaunch = "SHIPTOSHIP_WEAPON_FLAK_LAUNCH";
        static constexpr const char* DropshipOpen = "DROPSHIP_OPEN";
        static constexpr const char* DropshipClose = "DROPSHIP_CLOSE";
        static constexpr const char* DropshipEngine = "DROPSHIP_ENGINE";
        static constexpr const char* DropshipEngineStop = "DROPSHIP_ENGINE_STOP";
        static constexpr const char* StationPowerDown = "STATION_POWER_DOWN";
        // The countdown runs downwards, from 9 at index 239 to 0 at index 248. For a digit n the
        // entry is c_all[248 - n], so 9 gives 239 and 3 gives 245. Inserting a name anywhere above
        // would shift these indices, which makes the named constants the steadier choice.
        static constexpr const char* BombbotCountdown9 = "BOMBBOT_COUNTDOWN_9";
        static constexpr const char* BombbotCountdown8 = "BOMBBOT_COUNTDOWN_8";
        static constexpr const char* BombbotCountdown7 = "BOMBBOT_COUNTDOWN_7";
        static constexpr const char* BombbotCountdown6 = "BOMBBOT_COUNTDOWN_6";
        static constexpr const char* BombbotCountdown5 = "BOMBBOT_COUNTDOWN_5";
        static constexpr const char* BombbotCountdown4 = "BOMBBOT_COUNTDOWN_4";
        static constexpr const char* BombbotCountdown3 = "BOMBBOT_COUNTDOWN_3";
        static constexpr const char* BombbotCountdown2 = "BOMBBOT_COUNTDOWN_2";
        static constexpr const char* BombbotCountdown1 = "BOMBBOT_COUNTDOWN_1";
        static constexpr const char* BombbotCountdown0 = "BOMBBOT_COUNTDOWN_0";
        // FACE1 and FLASH share the countdown's prefix but are not digits. Code that reads the
        // text after BOMBBOT_COUNTDOWN_ as a number has to exclude these two.
        static constexpr const char* BombbotCountdownFace1 = "BOMBBOT_COUNTDOWN_FACE1";
        static constexpr const char* BombbotCountdownFlash = "BOMBBOT_COUNTDOWN_FLASH";
        static constexpr const char* MegaweaponPreEx = "MEGAWEAPON_PRE_EX";
        // MEGAWEAPON_FIRE begins two other names, one ending in STOP and one in HIT, so the text
        // after the common part decides what the event is. These names are distinct from the
        // MOTHERSHIP_MEGA_FIRE pair further up.
        static constexpr const char* MegaweaponFire = "MEGAWEAPON_FIRE";
        static constexpr const char* MegaweaponCharge = "MEGAWEAPON_CHARGE";
        static constexpr const char* MegaweaponFireStop = "MEGAWEAPON_FIRE_STOP";
        static constexpr const char* MegaweaponFireHit = "MEGAWEAPON_FIRE_HIT";
        static constexpr const char* MegaweaponFlyoff = "MEGAWEAPON_FLYOFF";
        static constexpr const char* AndroidMarchAmbient = "ANDROID_MARCH_AMBIENT";
        static constexpr const char* AndroidMarchAmbientStop = "ANDROID_MARCH_AMBIENT_STOP";
        static constexpr const char* SpawningElevator = "SPAWNING_ELEVATOR";
        static constexpr const char* SpawningElevatorClose = "SPAWNING_ELEVATOR_CLOSE";
        // AWAYTEAM comes first in the two lock names and last in INTERNAL_DOOR_OPEN_AWAYTEAM and
        // INTERNAL_DOOR_CLOSE_AWAYTEAM. The latter extend the ordinary INTERNAL_DOOR_OPEN and
        // INTERNAL_DOOR_CLOSE, so adding or dropping the last word switches between two valid
        // events.
        static constexpr const char* AwayteamDoorLock = "AWAYTEAM_DOOR_LOCK";
        static constexpr const char* AwayteamDoorUnlock = "AWAYTEAM_DOOR_UNLOCK";
        static constexpr const char* InternalDoorOpenAwayteam = "INTERNAL_DOOR_OPEN_AWAYTEAM";
        static constexpr const char* InternalDoorCloseAwayteam = "INTERNAL_DOOR_CLOSE_AWAYTEAM";
        static constexpr const char* JuggernautReravidRoar = "JUGGERNAUT_RERAVID_ROAR";
        // The last entry, at index 266. A name added after it leaves all existing indices as they
        // are. It has to be added in two places, here and in c_all, and the array's count has to
        // rise from 267 to 268.
        static constexpr const char* JuggernautReravidStun = "JUGGERNAUT_RERAVID_STUN";

        // Lists the 267 names above in the order of their declaration, which allows a walk over
        // all of them. The list is kept by hand, with uneven help from the compiler: more entries
        // than the count do not compile, but a count that is too high fills the rest with null
        // pointers, and a constant left out of the list gives no error. The array has to follow
        // the constants, because a static member's initialiser sees only what is declared before
        // it.
        static constexpr std::array<const char*, 267> c_all{ActivateEmp,
                                                            AirReleaseStart,
                                                            AirReleaseStop,
                                                            AirlockAlarmStart,
                                                            AirlockAlarmStop,
                                                            AirlockDoorClose,
                                                            AirlockDoorOpen,
                                                            AmbientBattlestationEnd,
                                                            AmbientBattlestationStart,
                                                            AmbientFire,
                                                            AmbientFireStop,
                                                            AmbientHangarEnd,
                                                            AmbientHangarStart,
                                                            AmbientMesshallEnd,
                                                            AmbientMesshallStart,
                                                            BattlestationCameraStart,
                                                            BattlestationCameraStop,
                                                            BattlestationCameraSwoosh,
                                                            CargoPodOpen,
                                                            CargoPodWarning,
                                                            CargoPodWarningEnd,
                                                            CrewRepairCrank,
                                                            CutsceneAudioDuck,
                                                            CutsceneAudioDuckEnd,
                                                            CutsceneWormholeEndIn,
                                                            CutsceneWormholeEndOut,
                                                            CutsceneWormholeStart,
                                                            DockerClampEnd,
                                                            DockerClampPre,
                                                            DockerClampStart,
                                                            DockerEngine01,
                                                            DockerEngine01Stop,
                                                            DockerOpenStart,
                                                            DockerOpenStop,
                                                            ElectricalSpark,
                                                            EscapepodChargeStart,
                                                            EscapepodChargeStop,
                                                            EscapepodClick,
                                                            EscapepodClose,
                                                            EscapepodLaunch,
                                                            EscapepodOpen,
                                                            EscapepodhatchClick,
                                                            EscapepodhatchMove,
                                                            ExternalDoorClose,
                                                            ExternalDoorOpen,
                                                            FighterExplosion,
                                                            FighterExplosionLarge,
                                                            FireExtinguisherStart,
                                                            FireExtinguisherStop,
                                                            FireStart,
                                                            FireloopStart,
                                                            FireloopStop,
                                                            GamePause,
                                                            GameSlowdown,
                                                            GameSlowdownAny,
                                                            GameSlowdownAnyEnd,
                                                            GameSlowdownEnd,
                                                            GameSpeedup,
                                                            GameSpeedupEnd,
                                                            GameUnpause,
                                                            HullArmourDestroyEnemy,
                                                            HullImpact,
                                                            HullSectionDestroy,
                                                            HyperjumpChargeComplete,
                                                            HyperjumpChargeStart,
                                                            HyperjumpChargeStop,
                                                            HyperspaceArrive,
                                                            HyperspaceStart,
                                                            InternalDoorClose,
                                                            InternalDoorOpen,
                                                            LandingFinalStep,
                                                            LandingGearExtendFinish,
                                                            LandingGearExtendStart,
                                                            LandingGearFootClunk01,
                                                            LandingGearFootResume,
                                                            LandingGearHatchClose,
                                                            LandingGearHatchCloseFinish,
                                                            LandingGearHatchOpen,
                                                            LandingGearHatchOpenStop,
                                                            LandingGearRetractFootStart,
                                                            LandingGearRetractStart,
                                                            LightfighterEngine01,
                                                            LightfighterEngine01Stop,
                                                            MainmenuAmbientStart,
                                                            MainmenuAmbientStop,
                                                            MedbayClick,
                                                            MedbayClose,
                                                            MedbayOpen,
                                                            MedbayStart,
                                                            MedbayStop,
                                                            MediumfighterEngine01,
                                                            MediumfighterEngine01Stop,
                                                            MothershipEngine01Start,
                                                            MothershipEngine01Stop,
                                                            MothershipExplodeMain,
                                                            MothershipExplodePre,
                                                            MothershipExplodeSecondary,
                                                            MothershipMegaChargeEnd,
                                                            MothershipMegaChargeStart,
                                                            MothershipMegaFire,
                                                            MothershipMegaFireEnd,
                                                            OnboardPhasepistolSmall01,
                                                            OnboardPhaserifleSmall01,
                                                            OutpostMidPlatform,
                                                            OutpostStartPlatform,
                                                            OutpostStopPlatform,
                                                            PauseEnd,
                                                            PauseStart,
                                                            PausemenuTestSfx,
                                                            PausemenuTestSfxStop,
                                                            ReravidDeathAudio,
                                                            ReravidIdleAudio,
                                                            ReravidPop,
                                                            ReravidPopPre,
                                                            ReravidQueenExplodeEnd,
                                                            ReravidQueenExplodeStart,
                                                            ReravidQueenHiss,
                                                            ReravidQueenHissAgony,
                                                            ReravidQueenHissSmall,
                                                            ReravidQueenOpen,
                                                            ReravidQueenRotate,
                                                            ReravidSurpriseSmoke,
                                                            ReravidSurpriseSmokeNopod,
                                                            ReravidiaExplode,
                                                            ReravidiaFireball,
                                                            ReravidiaFireballStop,
                                                            ReravidiaShockwave,
                                                            PlasmalanceCharge,
                                                            PlasmalanceChargeStop,
                                                            PlasmalanceFire,
                                                            PlayershipAlarmPurgeAtmosphereStart,
                                                            PlayershipAlarmPurgeAtmosphereStop,
                                                            PlayershipEngineStart,
                                                            PlayershipEngineStop,
                                                            PlayershipPreExplode,
                                                            PunchAttempt,
                                                            PunchImpact,
                                                            RadiationDown,
                                                            RadiationHigh,
                                                            RadiationLow,
                                                            RadiationUp,
                                                            RadiatiuonUpHigh,
                                                            ReactorPowerdown,
                                                            ReactorPowerup,
                                                            ReactorSubcritical,
                                                            ResearchStationExplode,
                                                            ResearchStationPreexplode,
                                                            ScannerStart,
                                                            ScannerStop,
                                                            SceneExit,
                                                            ShieldImpact,
                                                            ShieldRecharge,
                                                            ShieldSmash,
                                                            ShipRcsStart,
                                                            ShipRcsStop,
                                                            ShipStrain,
                                                            ShiptoshipWeaponFire01,
                                                            ShiptoshipWeaponFire02,
                                                            ShiptoshipWeaponFire03,
                                                            ShiptoshipWeaponFire04,
                                                            ShiptoshipWeaponFire05,
                                                            ShiptoshipWeaponFire06,
                                                            ShiptoshipWeaponMine,
                                                            ShiptoshipWeaponMineHit,
                                                            ShiptoshipWeaponMissileLaunch,
                                                            SystemDestroy,
                                                            SystemDestroySmoke,
                                                            SystemDestroySparks,
                                                            SystemDestroySteamEnd,
                                                            SystemDestroySteamStart,
                                                            TractorbeamEnd,
                                                            TractorbeamStart,
                                                            UnreliableSystemClunk,
                                                            WeaponAutocannonActive,
                                                            WeaponAutocannonActiveStop,
                                                            WeaponAutocannonLarge,
                                                            WeaponAutocannonMedium,
                                                            WeaponBeamStart,
                                                            WeaponBeamStop,
                                                            WeaponBeamspinActive,
                                                            WeaponBeamspinActiveStop,
                                                            WeaponDisableBeamStart,
                                                            WeaponDisableBeamStop,
                                                            WeaponPodClose,
                                                            WeaponPodOpen,
                                                            WeaponPodRotate,
                                                            WeaponRailgun,
                                                            AmbientBriefingStart,
                                                            AmbientBriefingEnd,
                                                            AmbientParkStart,
                                                            AmbientParkStop,
                                                            PigeonCoo,
                                                            DogSniff,
                                                            CreditsDuckStart,
                                                            CreditsDuckStop,
                                                            TurretDoorStart,
                                                            TurretDoorSlide,
                                                            TurretDoorClickEnd,
                                                            TurretDoorSlideClose,
                                                            TurretDoorClickClose,
                                                            TurretDoorClose,
                                                            FighterExplosionSmall,
                                                            StartSfxDuck,
                                                            StopSfxDuck,
                                                            OxygenAlarmStart,
                                                            OxygenAlarmStop,
                                                            MeteorShowStart,
                                                            MeteorShowStop,
                                                            IonStormLoopStart,
                                                            IonStormLoopStop,
                                                            NeutrinoStormLoopStart,
                                                            NeutrinoStormLoopStop,
                                                            IonStormBurst,
                                                            NeutrinoStormBurst,
                                                            RadioactiveCometStart,
                                                            RadioactiveCometStop,
                                                            RadioactiveCometStopFast,
                                                            UnknownAreaStart,
                                                            UnknownAreaStop,
                                                            PausemenuTestSfxCrew,
                                                            PausemenuTestSfxCrewStop,
                                                            AndroidBoarderIdleAudio,
                                                            AndroidBoarderDeathAudio,
                                                            CloakActivate,
                                                            CloakDeactivate,
                                                            LightningChargeStart,
                                                            LightningChargeEnd,
                                                            LightningBeamFireStart,
                                                            LightningBeamFireStop,
                                                            HeavyLaserMainbeamStart,
                                                            HeavyLaserMainbeamStop,
                                                            HeavyLaserGuidebeamStart,
                                                            HeavyLaserGuidebeamEnd,
                                                            ShiptoshipWeaponFlakLaunch,
                                                            DropshipOpen,
                                                            DropshipClose,
                                                            DropshipEngine,
                                                            DropshipEngineStop,
                                                            StationPowerDown,
                                                            BombbotCountdown9,
                                                            BombbotCountdown8,
                                                            BombbotCountdown7,
                                                            BombbotCountdown6,
                                                            BombbotCountdown5,
                                                            BombbotCountdown4,
                                                            BombbotCountdown3,
                                                            BombbotCountdown2,
                                                            BombbotCountdown1,
                                                            BombbotCountdown0,
                                                            BombbotCountdownFace1,
                                                            BombbotCountdownFlash,
                                                            MegaweaponPreEx,
                                                            MegaweaponFire,
                                                            MegaweaponCharge,
                                                            MegaweaponFireStop,
                                                            MegaweaponFireHit,
                                                            MegaweaponFlyoff,
                                                            AndroidMarchAmbient,
                                                            AndroidMarchAmbientStop,
                                                            SpawningElevator,
                                                            SpawningElevatorClose,
                                                            AwayteamDoorLock,
                                                            AwayteamDoorUnlock,
                                                            InternalDoorOpenAwayteam,
                                                            InternalDoorCloseAwayteam,
                                                            JuggernautReravidRoar,
                                                            JuggernautReravidStun};
    };

    // Each parameter appears here in three forms: its name, a getter that returns the looked-up
    // object, and an entry in c_all. A new one also needs its getter defined in AudioNames.cpp
    // with Scope::Global. If that definition is forgotten, the header still compiles and the first
    // use of the getter fails at link time.
    struct GlobalParameters {
        // The constant is the text that the getter passes to the lookup. It has the same type as
        // an event name, so handing it to a function that expects an event compiles without
        // complaint.
        static constexpr const char* CameraSpeed = "CAMERA_SPEED";
        static constexpr const char* FireAmount = "FIRE_AMOUNT";
        // This is a separate name from the HYPERJUMP_CHARGE events above. Its position in the
        // struct matters only for c_all; the getter finds it by the identifier.
        static constexpr const char* HyperjumpProgress = "HYPERJUMP_PROGRESS";
        static constexpr const char* TimeScale = "TIME_SCALE";

        // Returns a reference to one shared object, so callers of this getter all work on the same
        // AudioParameter. Bind the result to a reference: a variable declared with plain auto
        // drops the reference and asks for a copy.
        static AudioParameter& CacheVal_CameraSpeed();
        static AudioParameter& CacheVal_FireAmount();
        static AudioParameter& CacheVal_HyperjumpProgress();
        static AudioParameter& CacheVal_TimeScale();

        // Contains the names, not the looked-up parameters, so walking it triggers no lookup. The
        // count of 4 has to rise with each new entry, and the getters are not covered by this
        // list.
        static constexpr std::array<const char*, 4> c_all{CameraSpeed, FireAmount, HyperjumpProgress, TimeScale};
    };

    // Differs from GlobalParameters in the scope used by its getters, which is Scope::Voice. The
    // choice of struct therefore decides how a name is looked up, and moving a parameter from one
    // struct to the other means changing the scope in its definition as well.
    struct VoiceParameters {
        // One parameter name serves the engine events in general; it repeats neither a ship's name
        // nor the 01 that some engine events carry.
        static constexpr const char* EngineSpeed = "ENGINE_SPEED";
        static constexpr const char* BeamProgress = "BEAM_PROGRESS";
        static constexpr const char* AudioDecay = "AUDIO_DECAY";

        // The cached object belongs to the parameter and not to a particular voice, because the
        // getter takes no argument. Calling it for two different voices returns the same
        // reference.
        static AudioParameter& CacheVal_EngineSpeed();
        static AudioParameter& CacheVal_BeamProgress();
        static AudioParameter& CacheVal_AudioDecay();

        // The three names stand in declaration order. An index from this array means nothing in
        // GlobalParameters::c_all: index 0 is ENGINE_SPEED here and CAMERA_SPEED there.
        static constexpr std::array<const char*, 3> c_all{EngineSpeed, BeamProgress, AudioDecay};
    };
};

// Names of the soundtrack and stings.
struct MusicAudioEvents {
    // Has the same layout as the effect events, but its names are in no alphabetical order from
    // the start, and related tracks are often far apart. Search the whole struct for a stem before
    // concluding that a variant does not exist.
    struct Events {
        // The MUSIC_ prefix is what separates this string from REACTOR_SUBCRITICAL among the
        // effects. The prefix is not a rule for the group, though: STOP_MUSIC, DEBRIEF_GOOD,
        // LOADING_DRONE and others do without it, so it cannot serve as a test for music events.
        static constexpr const char* MusicReactorSubcritical = "MUSIC_REACTOR_SUBCRITICAL";
        // Two stop names exist, and neither mentions a track. STOP_MUSIC is the beginning of
        // STOP_MUSIC_FAST, so they have to be compared as whole strings. Some tracks have a stop
        // of their own as well, such as BATTLESTATION_MUSIC_STOP and MESSHALL_MUSIC_STOP.
        static constexpr const char* StopMusic = "STOP_MUSIC";
        static constexpr const char* StopMusicFast = "STOP_MUSIC_FAST";
        // The light and the heavy variant have indices 3 and 5, with an ambient track between
        // them. MUSIC_WEIRDFIGHTERS at index 53 does not share the MUSIC_FIGHTERS_ stem and is
        // missed by a search for it.
        static constexpr const char* MusicFightersLight = "MUSIC_FIGHTERS_LIGHT";
        static constexpr const char* MusicAmbientStandard = "MUSIC_AMBIENT_STANDARD";
        static constexpr const char* MusicFightersHeavy = "MUSIC_FIGHTERS_HEAVY";
        static constexpr const char* MusicReactorCritical = "MUSIC_REACTOR_CRITICAL";
        // START and STOP form a pair here, which most names in this struct do not have. The event
        // is also distinct from AMBIENT_BATTLESTATION_START among the effects, which closes with
        // END.
        static constexpr const char* BattlestationMusicStart = "BATTLESTATION_MUSIC_START";
        static constexpr const char* BattlestationMusicStop = "BATTLESTATION_MUSIC_STOP";
        // The two variants extend MUSIC_AMBIENT_STANDARD, which is a valid event itself. The word
        // STANDARD stays in the name, so the alien variant is MUSIC_AMBIENT_STANDARD_ALIEN and not
        // MUSIC_AMBIENT_ALIEN.
        static constexpr const char* MusicAmbientStandardMysterious = "MUSIC_AMBIENT_STANDARD_MYSTERIOUS";
        static constexpr const char* MusicAmbientStandardAlien = "MUSIC_AMBIENT_STANDARD_ALIEN";
        // The four debrief names are not four outcomes: END stands between GOOD and NEUTRAL, at
        // index 12. Picking an outcome by adding a number to the index of DEBRIEF_GOOD would hit
        // END with 1. The interface group has further names that begin with DEBRIEF_.
        static constexpr const char* DebriefGood = "DEBRIEF_GOOD";
        static constexpr const char* DebriefEnd = "DEBRIEF_END";
        static constexpr const char* DebriefNeutral = "DEBRIEF_NEUTRAL";
        static constexpr const char* DebriefBad = "DEBRIEF_BAD";
        // Six variants stand together at indices 15 to 20. Their endings do not carry over to the
        // ambient tracks: MUSIC_HYPERJUMP_ALIEN corresponds in form to
        // MUSIC_AMBIENT_STANDARD_ALIEN, and there is no MUSIC_AMBIENT_ACTION. Swapping one word
        // for the other therefore gives unknown names.
        static constexpr const char* MusicHyperjumpStandard = "MUSIC_HYPERJUMP_STANDARD";
        static constexpr const char* MusicHyperjumpAction = "MUSIC_HYPERJUMP_ACTION";
        static constexpr const char* MusicHyperjumpAlien = "MUSIC_HYPERJUMP_ALIEN";
        static constexpr const char* MusicHyperjumpMysterious = "MUSIC_HYPERJUMP_MYSTERIOUS";
        static constexpr const char* MusicHyperjumpHazardous = "MUSIC_HYPERJUMP_HAZARDOUS";
        static constexpr const char* MusicHyperjumpGood = "MUSIC_HYPERJUMP_GOOD";
        // The plain name is at index 21, its ALIEN and MYSTERIOUS variants at 76 and 77. In
        // contrast to the ambient tracks the plain form has no STANDARD in it, so the variants
        // simply add their word to the end.
        static constexpr const char* MusicHazardousEnvironment = "MUSIC_HAZARDOUS_ENVIRONMENT";
        // Five names make up this family, spread over indices 22, 23, 40, 41 and 49. START and
        // START_POSITIVE contain the word START, while SAD and NEUTRAL do not, so the suffix does
        // not show which names open a track. One STOP is declared for the family.
        static constexpr const char* MesshallMusicStart = "MESSHALL_MUSIC_START";
        static constexpr const char* MesshallMusicStop = "MESSHALL_MUSIC_STOP";
        // The drone has two closing names, and the slower one, LOADING_DRONE_STOP_SLOW, is
        // declared far below at index 78. The opening name is the bare stem, which is also the
        // beginning of both closing names.
        static constexpr const char* LoadingDrone = "LOADING_DRONE";
        static constexpr const char* LoadingDroneStop = "LOADING_DRONE_STOP";
        // The menu has a good and a bad variant here and a third one, MAINMENU_MUSIC_DLC01,
        // further down. None of the three has a stop name of its own in this struct.
        static constexpr const char* MainmenuMusicGood = "MAINMENU_MUSIC_GOOD";
        static constexpr const char* MainmenuMusicBad = "MAINMENU_MUSIC_BAD";
        // These two leave out the word STANDARD that the other ambient tracks carry. A filter on
        // MUSIC_AMBIENT_ finds all five ambient names, and one on MUSIC_AMBIENT_STANDARD finds
        // only three.
        static constexpr const char* MusicAmbientCrewLosses = "MUSIC_AMBIENT_CREW_LOSSES";
        static constexpr const char* MusicAmbientGoingWell = "MUSIC_AMBIENT_GOING_WELL";
        static constexpr const char* MusicTraining = "MUSIC_TRAINING";
        // Tracks 01 to 07 have indices 31 to 37, so for these n is found at 30 + n. The rule
        // breaks at 8: index 38 is MUSIC_CREDITS_01, and MUSIC_CHAMPION_08 is at 45. Choose the
        // track by its constant.
        static constexpr const char* MusicChampion01 = "MUSIC_CHAMPION_01";
        static constexpr const char* MusicChampion02 = "MUSIC_CHAMPION_02";
        static constexpr const char* MusicChampion03 = "MUSIC_CHAMPION_03";
        static constexpr const char* MusicChampion04 = "MUSIC_CHAMPION_04";
        static constexpr const char* MusicChampion05 = "MUSIC_CHAMPION_05";
        static constexpr const char* MusicChampion06 = "MUSIC_CHAMPION_06";
        static constexpr const char* MusicChampion07 = "MUSIC_CHAMPION_07";
        // The two credits tracks begin with MUSIC_, but the name that stops them in form,
        // CREDITS_MUSIC_STOP, turns the words round and is the last entry of the struct.
        static constexpr const char* MusicCredits01 = "MUSIC_CREDITS_01";
        static constexpr const char* MusicCredits02 = "MUSIC_CREDITS_02";
        static constexpr const char* MesshallMusicStartPositive = "MESSHALL_MUSIC_START_POSITIVE";
        static constexpr const char* MesshallMusicSad = "MESSHALL_MUSIC_SAD";
        // The order is neutral, bad, good at indices 42 to 44, while the debrief tracks run good,
        // neutral, bad with END in between. An outcome stored as a number cannot be used as an
        // offset into both families.
        static constexpr const char* MusicLandingNeutral = "MUSIC_LANDING_NEUTRAL";
        static constexpr const char* MusicLandingBad = "MUSIC_LANDING_BAD";
        static constexpr const char* MusicLandingGood = "MUSIC_LANDING_GOOD";
        static constexpr const char* MusicChampion08 = "MUSIC_CHAMPION_08";
        // The first track has no number and the second has a 2 without an underscore, at indices
        // 46 and 50. Building the name from a number therefore needs a special case for the first
        // track, since MUSIC_MOTHERSHIP1 does not exist here.
        static constexpr const char* MusicMothership = "MUSIC_MOTHERSHIP";
        // The stings begin with STING_ and name what happened last: COMPLETE, FAILED or DEFEAT.
        // The four names are split over two places, and CUT_STINGS_SHORT, which has the plural in
        // the middle, is not matched by a search for the prefix.
        static constexpr const char* StingMissionComplete = "STING_MISSION_COMPLETE";
        static constexpr const char* StingMissionFailed = "STING_MISSION_FAILED";
        static constexpr const char* MesshallMusicNeutral = "MESSHALL_MUSIC_NEUTRAL";
        static constexpr const char* MusicMothership2 = "MUSIC_MOTHERSHIP2";
        static constexpr const char* StingChampionDefeat = "STING_CHAMPION_DEFEAT";
        static constexpr const char* StingMothershipDefeat = "STING_MOTHERSHIP_DEFEAT";
        static constexpr const char* MusicWeirdfighters = "MUSIC_WEIRDFIGHTERS";
        static constexpr const char* CutStingsShort = "CUT_STINGS_SHORT";
        // MUSIC_FINAL_MISSION is the event and FINAL_MISSION_MUSIC, in GlobalParameters below, is
        // the parameter. The same three words in another order give a different string with the
        // same type, so a swap compiles.
        static constexpr const char* MusicFinalMission = "MUSIC_FINAL_MISSION";
        // PAUSE_MENU is two words here and one word in the effect names, which also shows in the
        // identifiers: PauseMenuTestMusic against PausemenuTestSfx. Copying the capital M over to
        // the effects leads to an undeclared name.
        static constexpr const char* PauseMenuTestMusic = "PAUSE_MENU_TEST_MUSIC";
        static constexpr const char* PauseMenuTestMusicStop = "PAUSE_MENU_TEST_MUSIC_STOP";
        static constexpr const char* MusicImminentDanger = "MUSIC_IMMINENT_DANGER";
        // The positive tracks are out of sequence: 1, 4 and 5 have indices 59 to 61, and 6, 2 and
        // 3 have 70 to 72. Adding 1 to the index of track 1 gives track 4.
        static constexpr const char* MusicPositive1 = "MUSIC_POSITIVE_1";
        static constexpr const char* MusicPositive4 = "MUSIC_POSITIVE_4";
        static constexpr const char* MusicPositive5 = "MUSIC_POSITIVE_5";
        // The neutral tracks 1 to 4 and the sad tracks 1 to 4 are each in sequence, at indices 62
        // to 65 and 66 to 69. The numbers have an underscore and no leading zero, in contrast to
        // MUSIC_CHAMPION_01. The positive series has six tracks, so a number valid there can be
        // too high for these two.
        static constexpr const char* MusicNeutral1 = "MUSIC_NEUTRAL_1";
        static constexpr const char* MusicNeutral2 = "MUSIC_NEUTRAL_2";
        static constexpr const char* MusicNeutral3 = "MUSIC_NEUTRAL_3";
        static constexpr const char* MusicNeutral4 = "MUSIC_NEUTRAL_4";
        static constexpr const char* MusicSad1 = "MUSIC_SAD_1";
        static constexpr const char* MusicSad2 = "MUSIC_SAD_2";
        static constexpr const char* MusicSad3 = "MUSIC_SAD_3";
        static constexpr const char* MusicSad4 = "MUSIC_SAD_4";
        static constexpr const char* MusicPositive6 = "MUSIC_POSITIVE_6";
        static constexpr const char* MusicPositive2 = "MUSIC_POSITIVE_2";
        static constexpr const char* MusicPositive3 = "MUSIC_POSITIVE_3";
        static constexpr const char* MusicReravidBoarders = "MUSIC_RERAVID_BOARDERS";
        // The name without an addition and the one ending in QUEEN are both complete events. They
        // use the stem RERAVIDIA, while the boarders' track above uses RERAVID.
        static constexpr const char* MusicReravidiaCutscene = "MUSIC_RERAVIDIA_CUTSCENE";
        static constexpr const char* MusicReravidiaCutsceneQueen = "MUSIC_RERAVIDIA_CUTSCENE_QUEEN";
        static constexpr const char* MusicHazardousEnvironmentAlien = "MUSIC_HAZARDOUS_ENVIRONMENT_ALIEN";
        static constexpr const char* MusicHazardousEnvironmentMysterious = "MUSIC_HAZARDOUS_ENVIRONMENT_MYSTERIOUS";
        static constexpr const char* LoadingDroneStopSlow = "LOADING_DRONE_STOP_SLOW";
        static constexpr const char* MainmenuMusicDlc01 = "MAINMENU_MUSIC_DLC01";
        static constexpr const char* ResetIntroMusic = "RESET_INTRO_MUSIC";
        // The three DLC tracks run backwards: 03 is at index 81, 02 at 82 and 01 at 83. The string
        // keeps DLC and the number together, as in MUSIC_CHAMPION_DLC03, so the pattern of
        // MUSIC_CHAMPION_08 cannot be reused for them.
        static constexpr const char* MusicChampionDlc03 = "MUSIC_CHAMPION_DLC03";
        static constexpr const char* MusicChampionDlc02 = "MUSIC_CHAMPION_DLC02";
        static constexpr const char* MusicChampionDlc01 = "MUSIC_CHAMPION_DLC01";
        // Here the number follows directly, with neither underscore nor leading zero:
        // MUSIC_AWAYTEAM1. The AWAYTEAM_ACTION parameter below is a value name and not a fourth
        // track.
        static constexpr const char* MusicAwayteam1 = "MUSIC_AWAYTEAM1";
        static constexpr const char* MusicAwayteam2 = "MUSIC_AWAYTEAM2";
        static constexpr const char* MusicAwayteam3 = "MUSIC_AWAYTEAM3";
        static constexpr const char* CreditsMusicStop = "CREDITS_MUSIC_STOP";

        // Holds the 88 names of this struct, from index 0 for MUSIC_REACTOR_SUBCRITICAL to 87 for
        // CREDITS_MUSIC_STOP. Names of other groups are not included, so a check whether some text
        // is a known event at all has to walk the arrays of all four groups.
        static constexpr std::array<const char*, 88> c_all{MusicReactorSubcritical,
                                                           StopMusic,
                                                           StopMusicFast,
                                                           MusicFightersLight,
                                                           MusicAmbientStandard,
                                                           MusicFightersHeavy,
                                                           MusicReactorCritical,
                                                           BattlestationMusicStart,
                                                           BattlestationMusicStop,
                                                           MusicAmbientStandardMysterious,
                                                           MusicAmbientStandardAlien,
                                                           DebriefGood,
                                                           DebriefEnd,
                                                           DebriefNeutral,
                                                           DebriefBad,
                                                           MusicHyperjumpStandard,
                                                           MusicHyperjumpAction,
                                                           MusicHyperjumpAlien,
                                                           MusicHyperjumpMysterious,
                                                           MusicHyperjumpHazardous,
                                                           MusicHyperjumpGood,
                                                           MusicHazardousEnvironment,
                                                           MesshallMusicStart,
                                                           MesshallMusicStop,
                                                           LoadingDrone,
                                                           LoadingDroneStop,
                                                           MainmenuMusicGood,
                                                           MainmenuMusicBad,
                                                           MusicAmbientCrewLosses,
                                                           MusicAmbientGoingWell,
                                                           MusicTraining,
                                                           MusicChampion01,
                                                           MusicChampion02,
                                                           MusicChampion03,
                                                           MusicChampion04,
                                                           MusicChampion05,
                                                           MusicChampion06,
                                                           MusicChampion07,
                                                           MusicCredits01,
                                                           MusicCredits02,
                                                           MesshallMusicStartPositive,
                                                           MesshallMusicSad,
                                                           MusicLandingNeutral,
                                                           MusicLandingBad,
                                                           MusicLandingGood,
                                                           MusicChampion08,
                                                           MusicMothership,
                                                           StingMissionComplete,
                                                           StingMissionFailed,
                                                           MesshallMusicNeutral,
                                                           MusicMothership2,
                                                           StingChampionDefeat,
                                                           StingMothershipDefeat,
                                                           MusicWeirdfighters,
                                                           CutStingsShort,
                                                           MusicFinalMission,
                                                           PauseMenuTestMusic,
                                                           PauseMenuTestMusicStop,
                                                           MusicImminentDanger,
                                                           MusicPositive1,
                                                           MusicPositive4,
                                                           MusicPositive5,
                                                           MusicNeutral1,
                                                           MusicNeutral2,
                                                           MusicNeutral3,
                                                           MusicNeutral4,
                                                           MusicSad1,
                                                           MusicSad2,
                                                           MusicSad3,
                                                           MusicSad4,
                                                           MusicPositive6,
                                                           MusicPositive2,
                                                           MusicPositive3,
                                                           MusicReravidBoarders,
                                                           MusicReravidiaCutscene,
                                                           MusicReravidiaCutsceneQueen,
                                                           MusicHazardousEnvironmentAlien,
                                                           MusicHazardousEnvironmentMysterious,
                                                           LoadingDroneStopSlow,
                                                           MainmenuMusicDlc01,
                                                           ResetIntroMusic,
                                                           MusicChampionDlc03,
                                                           MusicChampionDlc02,
                                                           MusicChampionDlc01,
                                                           MusicAwayteam1,
                                                           MusicAwayteam2,
                                                           MusicAwayteam3,
                                                           CreditsMusicStop};
    };

    // The music group has global parameters only. There is no VoiceParameters struct here, so
    // generic code cannot assume that every group offers both kinds.
    struct GlobalParameters {
        // The name differs from the event MUSIC_REACTOR_SUBCRITICAL by more than its ending, as
        // the parameter has no MUSIC_ in front. The getter of the same name passes this text to
        // the lookup.
        static constexpr const char* ReactorSubcriticalProgress = "REACTOR_SUBCRITICAL_PROGRESS";
        static constexpr const char* MothershipDestroyProgress = "MOTHERSHIP_DESTROY_PROGRESS";
        static constexpr const char* FinalMissionMusic = "FINAL_MISSION_MUSIC";
        // Named after the battlestation but kept with the music, so its getter is
        // MusicAudioEvents::GlobalParameters::CacheVal_BattlestationFilter and is not found in the
        // effects' GlobalParameters.
        static constexpr const char* BattlestationFilter = "BATTLESTATION_FILTER";
        static constexpr const char* AwayteamAction = "AWAYTEAM_ACTION";

        // As long as none of these getters has been called, no lookup has taken place, because the
        // cached objects are created on first use. Reading the constants or c_all does not change
        // that.
        static AudioParameter& CacheVal_ReactorSubcriticalProgress();
        static AudioParameter& CacheVal_MothershipDestroyProgress();
        static AudioParameter& CacheVal_FinalMissionMusic();
        static AudioParameter& CacheVal_BattlestationFilter();
        static AudioParameter& CacheVal_AwayteamAction();

        // The entries follow the order of the constants. A sixth parameter needs its constant, its
        // getter with a definition, its entry here and a count of 6.
        static constexpr std::array<const char*, 5> c_all{ReactorSubcriticalProgress, MothershipDestroyProgress,
                                                          FinalMissionMusic, BattlestationFilter, AwayteamAction};
    };
};

// Names of speech and jabber.
struct SpeechAudioEvents {
    // This group has events but no parameter structs, so SpeechAudioEvents has no CacheVal_
    // getters. Most of its names follow numbered series, whose entries are partly out of order;
    // the notes below give the indices.
    struct Events {
        // The first male voice is separated from the others: it has index 0, and JABBER_MALE_2 has
        // index 4. For 2 to 8 the index is n + 2, so 5 gives 7. That rule would give 3 for voice
        // 1, which is RADIOSTATIC.
        static constexpr const char* JabberMale1 = "JABBER_MALE_1";
        // JABBER stands at the end in this name and in SHIPCOMPUTER_JABBER, but at the beginning
        // in the numbered series. Selecting by the prefix JABBER_ leaves these out, and so it does
        // SHIPCOMPUTER_JABBER_BRIEFINGROOM.
        static constexpr const char* CommandJabber = "COMMAND_JABBER";
        static constexpr const char* ShipcomputerJabber = "SHIPCOMPUTER_JABBER";
        // Does not contain the word JABBER at all, though it stands among names that do. A filter
        // on that word would drop it from the group, and the SPEECH_SHIP names as well.
        static constexpr const char* Radiostatic = "RADIOSTATIC";
        static constexpr const char* JabberMale2 = "JABBER_MALE_2";
        static constexpr const char* JabberMale3 = "JABBER_MALE_3";
        static constexpr const char* JabberMale4 = "JABBER_MALE_4";
        static constexpr const char* JabberMale5 = "JABBER_MALE_5";
        static constexpr const char* JabberMale6 = "JABBER_MALE_6";
        static constexpr const char* JabberMale7 = "JABBER_MALE_7";
        static constexpr const char* JabberMale8 = "JABBER_MALE_8";
        // The female voices are listed as 1, 4, 3, 2 at indices 11 to 14, and 5 to 8 follow at 17
        // to 20 after the two SPEECH_SHIP names. Index 12 is therefore voice 4, not 2. To pick a
        // voice at random, choose among the constants and not from a range of c_all.
        static constexpr const char* JabberFemale1 = "JABBER_FEMALE_1";
        static constexpr const char* JabberFemale4 = "JABBER_FEMALE_4";
        static constexpr const char* JabberFemale3 = "JABBER_FEMALE_3";
        static constexpr const char* JabberFemale2 = "JABBER_FEMALE_2";
        // The internal pair closes with END, while the external pair further down closes with
        // STOP. Replacing INTERNAL by EXTERNAL in SPEECH_SHIP_INTERNAL_END gives a name that is
        // not declared here.
        static constexpr const char* SpeechShipInternalStart = "SPEECH_SHIP_INTERNAL_START";
        static constexpr const char* SpeechShipInternalEnd = "SPEECH_SHIP_INTERNAL_END";
        static constexpr const char* JabberFemale5 = "JABBER_FEMALE_5";
        static constexpr const char* JabberFemale6 = "JABBER_FEMALE_6";
        static constexpr const char* JabberFemale7 = "JABBER_FEMALE_7";
        static constexpr const char* JabberFemale8 = "JABBER_FEMALE_8";
        // Champions 01 to 04 run upwards at indices 21 to 24, and the next four run downwards,
        // from 08 at 25 to 05 at 28. The numbers have a leading zero, which the male and female
        // series do not: JABBER_CHAMPION_01 against JABBER_MALE_1.
        static constexpr const char* JabberChampion01 = "JABBER_CHAMPION_01";
        static constexpr const char* JabberChampion02 = "JABBER_CHAMPION_02";
        static constexpr const char* JabberChampion03 = "JABBER_CHAMPION_03";
        static constexpr const char* JabberChampion04 = "JABBER_CHAMPION_04";
        static constexpr const char* JabberChampion08 = "JABBER_CHAMPION_08";
        static constexpr const char* JabberChampion07 = "JABBER_CHAMPION_07";
        static constexpr const char* JabberChampion06 = "JABBER_CHAMPION_06";
        static constexpr const char* JabberChampion05 = "JABBER_CHAMPION_05";
        static constexpr const char* SpeechShipExternalStart = "SPEECH_SHIP_EXTERNAL_START";
        static constexpr const char* SpeechShipExternalStop = "SPEECH_SHIP_EXTERNAL_STOP";
        // The letter and the two-digit number form one word, as in M01. Numbers 01 to 06 have
        // indices 31 to 36, but 37 is M08, and M07 is found only at 49, near the end. All eight
        // exist, although they do not form one block.
        static constexpr const char* JabberYelpM01 = "JABBER_YELP_M01";
        static constexpr const char* JabberYelpM02 = "JABBER_YELP_M02";
        static constexpr const char* JabberYelpM03 = "JABBER_YELP_M03";
        static constexpr const char* JabberYelpM04 = "JABBER_YELP_M04";
        static constexpr const char* JabberYelpM05 = "JABBER_YELP_M05";
        static constexpr const char* JabberYelpM06 = "JABBER_YELP_M06";
        static constexpr const char* JabberYelpM08 = "JABBER_YELP_M08";
        // This series is complete and in order: F01 to F08 have indices 38 to 45, so number n is
        // at 37 + n and F03 is at 40. The male yelps do not allow such a rule.
        static constexpr const char* JabberYelpF01 = "JABBER_YELP_F01";
        static constexpr const char* JabberYelpF02 = "JABBER_YELP_F02";
        static constexpr const char* JabberYelpF03 = "JABBER_YELP_F03";
        static constexpr const char* JabberYelpF04 = "JABBER_YELP_F04";
        static constexpr const char* JabberYelpF05 = "JABBER_YELP_F05";
        static constexpr const char* JabberYelpF06 = "JABBER_YELP_F06";
        static constexpr const char* JabberYelpF07 = "JABBER_YELP_F07";
        static constexpr const char* JabberYelpF08 = "JABBER_YELP_F08";
        // The name without a letter is an event of its own and also the beginning of the A and B
        // variants. The variants are marked by letters, not numbers, so code that reads a number
        // at the end of a jabber name finds none here.
        static constexpr const char* JabberFighterpilot = "JABBER_FIGHTERPILOT";
        static constexpr const char* JabberFighterpilotA = "JABBER_FIGHTERPILOT_A";
        static constexpr const char* JabberFighterpilotB = "JABBER_FIGHTERPILOT_B";
        static constexpr const char* JabberYelpM07 = "JABBER_YELP_M07";
        // Extends SHIPCOMPUTER_JABBER by one word at the end. Both are valid, so code has to
        // choose between them deliberately; leaving off the last word gives the other event and no
        // error.
        static constexpr const char* ShipcomputerJabberBriefingroom = "SHIPCOMPUTER_JABBER_BRIEFINGROOM";

        // Covers the 51 names above, including the ones that are not voices, such as RADIOSTATIC
        // and the SPEECH_SHIP names. Code that wants voices only has to filter the entries. The
        // sequence repeats the irregular order of the declarations.
        static constexpr std::array<const char*, 51> c_all{JabberMale1,
                                                           CommandJabber,
                                                           ShipcomputerJabber,
                                                           Radiostatic,
                                                           JabberMale2,
                                                           JabberMale3,
                                                           JabberMale4,
                                                           JabberMale5,
                                                           JabberMale6,
                                                           JabberMale7,
                                                           JabberMale8,
                                                           JabberFemale1,
                                                           JabberFemale4,
                                                           JabberFemale3,
                                                           JabberFemale2,
                                                           SpeechShipInternalStart,
                                                           SpeechShipInternalEnd,
                                                           JabberFemale5,
                                                           JabberFemale6,
                                                           JabberFemale7,
                                                           JabberFemale8,
                                                           JabberChampion01,
                                                           JabberChampion02,
                                                           JabberChampion03,
                                                           JabberChampion04,
                                                           JabberChampion08,
                                                           JabberChampion07,
                                                           JabberChampion06,
                                                           JabberChampion05,
                                                           SpeechShipExternalStart,
                                                           SpeechShipExternalStop,
                                                           JabberYelpM01,
                                                           JabberYelpM02,
                                                           JabberYelpM03,
                                                           JabberYelpM04,
                                                           JabberYelpM05,
                                                           JabberYelpM06,
                                                           JabberYelpM08,
                                                           JabberYelpF01,
                                                           JabberYelpF02,
                                                           JabberYelpF03,
                                                           JabberYelpF04,
                                                           JabberYelpF05,
                                                           JabberYelpF06,
                                                           JabberYelpF07,
                                                           JabberYelpF08,
                                                           JabberFighterpilot,
                                                           JabberFighterpilotA,
                                                           JabberFighterpilotB,
                                                           JabberYelpM07,
                                                           ShipcomputerJabberBriefingroom};
    };
};

// Names of the interface.
struct UIAudioEvents {
    // The endings vary even more in this group: STOP, END, COMPLETE, HIDE, FAIL and FAILURE all
    // occur. The constants are safe against misspelling but not against picking the wrong partner,
    // so compare the complete stem when closing something.
    struct Events {
        static constexpr const char* ClickSelectCrew = "CLICK_SELECT_CREW";
        static constexpr const char* ClickDeselectCrew = "CLICK_DESELECT_CREW";
        // Tagging has one start and two other names, COMPLETE and STOP. They are listed with
        // COMPLETE first, so the position does not show a sequence. HOLDDOWN_BUTTON below has the
        // same three endings in the order START, STOP, COMPLETE.
        static constexpr const char* TaggingComplete = "TAGGING_COMPLETE";
        static constexpr const char* TaggingStart = "TAGGING_START";
        static constexpr const char* TaggingStop = "TAGGING_STOP";
        // Down, up and click are three separate events. Nothing here derives the click from the
        // other two, so posting BUTTON_DOWN and BUTTON_UP does not post BUTTON_CLICK by means of
        // this header.
        static constexpr const char* ButtonDown = "BUTTON_DOWN";
        static constexpr const char* ButtonUp = "BUTTON_UP";
        static constexpr const char* ButtonClick = "BUTTON_CLICK";
        // The boots have a name of their own that extends the general one. No other piece of gear
        // is singled out, so a name built from an item's type would exist for boots alone.
        static constexpr const char* EquipCrewGear = "EQUIP_CREW_GEAR";
        static constexpr const char* EquipCrewGearBoots = "EQUIP_CREW_GEAR_BOOTS";
        static constexpr const char* ShipUpgradeInstall = "SHIP_UPGRADE_INSTALL";
        // The objective names exist twice, with DEBRIEF_ and with INMISSION_ in front, each with
        // COMPLETE and FAIL. The ending is FAIL here, but FAILURE in HACKING_FAILURE and FAILED in
        // the music group's STING_MISSION_FAILED.
        static constexpr const char* DebriefObjectiveComplete = "DEBRIEF_OBJECTIVE_COMPLETE";
        static constexpr const char* DebriefObjectiveFail = "DEBRIEF_OBJECTIVE_FAIL";
        static constexpr const char* InmissionObjectiveComplete = "INMISSION_OBJECTIVE_COMPLETE";
        static constexpr const char* InmissionObjectiveFail = "INMISSION_OBJECTIVE_FAIL";
        static constexpr const char* DebriefShipDestroyed = "DEBRIEF_SHIP_DESTROYED";
        static constexpr const char* DebriefShipRepaired = "DEBRIEF_SHIP_REPAIRED";
        // Two weights and two actions give four names, ordered by action first: the appear names
        // have indices 17 and 18, the hide names 19 and 20. The partner of an entry is thus two
        // places further on, not next to it: light goes from 17 to 19.
        static constexpr const char* LightElementAppear = "LIGHT_ELEMENT_APPEAR";
        static constexpr const char* HeavyElementAppear = "HEAVY_ELEMENT_APPEAR";
        static constexpr const char* LightElementHide = "LIGHT_ELEMENT_HIDE";
        static constexpr const char* HeavyElementHide = "HEAVY_ELEMENT_HIDE";
        // This pair closes with END and has no COMPLETE form, unlike the tagging and hold-down
        // names.
        static constexpr const char* WheelspinStart = "WHEELSPIN_START";
        static constexpr const char* WheelspinEnd = "WHEELSPIN_END";
        static constexpr const char* DebriefCrewSurvive = "DEBRIEF_CREW_SURVIVE";
        static constexpr const char* DebriefCrewDead = "DEBRIEF_CREW_DEAD";
        // Eight counter names combine direction, resource and start or end, at indices 25 to 32.
        // From 25, add 4 for down, 2 for credits and 1 for the end: COUNTER_CREDITS_DOWN_END is 25
        // + 4 + 2 + 1 = 32. The direction is part of the closing name too, so a counter started
        // with UP has to be closed with UP.
        static constexpr const char* CounterResearchUpStart = "COUNTER_RESEARCH_UP_START";
        static constexpr const char* CounterResearchUpEnd = "COUNTER_RESEARCH_UP_END";
        static constexpr const char* CounterCreditsUpStart = "COUNTER_CREDITS_UP_START";
        static constexpr const char* CounterCreditsUpEnd = "COUNTER_CREDITS_UP_END";
        static constexpr const char* CounterResearchDownStart = "COUNTER_RESEARCH_DOWN_START";
        static constexpr const char* CounterResearchDownEnd = "COUNTER_RESEARCH_DOWN_END";
        static constexpr const char* CounterCreditsDownStart = "COUNTER_CREDITS_DOWN_START";
        static constexpr const char* CounterCreditsDownEnd = "COUNTER_CREDITS_DOWN_END";
        static constexpr const char* DebriefCrewLevelup = "DEBRIEF_CREW_LEVELUP";
        // XPUP is one word in the string, hence the small u in Xpup. The related parameter is
        // spelled differently, XP_LEVEL_PROGRESS, so a search for XPUP does not lead to it.
        static constexpr const char* DebriefCrewXpupStart = "DEBRIEF_CREW_XPUP_START";
        static constexpr const char* DebriefCrewXpupEnd = "DEBRIEF_CREW_XPUP_END";
        // The hold has a STOP and a COMPLETE besides its START. The parameter that goes by a
        // similar name is BUTTONHOLD_PROGRESS, with the words the other way round, so searching
        // for HOLDDOWN does not find it.
        static constexpr const char* HolddownButtonStart = "HOLDDOWN_BUTTON_START";
        static constexpr const char* HolddownButtonStop = "HOLDDOWN_BUTTON_STOP";
        static constexpr const char* HolddownButtonComplete = "HOLDDOWN_BUTTON_COMPLETE";
        // These belong to the interface although they name the reactor; REACTOR_POWERUP and
        // REACTOR_POWERDOWN are effects. ADD_POWER and REMOVE_POWER are two single events and not
        // the start and stop of one sound by their form.
        static constexpr const char* ReactorSystemAddPower = "REACTOR_SYSTEM_ADD_POWER";
        static constexpr const char* ReactorSystemRemovePower = "REACTOR_SYSTEM_REMOVE_POWER";
        static constexpr const char* ReactorSystemUnable = "REACTOR_SYSTEM_UNABLE";
        // Only a few names carry the prefix UI_, namely this one, the hint, the alert bar and the
        // priority tag. Most of the group has no such mark, so UI_ cannot be used to recognise
        // interface events.
        static constexpr const char* UiSmallObjectiveComplete = "UI_SMALL_OBJECTIVE_COMPLETE";
        static constexpr const char* UiTopbarHintAppear = "UI_TOPBAR_HINT_APPEAR";
        // A single word without an underscore. Code that splits names at the underscore gets one
        // part here and must not expect a second.
        static constexpr const char* Chicken = "CHICKEN";
        // The hacking names open with BEGIN, where the rest of the group uses START. Two pairs
        // overlap in their text: HACKING_BEGIN with HACKING_STOP, and HACKING_TRANSMIT_BEGIN with
        // HACKING_TRANSMIT_STOP. SUCCESS, FAILURE and PRESS_KEY stand outside both pairs.
        static constexpr const char* HackingBegin = "HACKING_BEGIN";
        static constexpr const char* HackingStop = "HACKING_STOP";
        static constexpr const char* HackingTransmitBegin = "HACKING_TRANSMIT_BEGIN";
        static constexpr const char* HackingTransmitStop = "HACKING_TRANSMIT_STOP";
        static constexpr const char* HackingFailure = "HACKING_FAILURE";
        static constexpr const char* HackingSuccess = "HACKING_SUCCESS";
        static constexpr const char* HackingPressKey = "HACKING_PRESS_KEY";
        static constexpr const char* UiAlertBarAppear = "UI_ALERT_BAR_APPEAR";
        // The last of the 54 names, at index 53. It has a different stem from the three TAGGING
        // names at the top of the struct.
        static constexpr const char* UiPriorityTag = "UI_PRIORITY_TAG";

        // Repeats the 54 constants in order, so entry i is the i-th declaration counted from 0.
        // The size is part of the type: std::array<const char*, 54> differs from the type of the
        // other groups' arrays, so a function that takes any of them has to be a template or
        // accept a pointer and a length.
        static constexpr std::array<const char*, 54> c_all{ClickSelectCrew,
                                                           ClickDeselectCrew,
                                                           TaggingComplete,
                                                           TaggingStart,
                                                           TaggingStop,
                                                           ButtonDown,
                                                           ButtonUp,
                                                           ButtonClick,
                                                           EquipCrewGear,
                                                           EquipCrewGearBoots,
                                                           ShipUpgradeInstall,
                                                           DebriefObjectiveComplete,
                                                           DebriefObjectiveFail,
                                                           InmissionObjectiveComplete,
                                                           InmissionObjectiveFail,
                                                           DebriefShipDestroyed,
                                                           DebriefShipRepaired,
                                                           LightElementAppear,
                                                           HeavyElementAppear,
                                                           LightElementHide,
                                                           HeavyElementHide,
                                                           WheelspinStart,
                                                           WheelspinEnd,
                                                           DebriefCrewSurvive,
                                                           DebriefCrewDead,
                                                           CounterResearchUpStart,
                                                           CounterResearchUpEnd,
                                                           CounterCreditsUpStart,
                                                           CounterCreditsUpEnd,
                                                           CounterResearchDownStart,
                                                           CounterResearchDownEnd,
                                                           CounterCreditsDownStart,
                                                           CounterCreditsDownEnd,
                                                           DebriefCrewLevelup,
                                                           DebriefCrewXpupStart,
                                                           DebriefCrewXpupEnd,
                                                           HolddownButtonStart,
                                                           HolddownButtonStop,
                                                           HolddownButtonComplete,
                                                           ReactorSystemAddPower,
                                                           ReactorSystemRemovePower,
                                                           ReactorSystemUnable,
                                                           UiSmallObjectiveComplete,
                                                           UiTopbarHintAppear,
                                                           Chicken,
                                                           HackingBegin,
                                                           HackingStop,
                                                           HackingTransmitBegin,
                                                           HackingTransmitStop,
                                                           HackingFailure,
                                                           HackingSuccess,
                                                           HackingPressKey,
                                                           UiAlertBarAppear,
                                                           UiPriorityTag};
    };

    // The interface group has voice parameters but no GlobalParameters, the reverse of the music
    // group. Its getters accordingly use Scope::Voice.
    struct VoiceParameters {
        // The word order differs from the events it resembles: they are DEBRIEF_CREW_XPUP_START
        // and DEBRIEF_CREW_LEVELUP, while the parameter separates XP and LEVEL with an underscore.
        static constexpr const char* XpLevelProgress = "XP_LEVEL_PROGRESS";
        // BUTTONHOLD is one word, so the getter is CacheVal_ButtonholdProgress with a small h.
        // CacheVal_ButtonHoldProgress is not declared and does not compile.
        static constexpr const char* ButtonholdProgress = "BUTTONHOLD_PROGRESS";

        // The reference stays valid for as long as the program runs normally, because it refers to
        // a static inside the getter. It can be kept by a caller, which then saves the function
        // call and the check whether the static has been initialised.
        static AudioParameter& CacheVal_XpLevelProgress();
        static AudioParameter& CacheVal_ButtonholdProgress();

        // Both names are present, so the array has no null entry. Raising the 2 without adding a
        // name would create one, and passing that entry to a string function such as strcmp is
        // undefined behaviour.
        static constexpr std::array<const char*, 2> c_all{XpLevelProgress, ButtonholdProgress};
    };
};

}  // namespace AudioNames
