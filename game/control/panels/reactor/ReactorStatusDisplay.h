// The reactor's health as the engineer sees it: one bar per health section, the normal,
// sub-critical and critical indicators, the sub-critical timer bar, the critical countdown and the
// EMP knock-out effect.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

class ScalingProgressBar;
class ScalingProgressBarHealthDamage;
class SetActiveWrapper;
class ShipReactor;
class TextSetter;

class ReactorStatusDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The sub-critical timer bar's value.
    static float SubCriticalBarValue(float countdownNormalised, float repairNormalised);
    // Health bar i of a reactor with `remaining` full sections and `current` of the next.
    static float HealthBarValue(int index, int remaining, float current);

    std::vector<engine::Handle<ScalingProgressBarHealthDamage>> m_healthBarDamage;
    engine::Handle<SetActiveWrapper> m_reactorSubCritical;
    engine::Handle<SetActiveWrapper> m_reactorCritical;
    engine::Handle<SetActiveWrapper> m_reactorNormal;
    engine::Handle<ScalingProgressBar> m_subCriticalTimerBar;
    engine::Handle<TextSetter> m_textSetterCriticalTimer;
    engine::Handle<SetActiveWrapper> m_damagedDefault;
    engine::Handle<SetActiveWrapper> m_okDefault;
    engine::Handle<SetActiveWrapper> m_empEffect;
    ShipSystemHealthReactor::CurrentState m_currentDisplayState = ShipSystemHealthReactor::CurrentState::Normal;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_languageTimeHelper{true};

private:
    void ShowState(ShipSystemHealthReactor::CurrentState state);
};
