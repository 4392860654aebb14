// A number of credits, research or mission experience that follows the amount: half a second
// after a change it counts towards the new amount, faster the further it has to go, with counting
// sounds and a flash when the amount rises to a height it has not flashed at before.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
}
class TextSetter;

class CurrencyCounterDisplay : public engine::Component {
public:
    enum class Currency : int32_t { Credits = 0, Research = 1, InMissionXP = 2 };
    static constexpr float c_delaySeconds = 0.5f;

    // Units per second for a distance left to count.
    static int32_t SpeedFor(int32_t distance);
    // One frame's step towards the target: at least one unit, never past it.
    static int32_t StepFor(int32_t difference, double frameSeconds);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    int32_t GetValue() const;
    void SetText();
    void SetShouldBePlayingAudio(bool shouldPlay);
    int32_t GetCurrentValue() const { return m_currentValue; }

    Currency m_currencyToDisplay = Currency::Credits;
    engine::Handle<TextSetter> m_textSetter;
    bool m_playAudio = false;
    std::string m_counterUpStart;
    std::string m_counterDownStart;
    std::string m_counterUpEnd;
    std::string m_counterDownEnd;
    engine::Handle<engine::GameObject> m_updateFlash;

private:
    int32_t m_currentValue = 0;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_bigIntDisplay{"{0:N0}", true};
    int32_t m_lastFlashValue = 0;
    bool m_isPlayingSound = false;
    int32_t m_audioStartValue = 0;
    float m_creditDelay = 0.0f;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<CurrencyCounterDisplay::Currency> {
    static constexpr std::array<const char*, 3> names{"Credits", "Research", "InMissionXP"};
};
