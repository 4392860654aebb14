// The medical bay's panel: how much healing the bay has left, and a button that sends the crew
// member lying in it back out.
#pragma once

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class MedicalBayStation;
class TextSetter;
class UISelectable;

class MedBayStationPanel : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void LeaveMedBay();
    void UpdatePanel();
    MedicalBayStation* GetMedicalBay() const;

    engine::Handle<UISelectable> m_leaveButton;
    engine::Handle<TextSetter> m_remainingAmountText;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_percentageText{0, "{0}%", false};

private:
    engine::SubscriptionId m_leaveSubscription{};
};
