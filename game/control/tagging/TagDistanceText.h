// A distance in world units written for a tag marker: whole metres (halves to even) up to 1000,
// else kilometres with one decimal, each through its language text; optionally set into an outer
// text (such as "in range in {0}"). The texts are made on first use and rebuilt only when the
// value changes.
#pragma once

#include <memory>
#include <string>

#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class TagDistanceText {
public:
    static constexpr const char* c_metresKey = "tagmarker_distance_format_m";
    static constexpr const char* c_kilometresKey = "tagmarker_distance_format_km";

    struct Reading {
        bool kilometres = false;
        int metres = 0;
        float km = 0.0f;
    };
    static Reading Read(float distance);

    // With an outer key, the formatted distance is substituted into that text.
    explicit TagDistanceText(std::string outerKey = std::string());
    // The text of the distance; the same object while the shown value stays the same.
    ProcessedStringPtr Format(float distance);

private:
    void Make();

    std::string m_outerKey;
    PreProcessedStringPtr m_outer;
    std::unique_ptr<ProcessedLanguageDataHelpers::ProcessedLanguageFormattedFloat> m_km;
    std::unique_ptr<ProcessedLanguageDataHelpers::ProcessedLanguageFormattedInt> m_m;
    ProcessedStringPtr m_lastInner;
    ProcessedStringPtr m_lastShown;
};
