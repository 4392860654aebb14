// A graded skill: a boost (repair speed, aiming, scanning, on-board defence, ...) that grows
// linearly from a start level to an end level of the role that improves it.
#pragma once

#include <cstdint>
#include <string>

#include "game/frame/content/ComparableAsset.h"

class CrewSkillAbilityFloat : public ComparableAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return m_identifier; }
    const std::string& GetTitleNamedText() const { return m_titleNamedText; }
    const std::string& GetDescriptionNamedText() const { return m_descriptionNamedText; }
    // The start boost up to the start level, the end boost from the end level on, linear between;
    // with equal start and end levels the end boost.
    float GetAmountFor(int32_t level1Based) const;

private:
    std::string m_identifier;
    int32_t m_startLevel1Based = 1;
    float m_startBoost = 0.0f;
    int32_t m_endLevel1Based = 1;
    float m_endBoost = 0.0f;
    std::string m_titleNamedText;
    std::string m_descriptionNamedText;
};
