/*
 * Holds the player's settings and records that stand apart from a single campaign: sensitivities,
 * volumes, completion flags and the last and completing crews with their ships. VisitRecordFields
 * passes the fields to the save code, Upgrade adapts values from older files, and
 * CheckLoadedValues replaces numbers out of range. Sensitivities exist in two sets, and the
 * current input decides which set the getters and setters use. The setters mark the record dirty
 * when they change something.
 */
#include "game/frame/persistence/SystemData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/interaction/UIInteractionStack.h"

namespace {
// Files up to this version predate the current sensitivity scale.
constexpr int32_t c_versionSensitivityReset = 10127;
// Files up to this version predate the crew voice volume.
constexpr int32_t c_versionCrewVolume = 12669;

// Without an interaction stack, as when the interface is not up, the answer is false and the
// non-controller values apply.
bool ControllerIsActive() {
    UIInteractionStack* stack = UIInteractionStack::Instance();
    return stack && stack->IsControllerStack();
}
}  // namespace

void SystemData::SetUpNew() {
    m_useGyroAim = false;
    SetDirty();
}

// Works on inclusive limits. A file of version 10127 gets new sensitivities and a crew volume, one
// of version 12000 the crew volume alone, and one of version 12670 nothing.
void SystemData::Upgrade(int32_t fromVersion, int32_t toVersion) {
    if (fromVersion <= c_versionSensitivityReset) {
        m_sensitivityTargeting = 0.5f;
        m_sensitivityCamera = 0.5f;
        m_sensitivityInternalCamera = 0.5f;
        SetDirty();
        m_sfxCrewVolume = 1.0f;
    } else if (fromVersion <= c_versionCrewVolume) {
        m_sfxCrewVolume = 1.0f;
    }
}

// Guards against damaged or hand-edited numbers. A value that is not finite or lies outside 0 to 1
// is replaced by the one a newly built SystemData has; 0 and 1 themselves are kept.
void SystemData::CheckLoadedValues() {
    const SystemData defaults;
    // Takes the value by reference and mends it in place. The field's name is passed along so that
    // the warning tells which setting was replaced.
    auto check = [](const char* field, float& value, float fallback) {
        if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return;
        DebugLogWrapper::LogWarning("[SAVE] " + std::string(field) + " " + std::to_string(value) +
                                    " is not a value between 0 and 1; using " + std::to_string(fallback));
        value = fallback;
    };
    check("m_sensitivityTargeting", m_sensitivityTargeting, defaults.m_sensitivityTargeting);
    check("m_sensitivityCamera", m_sensitivityCamera, defaults.m_sensitivityCamera);
    check("m_sensitivityInternalCamera", m_sensitivityInternalCamera, defaults.m_sensitivityInternalCamera);
    check("m_sensitivityTargetingController", m_sensitivityTargetingController,
          defaults.m_sensitivityTargetingController);
    check("m_sensitivityCameraController", m_sensitivityCameraController, defaults.m_sensitivityCameraController);
    check("m_sensitivityInternalCameraController", m_sensitivityInternalCameraController,
          defaults.m_sensitivityInternalCameraController);
    check("m_musicVolume", m_musicVolume, defaults.m_musicVolume);
    check("m_sfxVolume", m_sfxVolume, defaults.m_sfxVolume);
    check("m_sfxCrewVolume", m_sfxCrewVolume, defaults.m_sfxCrewVolume);
}

// Takes settings over from another record and strips it in doing so: the stats, crews and ships
// are moved, not copied. Afterwards the source has no ships, so it should be discarded and not
// saved.
void SystemData::CopyBase(SystemData& from) {
    m_invertY = from.m_invertY;
    m_muteMusic = from.m_muteMusic;
    m_sensitivityTargeting = from.m_sensitivityTargeting;
    m_sensitivityCamera = from.m_sensitivityCamera;
    m_sensitivityInternalCamera = from.m_sensitivityInternalCamera;
    m_horizontalInvertInBomber = from.m_horizontalInvertInBomber;
    m_musicVolume = from.m_musicVolume;
    m_sfxVolume = from.m_sfxVolume;
    m_nonSteamStats = std::move(from.m_nonSteamStats);
    m_noVibration = from.m_noVibration;
    m_blockHints = from.m_blockHints;
    m_useGyroAim = from.m_useGyroAim;
    m_useInvertYGyroAim = from.m_useInvertYGyroAim;
    m_cameraShake = from.m_cameraShake;
    m_hasCompletedGame = from.m_hasCompletedGame;
    m_hasCompletedDLC1 = from.m_hasCompletedDLC1;
    m_completionCrew = std::move(from.m_completionCrew);
    m_completionShip = std::move(from.m_completionShip);
    m_lastPlayedCrew = std::move(from.m_lastPlayedCrew);
    m_lastPlayedShip = std::move(from.m_lastPlayedShip);
    m_useSmallUI = from.m_useSmallUI;
    m_keyboardOnlyWaypoint = from.m_keyboardOnlyWaypoint;
    m_hasAlertedChallenge = from.m_hasAlertedChallenge;
    m_useAltMouseClicks = from.m_useAltMouseClicks;
    SetDirty();
}

// Exact comparison is intended: setting the same value again, as a slider may do, leaves the dirty
// mark alone.
void SystemData::SetIfChanged(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

// Returns a reference to one of the two fields, so that the caller writes straight into the set in
// use.
float& SystemData::Active(float& touch, float& controller) { return ControllerIsActive() ? controller : touch; }

// Maps a normalised setting to the range min to max along a square curve, which gives finer steps
// at the low end. With s = 0.5 the result lies a quarter of the way up: for a range of 1 to 5 that
// is 2. The cap keeps a setting above 1 from going past max.
float SystemData::Actual(float s, float min, float max) { return min + (max - min) * std::min(s * s, 1.0f); }

// Clamps before comparing, so pushing a slider on past its end does not count as a change. The
// other input's value stays as it was.
void SystemData::SetSensitivity(float& touch, float& controller, float amt) {
    SetIfChanged(Active(touch, controller), std::clamp(amt, 0.0f, 1.0f));
}

float SystemData::GetSensitivityTargetingNormalised() const {
    return ControllerIsActive() ? m_sensitivityTargetingController : m_sensitivityTargeting;
}
// Each input has its own limits as well as its own setting, so the same normalised value can give
// different speeds. The getters for the two cameras work alike.
float SystemData::GetSensitivityTargetingActual() const {
    return ControllerIsActive() ? Actual(m_sensitivityTargetingController, c_minTaggingSensitivityController,
                                         c_maxTaggingSensitivityController)
                                : Actual(m_sensitivityTargeting, c_minTaggingSensitivity, c_maxTaggingSensitivity);
}
void SystemData::SetSensitivityTargeting(float amt) {
    SetSensitivity(m_sensitivityTargeting, m_sensitivityTargetingController, amt);
}

float SystemData::GetSensitivityCameraNormalised() const {
    return ControllerIsActive() ? m_sensitivityCameraController : m_sensitivityCamera;
}
float SystemData::GetSensitivityCameraActual() const {
    return ControllerIsActive() ? Actual(m_sensitivityCameraController, c_minOrbitCamSensitivityController,
                                         c_maxOrbitCamSensitivityController)
                                : Actual(m_sensitivityCamera, c_minOrbitCamSensitivity, c_maxOrbitCamSensitivity);
}
void SystemData::SetSensitivityCamera(float amt) {
    SetSensitivity(m_sensitivityCamera, m_sensitivityCameraController, amt);
}

float SystemData::GetSensitivityInternalCameraNormalised() const {
    return ControllerIsActive() ? m_sensitivityInternalCameraController : m_sensitivityInternalCamera;
}
float SystemData::GetSensitivityInternalCameraActual() const {
    return ControllerIsActive()
               ? Actual(m_sensitivityInternalCameraController, c_minInternalCamSensitivityController,
                        c_maxInternalCamSensitivityController)
               : Actual(m_sensitivityInternalCamera, c_minInternalCamSensitivity, c_maxInternalCamSensitivity);
}
void SystemData::SetSensitivityInternalCamera(float amt) {
    SetSensitivity(m_sensitivityInternalCamera, m_sensitivityInternalCameraController, amt);
}

// Looks the key up without adding it; a stat never recorded reads as 0.
int32_t SystemData::GetStatFor(const std::string& key) const {
    auto it = m_nonSteamStats.find(key);
    return it == m_nonSteamStats.end() ? 0 : it->second;
}

// Stores copies, so later changes to the crew or ship in play do not reach this record. Copying a
// ship resets its mission counters, so the stored one starts at zero.
void SystemData::SetLastPlayedCrew(const CrewList& crew, const ShipUpgradeData& ship) {
    m_lastPlayedCrew = CopyCrewList(crew);
    m_lastPlayedShip = std::make_unique<ShipUpgradeData>(ship);
    SetDirty();
}

void SystemData::SetCompletionCrew(const CrewList& crew, const ShipUpgradeData& ship) {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    // The test for mode also covers state: mode is null whenever state is, so the right-hand side
    // never uses a null state.
    if (mode && mode->GetIdentifierName() == state->GetGameModeNameMainCampaign()) {
        m_hasCompletedGame = true;
        m_completionCrew = CopyCrewList(crew);
        m_completionShip = std::make_unique<ShipUpgradeData>(ship);
    } else {
        // Crew and ship are left untouched here, so the ones stored for the main campaign survive
        // finishing another mode.
        m_hasCompletedDLC1 = true;
    }
    SetDirty();
}

// May be null: after completion the last played ship is not used as a fallback. The record keeps
// ownership, and storing a new ship destroys the one returned earlier, so callers should not hold
// on to the pointer.
const ShipUpgradeData* SystemData::GetStatueShip() const {
    return m_hasCompletedGame ? m_completionShip.get() : m_lastPlayedShip.get();
}

void SystemData::SetDefeatedDLC01Champions(const std::vector<std::string>& champs) {
    m_defeatedDLC01Champions = champs;
    SetDirty();
}

// A setting that is to be saved needs its own entry here. The quoted name is separate from the
// member, so renaming the member must leave the text alone if existing files are to match. The two
// ship pointers can be null when visited.
void SystemData::VisitRecordFields(SaveFieldVisitor& v) {
    SaveField(v, "m_invertY", m_invertY);
    SaveField(v, "m_muteMusic", m_muteMusic);
    SaveField(v, "m_sensitivityTargeting", m_sensitivityTargeting);
    SaveField(v, "m_sensitivityCamera", m_sensitivityCamera);
    SaveField(v, "m_sensitivityInternalCamera", m_sensitivityInternalCamera);
    SaveField(v, "m_sensitivityTargetingController", m_sensitivityTargetingController);
    SaveField(v, "m_sensitivityCameraController", m_sensitivityCameraController);
    SaveField(v, "m_sensitivityInternalCameraController", m_sensitivityInternalCameraController);
    SaveField(v, "m_horizontalInvertInBomber", m_horizontalInvertInBomber);
    SaveField(v, "m_musicVolume", m_musicVolume);
    SaveField(v, "m_sfxVolume", m_sfxVolume);
    SaveField(v, "m_sfxCrewVolume", m_sfxCrewVolume);
    SaveField(v, "m_nonSteamStats", m_nonSteamStats);
    SaveField(v, "m_noVibration", m_noVibration);
    SaveField(v, "m_blockHints", m_blockHints);
    SaveField(v, "m_useGyroAim", m_useGyroAim);
    SaveField(v, "m_keyboardOnlyWaypoint", m_keyboardOnlyWaypoint);
    SaveField(v, "m_useInvertYGyroAim", m_useInvertYGyroAim);
    SaveField(v, "m_cameraShake", m_cameraShake);
    SaveField(v, "m_hasCompletedGame", m_hasCompletedGame);
    SaveField(v, "m_hasCompletedDLC1", m_hasCompletedDLC1);
    SaveField(v, "m_hasAlertedChallenge", m_hasAlertedChallenge);
    SaveField(v, "m_completionCrew", m_completionCrew);
    SaveField(v, "m_completionShip", m_completionShip);
    SaveField(v, "m_lastPlayedCrew", m_lastPlayedCrew);
    SaveField(v, "m_lastPlayedShip", m_lastPlayedShip);
    SaveField(v, "m_useSmallUI", m_useSmallUI);
    SaveField(v, "m_useSmallUIEvenOnSteamDeck", m_useSmallUIEvenOnSteamDeck);
    SaveField(v, "m_getLastPlayedDLC", m_getLastPlayedDLC);
    SaveField(v, "m_defeatedDLC01Champions", m_defeatedDLC01Champions);
    SaveField(v, "m_useAltMouseClicks", m_useAltMouseClicks);
}
