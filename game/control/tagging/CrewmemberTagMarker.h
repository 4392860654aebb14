// The part of a crew member's tag marker outside the ship: the member's surname, health, oxygen and
// radiation bars, how long the suit's air still holds, the count-down of a member who is down, and
// which of the normal, down and dead looks shows. A marker whose item is no crew member shows
// nothing of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class CharacterAvatar;
class ScalingProgressBar;
class SetActiveWrapper;
class TaggableUIMarker;
class TextSetter;

class CrewmemberTagMarker : public engine::Component {
public:
    // The bars of a member in the normal state, not capped at the starting health (each bar
    // clamps only when told to).
    struct Bars {
        float health = 0.0f;
        float oxygen = 0.0f;
        float radiation = 0.0f;
    };
    static Bars ComputeBars(bool normal, float health, float startingHealth, float oxygenDamage, float radiationDamage);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    engine::Handle<TaggableUIMarker> m_uiMarker;
    engine::Handle<SetActiveWrapper> m_normalHierarchy;
    engine::Handle<SetActiveWrapper> m_deadHierarchy;
    engine::Handle<SetActiveWrapper> m_incapacitatedHierarchy;
    engine::Handle<TextSetter> m_nameTextSetter;
    engine::Handle<TextSetter> m_deathCountdownTextSetter;
    engine::Handle<ScalingProgressBar> m_healthBar;
    engine::Handle<ScalingProgressBar> m_oxygenBar;
    engine::Handle<ScalingProgressBar> m_radiationBar;
    engine::Handle<SetActiveWrapper> m_oxygenSupplyIndicator;
    engine::Handle<TextSetter> m_oxygenSupplyText;

private:
    CharacterAvatar* Character() const;
    void Refresh(bool initialise);

    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_timer{true};
    // Whole seconds, rounded to the nearest.
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_deathCountdown;
    std::string m_nameShown;
    bool m_nameSet = false;
};
