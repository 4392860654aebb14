/*
 * Splits a distance into whole metres or kilometres, sets the number into the matching language
 * text, and sets that into an outer text when a key was given. Format drives it all: it makes the
 * texts on its first call, reads the value, and keeps the last result so that an unchanged inner
 * text is not substituted again.
 */
#include "game/control/tagging/TagDistanceText.h"

#include <cmath>

#include "game/interface/localisation/LanguageCatalogue.h"

TagDistanceText::Reading TagDistanceText::Read(float distance) {
    Reading reading;
    // Exactly 1000 still reads as metres; 1500 gives km = 1.5 and leaves metres at 0.
    if (distance > 1000.0f) {
        reading.kilometres = true;
        reading.km = distance / 1000.0f;
    } else {
        // Halves go to the even neighbour (999.5 reads 1000, 998.5 reads 998).
        reading.metres = static_cast<int>(std::nearbyint(distance));
    }
    return reading;
}

TagDistanceText::TagDistanceText(std::string outerKey) : m_outerKey(std::move(outerKey)) {}

void TagDistanceText::Make() {
    // Both number texts are made together, so later calls stop here.
    if (m_km && m_m) return;
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    auto text = [&](const char* key) {
        return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
    };
    m_m = std::make_unique<ProcessedLanguageDataHelpers::ProcessedLanguageFormattedInt>("{0:N0}", text(c_metresKey));
    m_km = std::make_unique<ProcessedLanguageDataHelpers::ProcessedLanguageFormattedFloat>(1, text(c_kilometresKey));
    if (!m_outerKey.empty()) m_outer = text(m_outerKey.c_str());
}

ProcessedStringPtr TagDistanceText::Format(float distance) {
    Make();
    const Reading reading = Read(distance);
    ProcessedStringPtr inner;
    if (reading.kilometres) {
        m_km->SetValue(reading.km);
        inner = m_km->GetProcessed();
    } else {
        m_m->SetValue(reading.metres);
        inner = m_m->GetProcessed();
    }
    if (!m_outer) return inner;
    if (inner != m_lastInner) {
        m_lastInner = inner;
        m_lastShown = m_outer->GetProcessed({inner});
    }
    return m_lastShown;
}
