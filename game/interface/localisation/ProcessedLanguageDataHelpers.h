// Small formatters for numbers and timers that panels show and may set every frame: each keeps
// the last value it showed and its display text, and rewrites the text only when the value
// changes (exact comparison). The time, integer and float formatters edit their text in place
// (same object, version raised), so a text mesh showing it rebuilds once; the Roman-numeral
// formatter and the two that fill an outer language text make a new text at each change. Every
// text here is plain (slot 0, no colours). A language change does not refresh them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/interface/localisation/PreProcessedString.h"

class ProcessedLanguageDataHelpers final : public engine::Component {
public:
    class ProcessedLanguageTime {
    public:
        explicit ProcessedLanguageTime(bool singleDigit);
        // Minutes are not capped at 59.
        void SetTimeValues(int min, int sec);
        // A total of 0 or less shows 0:00.
        void SetTimeValues(int secondsTotal);
        void SetUnknownTime();
        const ProcessedStringPtr& GetProcessed() const { return m_finalString; }

    private:
        ProcessedStringPtr m_finalString;
        bool m_singleDigit = false;
        int m_minPrev = 0;
        int m_secPrev = 0;
        bool m_isUnknown = false;
    };

    class ProcessedLanguageInt {
    public:
        ProcessedLanguageInt();
        ProcessedLanguageInt(std::string format, bool useCulture);
        explicit ProcessedLanguageInt(int val);
        ProcessedLanguageInt(int val, std::string format, bool useCulture);
        void SetValue(int val);
        const ProcessedStringPtr& GetProcessed() const { return m_finalString; }

    private:
        std::u16string Formatted(int val) const;

        ProcessedStringPtr m_finalString;
        int m_prevVal = 0;
        std::string m_format = "{0}";
        bool m_useCulture = false;
    };

    class ProcessedLanguageRomanInt {
    public:
        ProcessedLanguageRomanInt();
        explicit ProcessedLanguageRomanInt(int val);
        void SetValue(int val);
        const ProcessedStringPtr& GetProcessed() const { return m_finalString; }

    private:
        ProcessedStringPtr m_finalString;
        int m_prevVal = 0;
    };

    class ProcessedLanguageFloat {
    public:
        explicit ProcessedLanguageFloat(int decimalPlaces);
        void SetValue(float val);
        const ProcessedStringPtr& GetProcessed() const { return m_finalString; }

    private:
        ProcessedStringPtr m_finalString;
        float m_prevVal = 0.0f;
        std::string m_format;
    };

    class ProcessedLanguageFormattedFloat {
    public:
        ProcessedLanguageFormattedFloat(int decimalPlaces, PreProcessedStringPtr otherFormat);
        void SetValue(float val);
        const ProcessedStringPtr& GetProcessed() const { return m_finalString; }

    private:
        ProcessedStringPtr m_internalString;
        ProcessedStringPtr m_finalString;
        float m_prevVal;
        std::string m_format;
        PreProcessedStringPtr m_otherFormat;
    };

    class ProcessedLanguageFormattedInt {
    public:
        ProcessedLanguageFormattedInt(std::string internalFormat, PreProcessedStringPtr otherFormat);
        void SetValue(int val);
        const ProcessedStringPtr& GetProcessed() const { return m_finalString; }

    private:
        ProcessedStringPtr m_internalString;
        ProcessedStringPtr m_finalString;
        int m_prevVal;
        std::string m_internalFormat;
        PreProcessedStringPtr m_otherFormat;
    };
};
