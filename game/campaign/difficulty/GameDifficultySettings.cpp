/*
 * Works out how hard the game is from authored tiers, the player's chosen option and the
 * campaign's progress. Research points pick a tier and an offset shifts it, while the option
 * selects separate damage and health multipliers. Hack codes get their length and number from the
 * times hacked and the research. Several questions come in two forms: one takes all its inputs,
 * the other reads them from the campaign save and falls back to Classic or zero without one.
 */
#include "game/campaign/difficulty/GameDifficultySettings.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_ASSET(GameDifficultySettings);

namespace {

// Null when the save access, the campaign container or its data is absent; the callers supply
// their own fallbacks.
const SaveData* CampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    return campaign ? campaign->GetData() : nullptr;
}

SaveData::Difficulty CurrentOption() {
    const SaveData* save = CampaignSave();
    return save ? save->GetCurrentGameDifficulty() : SaveData::Difficulty::Classic;
}

}  // namespace

void GameDifficultySettings::DynamicDifficultyVariable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_easiestValue", m_easiestValue);
    engine::Field(v, "m_hardestValue", m_hardestValue);
}

// Goes from the easiest value at t 0 to the hardest at 1, with t held in that range. From 1 to 2,
// t 0.25 gives 1.25 and t 3 gives 2. The hardest value may be the smaller number.
float GameDifficultySettings::DynamicDifficultyVariable::GetResult(float t) const {
    return m_easiestValue + std::clamp(t, 0.0f, 1.0f) * (m_hardestValue - m_easiestValue);
}

// Runs the other way from GetResult: 1 gives the easiest value and 0 the hardest. From 1 to 2, an
// adjustment of 0.25 gives 1 + 0.75 = 1.75.
float GameDifficultySettings::DynamicDifficultyVariable::GetKickResult(float difficultyAdjust01) const {
    return m_easiestValue + (m_hardestValue - m_easiestValue) * std::clamp(1.0f - difficultyAdjust01, 0.0f, 1.0f);
}

void GameDifficultySettings::DifficultySetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minResearchPoints", m_minResearchPoints);
    engine::Field(v, "m_enemyDamageMultiplier", m_enemyDamageMultiplier);
    engine::Field(v, "m_enemyAccuracy", m_enemyAccuracy);
    engine::Field(v, "m_enemyHealthMultiplier", m_enemyHealthMultiplier);
    engine::Field(v, "m_newRecruitStartingLevel0Based", m_newRecruitStartingLevel0Based);
    engine::Field(v, "m_defaultShip", m_defaultShip);
    engine::Field(v, "m_minBoardersTotal", m_minBoardersTotal);
    engine::Field(v, "m_maxBoardersTotal", m_maxBoardersTotal);
    engine::Field(v, "m_maxBoardersTougher", m_maxBoardersTougher);
    engine::Field(v, "m_minBoardersTougher", m_minBoardersTougher);
    engine::Field(v, "m_maxGroupAlign", m_maxGroupAlign);
    engine::Field(v, "m_maxWingsDirect", m_maxWingsDirect);
    engine::Field(v, "m_shapingDifficultyModifierOffset", m_shapingDifficultyModifierOffset);
    engine::Field(v, "m_newRecruitEquipmentPresetName", m_newRecruitEquipmentPresetName);
    engine::Field(v, "m_passengerHealthMultiplier", m_passengerHealthMultiplier);
}

void GameDifficultySettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_panicStationsDamageMultiplier", m_panicStationsDamageMultiplier);
    engine::Field(v, "m_casualDamageMultiplier", m_casualDamageMultiplier);
    engine::Field(v, "m_casualEnemyHealthMultiplier", m_casualEnemyHealthMultiplier);
    engine::Field(v, "m_panicStationsEnemyHealthMultiplier", m_panicStationsEnemyHealthMultiplier);
    engine::Field(v, "m_casualBoarderMultiplier", m_casualBoarderMultiplier);
    engine::Field(v, "m_classicDamageMultiplier", m_classicDamageMultiplier);
    engine::Field(v, "m_classicEnemyHealthMultiplier", m_classicEnemyHealthMultiplier);
    engine::Field(v, "m_difficultySettings", m_difficultySettings);
}

// Classic shares the default branch with values outside the enum, so an unknown option still gets
// a multiplier. The other switches on the option do the same.
float GameDifficultySettings::GetOverallDamageMultiplier(SaveData::Difficulty option) const {
    switch (option) {
        case SaveData::Difficulty::Casual:
            return m_casualDamageMultiplier;
        case SaveData::Difficulty::PanicStation:
            return m_panicStationsDamageMultiplier;
        default:
            return m_classicDamageMultiplier;
    }
}

float GameDifficultySettings::GetOverallEnemyHealthMultiplier(SaveData::Difficulty option) const {
    switch (option) {
        case SaveData::Difficulty::Casual:
            return m_casualEnemyHealthMultiplier;
        case SaveData::Difficulty::PanicStation:
            return m_panicStationsEnemyHealthMultiplier;
        default:
            return m_classicEnemyHealthMultiplier;
    }
}

// These are fixed numbers, not authored fields, so tuning the asset leaves them as they are.
float GameDifficultySettings::GetOverallEnemyHealthMultiplierDocker(SaveData::Difficulty option) {
    switch (option) {
        case SaveData::Difficulty::Casual:
            return 0.9f;
        case SaveData::Difficulty::PanicStation:
            return 1.2f;
        default:
            return 1.1f;
    }
}

// Only the Casual value is authored; the other two are fixed here.
float GameDifficultySettings::GetBoarderDamageMultiplier(SaveData::Difficulty option) const {
    switch (option) {
        case SaveData::Difficulty::Casual:
            return m_casualBoarderMultiplier;
        case SaveData::Difficulty::PanicStation:
            return 1.1f;
        default:
            return 1.05f;
    }
}

// The forms without an option look it up at each call, so a change of option counts from the next
// call on.
float GameDifficultySettings::GetOverallDamageMultiplier() const { return GetOverallDamageMultiplier(CurrentOption()); }
float GameDifficultySettings::GetOverallEnemyHealthMultiplier() const {
    return GetOverallEnemyHealthMultiplier(CurrentOption());
}
float GameDifficultySettings::GetOverallEnemyHealthMultiplierDocker() const {
    return GetOverallEnemyHealthMultiplierDocker(CurrentOption());
}
float GameDifficultySettings::GetBoarderDamageMultiplier() const { return GetBoarderDamageMultiplier(CurrentOption()); }

// Finds the last tier whose minimum the research reaches, then applies the offset and holds the
// result within the list. With minimums of 0, 1000 and 5000, research 1200 stops at index 1;
// offset 5 makes 6, held to 2, and offset -3 ends at 0.
int32_t GameDifficultySettings::GetDifficultySettingIndex(int32_t research, int32_t offset) const {
    // In an empty list 0 is no valid index either; the getters by index check the range again and
    // answer with defaults.
    if (m_difficultySettings.empty()) return 0;
    int32_t base = 0;
    for (size_t i = 0; i < m_difficultySettings.size(); ++i) {
        // Stops at the first minimum out of reach, so the tiers must be in ascending order.
        // Research below the first minimum leaves the base at 0.
        if (m_difficultySettings[i].m_minResearchPoints > research) break;
        base = static_cast<int32_t>(i);
    }
    const int32_t last = static_cast<int32_t>(m_difficultySettings.size()) - 1;
    // Summed in 64 bits: an offset from save data must not overflow into a wrong tier.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{base} + offset, 0, last));
}

// An index outside the list gets the value a fresh DifficultySetting starts with. The next three
// getters follow the same rule for their own fields.
float GameDifficultySettings::GetDifficultySettingPassengerHealthMultiplier(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_difficultySettings.size()))
        return DifficultySetting{}.m_passengerHealthMultiplier;
    return m_difficultySettings[static_cast<size_t>(index)].m_passengerHealthMultiplier;
}

float GameDifficultySettings::GetDifficultySettingEnemyHealthMultiplier(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_difficultySettings.size()))
        return DifficultySetting{}.m_enemyHealthMultiplier;
    return m_difficultySettings[static_cast<size_t>(index)].m_enemyHealthMultiplier;
}

int32_t GameDifficultySettings::GetDifficultySettingMaxGroupAlign(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_difficultySettings.size()))
        return DifficultySetting{}.m_maxGroupAlign;
    return m_difficultySettings[static_cast<size_t>(index)].m_maxGroupAlign;
}

int32_t GameDifficultySettings::GetDifficultySettingMaxWingsDirect(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_difficultySettings.size()))
        return DifficultySetting{}.m_maxWingsDirect;
    return m_difficultySettings[static_cast<size_t>(index)].m_maxWingsDirect;
}

float GameDifficultySettings::GetDifficultySettingEnemyDamageMultiplier(int32_t index, float difficultyAdjust01) const {
    // No tier (a broken offset or no tiers authored): the enemies hit as authored.
    if (index < 0 || index >= static_cast<int32_t>(m_difficultySettings.size())) return 1.0f;
    // The adjustment eases the fight: 1 gives the tier's easiest damage and 0 its hardest.
    return m_difficultySettings[static_cast<size_t>(index)].m_enemyDamageMultiplier.GetKickResult(difficultyAdjust01);
}

int32_t GameDifficultySettings::GetCurrentDifficultySettingIndex(int32_t offset) const {
    const SaveData* save = CampaignSave();
    return GetDifficultySettingIndex(save ? save->GetResearch() : 0, offset);
}

const GameDifficultySettings::DifficultySetting& GameDifficultySettings::GetCurrentDifficultySetting(
    int32_t offset) const {
    // Static because a reference to it is returned, and a plain local would be gone by then.
    static const DifficultySetting none;
    if (m_difficultySettings.empty()) return none;
    // The list is not empty here and the index is clamped to it, so the access stays in range. The
    // reference points into the list and holds only while the list is unchanged.
    return m_difficultySettings[static_cast<size_t>(GetCurrentDifficultySettingIndex(offset))];
}

// Turns the automatic kinds into a fixed one; other kinds pass through unchanged. Under Auto, 0
// hacks give Starter and 1 gives Medium whatever the research; with 4 hacks, 24999 research gives
// Medium and 25000 gives Hard.
GameDifficultySettings::CodeDifficulty GameDifficultySettings::ResolveCodeDifficulty(CodeDifficulty difficulty,
                                                                                     int32_t timesHacked,
                                                                                     int32_t research) {
    switch (difficulty) {
        case CodeDifficulty::Auto:
            if (timesHacked <= 0) return CodeDifficulty::Starter;
            if (timesHacked == 1 || research < 25000) return CodeDifficulty::Medium;
            return CodeDifficulty::Hard;
        case CodeDifficulty::AutoEasy:
            if (timesHacked <= 0) return CodeDifficulty::Starter;
            if (timesHacked == 1) return CodeDifficulty::Medium;
            return research >= 12000 ? CodeDifficulty::Medium : CodeDifficulty::Easy;
        case CodeDifficulty::AutoHard:
            // AutoHard does not go as low as Starter: 0 and 1 hacks both give Easy, and the
            // research decides from 2 on.
            if (timesHacked <= 1) return CodeDifficulty::Easy;
            return research >= 12000 ? CodeDifficulty::Hard : CodeDifficulty::Medium;
        default:
            return difficulty;
    }
}

namespace {

// An even draw of one of two values.
int32_t EitherOf(int32_t a, int32_t b) { return engine::SharedRandom::Range(0, 2) == 0 ? a : b; }

}  // namespace

// Settles the kind first, then the length and number of codes for it. Where two values are
// possible the shared random sequence decides, so equal inputs can give different answers and a
// caller that needs the result again has to keep it. The number of draws varies as well: Starter
// takes none, an unscanned Easy takes two.
GameDifficultySettings::CodeDifficultyResult GameDifficultySettings::GetCodeSettings(CodeDifficulty difficulty,
                                                                                     bool scanned, int32_t customLength,
                                                                                     int32_t timesHacked,
                                                                                     int32_t research) {
    // Custom is answered before the switches, which have no case for it and would treat it like
    // Medium.
    if (difficulty == CodeDifficulty::Custom) return {customLength, 1};
    const CodeDifficulty kind = ResolveCodeDifficulty(difficulty, timesHacked, research);
    // With scanned set there is one code whatever the kind; only the length grows, from 2 for
    // Starter to 4 for Hard.
    if (scanned) {
        switch (kind) {
            case CodeDifficulty::Starter:
                return {2, 1};
            case CodeDifficulty::Easy:
                return {EitherOf(2, 3), 1};
            case CodeDifficulty::Hard:
                return {4, 1};
            default:
                return {EitherOf(3, 4), 1};
        }
    }
    switch (kind) {
        case CodeDifficulty::Starter:
            return {2, 1};
        case CodeDifficulty::Easy: {
            // The number of codes is drawn first because the length depends on it. One code is 3
            // or 4 long and two are 2 or 3 each, so the total length stays between 3 and 6.
            const int32_t codes = EitherOf(1, 2);
            return {codes == 1 ? EitherOf(3, 4) : EitherOf(2, 3), codes};
        }
        case CodeDifficulty::Hard: {
            // Three codes are held to length 3, a total of 9, while two may be 3 or 4 long, a
            // total of 6 or 8.
            const int32_t codes = EitherOf(2, 3);
            return {codes == 3 ? 3 : EitherOf(3, 4), codes};
        }
        default:  // Medium, and a kind a newer build wrote
            return {EitherOf(3, 4), 2};
    }
}

GameDifficultySettings::CodeDifficultyResult GameDifficultySettings::GetCodeSettings(CodeDifficulty difficulty,
                                                                                     bool scanned,
                                                                                     int32_t customLength) const {
    // Without a save both numbers are 0, which turns Auto and AutoEasy into Starter and AutoHard
    // into Easy.
    const SaveData* save = CampaignSave();
    return GetCodeSettings(difficulty, scanned, customLength, save ? save->GetTimesHacked() : 0,
                           save ? save->GetResearch() : 0);
}

GameDifficultySettingsBase::HackCodeAnswer GameDifficultySettings::GetHackCodeSettings(int32_t codeDifficulty,
                                                                                       bool scanned,
                                                                                       int32_t customLength) const {
    // A number outside the enum passes through ResolveCodeDifficulty unchanged and ends in the
    // default branch, so it is answered like Medium.
    const CodeDifficultyResult result =
        GetCodeSettings(static_cast<CodeDifficulty>(codeDifficulty), scanned, customLength);
    return {result.m_length, result.m_numCodes};
}
