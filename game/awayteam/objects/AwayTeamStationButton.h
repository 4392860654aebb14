// A switch on an away station's panel: pressing it switches its mechanisms on, and (when it can
// toggle) pressing again switches them off. A timed one cannot be pressed while on and goes off
// by itself.
#pragma once

#include <string>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/interface/localisation/ProcessedString.h"

class AwayTeamStationButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void Tick(float dt);

    void ToggleSwitch();
    void SetDisabled();
    bool GetState() const { return m_isOn; }
    bool CanBePressed() const { return !(m_isOn && m_shouldDisableAfterTimer); }
    const ProcessedStringPtr& GetLabel();
    const ProcessedStringPtr& GetEnabledText();
    const ProcessedStringPtr& GetDisabledText();

    AwayTeamMechanismList m_mechanisms;
    std::string m_label;
    std::string m_enabledText;
    std::string m_disabledText;
    bool m_canToggle = true;
    bool m_shouldDisableAfterTimer = false;
    float m_disableAfterTime = 0.0f;

private:
    ProcessedStringPtr m_cachedLabel;
    ProcessedStringPtr m_cachedEnabledText;
    ProcessedStringPtr m_cachedDisabledText;
    float m_disableTimer = 0.0f;
    bool m_isOn = false;
};
