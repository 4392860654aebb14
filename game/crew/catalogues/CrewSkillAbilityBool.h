// A switch skill: a station ability (a timed boost, a special mode) that a role unlocks at a level,
// or that every crew member has. Stations and their panels test it and take its timings.
#pragma once

#include <cstdint>
#include <string>

#include "game/frame/content/ComparableAsset.h"

class CrewSkillAbilityBool : public ComparableAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return m_identifier; }
    bool IsUnlockedForAll() const { return m_unlockForAll; }
    int32_t GetUnlockLevel1Based() const { return m_unlockLevel1Based; }
    const std::string& GetTitleNamedText() const { return m_titleNamedText; }
    // The short title on panels that want it.
    const std::string& GetPanelTitleNamedText() const {
        return m_useShortTitle ? m_shortTitleNamedText : m_titleNamedText;
    }
    const std::string& GetDescriptionNamedText() const { return m_descriptionNamedText; }
    float GetDuration() const { return m_duration; }
    float GetRechargeTime() const { return m_rechargeTime; }
    int32_t GetLevelIndex() const { return m_levelIndex; }
    bool IsTaggingRelatedSkill() const { return m_isTaggingRelatedSkill; }

private:
    std::string m_identifier;
    bool m_unlockForAll = false;
    int32_t m_unlockLevel1Based = 1;
    std::string m_titleNamedText;
    bool m_useShortTitle = false;
    std::string m_shortTitleNamedText;
    std::string m_descriptionNamedText;
    float m_duration = 0.0f;
    float m_rechargeTime = 0.0f;
    int32_t m_levelIndex = 0;
    bool m_isTaggingRelatedSkill = false;
};
