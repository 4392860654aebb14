// A crew member's overlay: surname, role icon, crew number (hidden under a controller outside
// away-team mode), rarity, selection, hover and speaking marks, and the count-down while down.
#pragma once

#include <vector>

#include "game/control/overlays/CharacterStatusOverlay.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class MultiFontTextMesh;
class SetActiveWrapper;
class TextSetter;
namespace engine {
class Sprite;
}

class CharacterStatusOverlayCrew : public CharacterStatusOverlay {
public:
    // Gives the three counters their "{0}" pattern, into which a bare number is put.
    CharacterStatusOverlayCrew();

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void SetUp(CharacterAvatar* avatar) override;
    void Tick() override;

    // Health events subscribed in SetUp. They switch the marks at the moment of change, while Tick
    // handles the selection.
    void StartIncapacitated(const DamageInformation* di);
    void OnRevived();
    // Zero-based place among the spawned crew, or -1 if SetUp did not find the member; the number
    // on screen is one higher.
    int GetNormalIndex() const { return m_normalIndex; }

    engine::Handle<TextSetter> m_nameText;
    std::vector<engine::Handle<engine::Sprite>> m_skillSprites;
    engine::Handle<MultiFontTextMesh> m_deathTimerTextMesh;
    engine::Handle<SetActiveWrapper> m_selectedHierarchy;
    engine::Handle<SetActiveWrapper> m_unSelectedHierarchy;
    engine::Handle<SetActiveWrapper> m_speakingHierarchy;
    engine::Handle<SetActiveWrapper> m_incapacitatedHierarchy;
    // Switched together with the selected mark in Tick.
    engine::Handle<SetActiveWrapper> m_HoverHierarchy;
    // Parts switched on and off along with the number; the text itself is in m_showNumberText.
    std::vector<engine::Handle<SetActiveWrapper>> m_showNumber;
    engine::Handle<TextSetter> m_showNumberText;
    engine::Handle<engine::GameObject> m_rare;
    engine::Handle<engine::GameObject> m_ultraRare;
    engine::Handle<engine::GameObject> m_legendary;

private:
    void ShowNumbers(bool show, const ProcessedStringPtr& text);

    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_incapicatedCounter;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_numberValue;
    // Kept apart from m_numberValue because a member's place in the away team can differ from its
    // place in the crew.
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_numberValueAwayTeam;
    int m_normalIndex = -1;
    // Stays at -1 until Tick first finds the member in the away team, and is not looked up again
    // after that.
    int m_awayTeamIndex = -1;
    // The health state the two events were subscribed on, kept so that OnDestroy unsubscribes from
    // that same one. The base holds its own handle for the death event.
    engine::Handle<CharacterHealthState> m_incapacitationHealth;
};

// A passenger's overlay: surname, speaking mark and the count-down while down.
class CharacterStatusOverlayPassenger : public CharacterStatusOverlay {
public:
    CharacterStatusOverlayPassenger();

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void SetUp(CharacterAvatar* avatar) override;
    void Tick() override;

    void StartIncapacitated(const DamageInformation* di);
    void OnRevived();

    engine::Handle<TextSetter> m_nameText;
    // Its whole object is switched on and off by Start and the two events, not just its text.
    engine::Handle<MultiFontTextMesh> m_deathTimerTextMesh;
    engine::Handle<SetActiveWrapper> m_speakingHierarchy;

private:
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_incapicatedCounter;
    engine::Handle<CharacterHealthState> m_incapacitationHealth;
};
