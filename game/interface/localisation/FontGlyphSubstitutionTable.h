// The tags that language texts use to insert glyphs of other font slots ("[MouseClickRight]" ->
// a button icon in slot 4) and to change the colour of the characters that follow.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

// The two lists keep the order in which they were given. Their getters return references, so
// pointers into the elements must not be kept across SetSubstitutions, which replaces the contents
// of both lists.
class FontGlyphSubstitutionTable final : public engine::Asset {
public:
    // Pairs a tag with the text that takes its place and the font slot that text is drawn from.
    class FontGlyphSubstitution {
    public:
        FontGlyphSubstitution() = default;
        FontGlyphSubstitution(std::u16string humanReadable, std::u16string finalText, int fontReference);
        void VisitFields(engine::FieldVisitor& v);

        const std::u16string& GetHumanReadable() const { return m_humanReadable; }
        const std::u16string& GetFinalText() const { return m_final; }
        int GetFontReference() const { return m_fontReference; }

    private:
        // These strings stay declared before the UTF-16 members, since the constructor converts
        // its arguments here and moves them afterwards.
        std::string m_humanReadableText;
        std::string m_finalText;
        int32_t m_fontReference = 0;
        std::u16string m_humanReadable;
        std::u16string m_final;
    };

    // Pairs a tag with either a colour or a return to the default. GetColor answers the stored
    // colour in both cases, so ask IsReturnToDefault first.
    class FontColorSubstitution {
    public:
        FontColorSubstitution() = default;
        FontColorSubstitution(std::u16string humanReadable, bool returnToDefault, engine::Color color);
        void VisitFields(engine::FieldVisitor& v);

        const std::u16string& GetHumanReadable() const { return m_humanReadable; }
        bool IsReturnToDefault() const { return m_returnToDefault; }
        engine::Color GetColor() const { return m_color; }

    private:
        std::string m_humanReadableText;
        bool m_returnToDefault = false;
        engine::Color m_color{1, 1, 1, 1};
        std::u16string m_humanReadable;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<FontGlyphSubstitution>& GetAllSubstitutions() const { return m_allSubstitutions; }
    const std::vector<FontColorSubstitution>& GetAllColorSubstitutions() const { return m_allColors; }

    // Replaces both lists together: an empty argument clears that list rather than leaving it as
    // it was.
    void SetSubstitutions(std::vector<FontGlyphSubstitution> glyphs, std::vector<FontColorSubstitution> colors) {
        m_allSubstitutions = std::move(glyphs);
        m_allColors = std::move(colors);
    }

private:
    std::vector<FontGlyphSubstitution> m_allSubstitutions;
    std::vector<FontColorSubstitution> m_allColors;
};
