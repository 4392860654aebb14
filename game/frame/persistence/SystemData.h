// The record of the installation rather than of a campaign: the player's options, achievement
// statistics, completion, the crew and ship shown on the statue and main menu, and the game mode
// last played. Written to the system file only when marked changed; the volume and sensitivity
// setters mark it only when the value changes, every other setter always.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/GenericDataSaveable.h"
#include "game/frame/persistence/SaveDataRecords.h"

class SystemData : public GenericDataSaveable {
public:
    static constexpr float c_minTaggingSensitivity = 0.05f;
    static constexpr float c_maxTaggingSensitivity = 1.625f;
    static constexpr float c_minTaggingSensitivityController = 0.25f;
    static constexpr float c_maxTaggingSensitivityController = 1.5f;
    static constexpr float c_minOrbitCamSensitivity = 0.05f;
    static constexpr float c_maxOrbitCamSensitivity = 1.5f;
    static constexpr float c_minOrbitCamSensitivityController = 0.5f;
    static constexpr float c_maxOrbitCamSensitivityController = 2.0f;
    static constexpr float c_minInternalCamSensitivity = 0.025f;
    static constexpr float c_maxInternalCamSensitivity = 0.5f;
    static constexpr float c_minInternalCamSensitivityController = 0.125f;
    static constexpr float c_maxInternalCamSensitivityController = 0.65f;

    bool IsDirty() const { return m_isDirty; }
    void ClearDirtyFlag() { m_isDirty = false; }

    void SetUpNew() override;
    void Upgrade(int32_t fromVersion, int32_t toVersion) override;
    // Sensitivities and volumes outside 0..1, or not finite, get the constructor's value.
    void CheckLoadedValues() override;
    // Takes over the kept part of `from` (emptied of it), then marks this record changed.
    void CopyBase(SystemData& from);

    // --- Options ----------------------------------------------------------------------------------
    bool GetInvert() const { return m_invertY; }
    void SetInvert(bool invert) {
        m_invertY = invert;
        SetDirty();
    }
    bool GetMusic() const { return !m_muteMusic; }
    void SetMusic(bool musicOn) {
        m_muteMusic = !musicOn;
        SetDirty();
    }
    float GetMusicVolume() const { return m_musicVolume; }
    float GetSFXVolume() const { return m_sfxVolume; }
    float GetCrewSFXVolume() const { return m_sfxCrewVolume; }
    void SetMusicVolume(float vol) { SetIfChanged(m_musicVolume, vol); }
    void SetSFXVolume(float vol) { SetIfChanged(m_sfxVolume, vol); }
    void SetCrewSFXVolume(float vol) { SetIfChanged(m_sfxCrewVolume, vol); }
    bool AllowVibration() const { return !m_noVibration; }
    void SetAllowVibration(bool allow) {
        m_noVibration = !allow;
        SetDirty();
    }
    bool BlockHints() const { return m_blockHints; }
    void SetHintsAllowed(bool allowed) {
        m_blockHints = !allowed;
        SetDirty();
    }
    bool UseGyroAim() const { return m_useGyroAim; }
    void SetGyroAim(bool allowed) {
        m_useGyroAim = allowed;
        SetDirty();
    }
    bool GetInvertYMotionAiming() const { return m_useInvertYGyroAim; }
    void SetInvertYMotionAiming(bool inv) {
        m_useInvertYGyroAim = inv;
        SetDirty();
    }
    bool GetHorizontalZoomedFlip() const { return m_horizontalInvertInBomber; }
    float GetInsideBomberHorizontalMultiplier() const { return m_horizontalInvertInBomber ? 1.0f : -1.0f; }
    void SetHorizontalZoomedFlip(bool hzoomFlip) {
        m_horizontalInvertInBomber = hzoomFlip;
        SetDirty();
    }
    bool GetKeyboardOnlyWaypoint() const { return m_keyboardOnlyWaypoint; }
    void SetKeyboardOnlyWaypoint(bool kOnly) {
        m_keyboardOnlyWaypoint = kOnly;
        SetDirty();
    }
    bool AllowCameraShake() const { return m_cameraShake; }
    void ToggleCameraShake() {
        m_cameraShake = !m_cameraShake;
        SetDirty();
    }
    bool GetSmallUI() const { return m_useSmallUI; }
    void SetSmallUI(bool smallUI) {
        m_useSmallUI = smallUI;
        SetDirty();
    }
    bool UseAltMouseClicks() const { return m_useAltMouseClicks; }
    void SetUseAltMouseClicks(bool altMouseclicks) {
        m_useAltMouseClicks = altMouseclicks;
        SetDirty();
    }

    // --- Sensitivities of the active control method (the controller while its stack is current)
    float GetSensitivityTargetingNormalised() const;
    float GetSensitivityTargetingActual() const;
    void SetSensitivityTargeting(float amt);
    float GetSensitivityCameraNormalised() const;
    float GetSensitivityCameraActual() const;
    void SetSensitivityCamera(float amt);
    float GetSensitivityInternalCameraNormalised() const;
    float GetSensitivityInternalCameraActual() const;
    void SetSensitivityInternalCamera(float amt);

    // --- Achievement statistics -------------------------------------------------------------------
    int32_t GetStatFor(const std::string& key) const;
    void SetStatFor(const std::string& key, int32_t val) {
        m_nonSteamStats[key] = val;
        SetDirty();
    }

    // --- Completion and statue --------------------------------------------------------------------
    void SetLastPlayedCrew(const CrewList& crew, const ShipUpgradeData& ship);
    // The main campaign keeps the crew and ship; any other mode only marks its own completion.
    void SetCompletionCrew(const CrewList& crew, const ShipUpgradeData& ship);
    bool HasCompletedGame() const { return m_hasCompletedGame; }
    bool HasCompletedDLC1() const { return m_hasCompletedDLC1; }
    const CrewList& GetStatueCrew() const { return m_hasCompletedGame ? m_completionCrew : m_lastPlayedCrew; }
    // Adds to the statue crew (the main menu's stand-ins while it is empty); written with the next save.
    void AddStatueCrewMember(std::unique_ptr<CrewMemberData> member) {
        (m_hasCompletedGame ? m_completionCrew : m_lastPlayedCrew).push_back(std::move(member));
        SetDirty();
    }
    const ShipUpgradeData* GetStatueShip() const;
    void SetDefeatedDLC01Champions(const std::vector<std::string>& champs);
    std::vector<std::string>& GetDefeatedDLC01Champions() { return m_defeatedDLC01Champions; }
    void SetLastPlayedDLC(const std::string& dlcPack) {
        m_getLastPlayedDLC = dlcPack;
        SetDirty();
    }
    const std::optional<std::string>& GetLastPlayedDLC() const { return m_getLastPlayedDLC; }
    void SetChallengeAlertComplete() {
        m_hasAlertedChallenge = true;
        SetDirty();
    }
    bool HasAlertedChallenge() const { return m_hasAlertedChallenge; }

protected:
    void VisitRecordFields(SaveFieldVisitor& v) override;
    void SetDirty() { m_isDirty = true; }

private:
    void SetIfChanged(float& field, float value);
    // The stored value for the active method, and the limits that map it.
    static float& Active(float& touch, float& controller);
    static float Actual(float s, float min, float max);
    void SetSensitivity(float& touch, float& controller, float amt);

    bool m_invertY = false;
    bool m_muteMusic = false;
    float m_sensitivityTargeting = 0.5f;
    float m_sensitivityCamera = 0.5f;
    float m_sensitivityInternalCamera = 0.5f;
    float m_sensitivityTargetingController = 0.5f;
    float m_sensitivityCameraController = 0.5f;
    float m_sensitivityInternalCameraController = 0.5f;
    bool m_horizontalInvertInBomber = false;
    float m_musicVolume = 0.9f;
    float m_sfxVolume = 1.0f;
    float m_sfxCrewVolume = 1.0f;
    std::map<std::string, int32_t> m_nonSteamStats;
    bool m_noVibration = false;
    bool m_blockHints = false;
    bool m_useGyroAim = false;
    bool m_keyboardOnlyWaypoint = false;
    bool m_useInvertYGyroAim = false;
    bool m_cameraShake = true;
    bool m_hasCompletedGame = false;
    bool m_hasCompletedDLC1 = false;
    bool m_hasAlertedChallenge = false;
    CrewList m_completionCrew;
    std::unique_ptr<ShipUpgradeData> m_completionShip;
    CrewList m_lastPlayedCrew;
    std::unique_ptr<ShipUpgradeData> m_lastPlayedShip;
    bool m_useSmallUI = false;
    bool m_useSmallUIEvenOnSteamDeck = false;  // reserved
    std::optional<std::string> m_getLastPlayedDLC;
    std::vector<std::string> m_defeatedDLC01Champions;
    bool m_useAltMouseClicks = false;

    bool m_isDirty = false;  // not saved
};
