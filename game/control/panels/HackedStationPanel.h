// Shown while an enemy hack disables a station: the seconds the hack has left, as a clock.
#pragma once

#include "game/control/panels/StationPanel.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class TextSetter;

class HackedStationPanel : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;
    void UpdateCountdown();
    // The whole seconds shown for a time left (nearest, ties to even).
    static int ShownSeconds(float secondsLeft);

    engine::Handle<TextSetter> m_countdownText;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_countdownTimer{true};
};
