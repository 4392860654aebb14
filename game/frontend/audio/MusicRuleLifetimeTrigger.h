// Holds a music trigger raised for as long as its object is enabled.
#pragma once

#include "engine/core/Component.h"

class MusicSelectionRuleTriggerName;

class MusicRuleLifetimeTrigger : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    MusicSelectionRuleTriggerName* m_trigger = nullptr;

private:
    // Lowered only what was raised: a disable without its enable must not count the music down.
    bool m_raised = false;
};
