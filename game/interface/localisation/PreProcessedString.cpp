/*
 * Turns a raw localised text into display-ready strings and joins it with substitutions on
 * request. The parsing constructor runs Parse once, which edits the characters, their font slots
 * and their colours side by side, then stores either one ready string or a list of fragments plus
 * the placeholder numbers between them. The joining methods first ask CheckSubstitutions whether
 * an answer exists already, then JoinsPlain whether per-character arrays are needed, and only then
 * walk the fragments. The multi-font and multi-colour flags found while parsing decide which kind
 * of string is built, so they must be settled before the first one is made.
 */
#include "game/interface/localisation/PreProcessedString.h"

#include <optional>
#include <set>

#include "engine/text/Font.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/FontGlyphSubstitutionTable.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

namespace {

// A placeholder's number: decimal digits, optionally padded with spaces; nothing for anything else.
std::optional<int> ParsePlaceholder(std::u16string_view content) {
    while (!content.empty() && content.front() == u' ') content.remove_prefix(1);
    while (!content.empty() && content.back() == u' ') content.remove_suffix(1);
    // The length is checked after trimming, so " 07 " gives 7, while seven digits are refused
    // whatever their value. Six digits reach 999999 at most, so the sum below cannot overflow an
    // int.
    if (content.empty() || content.size() > 6) return std::nullopt;
    int value = 0;
    for (char16_t c : content) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

PreProcessedString::PreProcessedString(std::string identifier, std::u16string initialText,
                                       const FontGlyphSubstitutionTable* substitutions, int version, int defaultFont,
                                       FontGroup* searchFontGroup, int linebreakStyle)
    : m_identifier(std::move(identifier)),
      m_version(version),
      m_defaultFontIndex(defaultFont),
      m_originalText(std::move(initialText)),
      m_lineBreakStyle(linebreakStyle) {
    // Parse reads the text from m_originalText, since `initialText` has been moved from by now.
    Parse(substitutions, searchFontGroup);
}

PreProcessedString::PreProcessedString(std::string identifier, std::u16string initialText, int version, int defaultFont,
                                       int lineBreakStyle)
    : m_identifier(std::move(identifier)),
      m_version(version),
      m_defaultFontIndex(defaultFont),
      m_originalText(std::move(initialText)),
      m_lineBreakStyle(lineBreakStyle) {
    // A new object starts out flagged as simple, so setting the ready string is enough for
    // GetProcessed to answer it.
    m_fastString = ProcessedString::Make(m_originalText, defaultFont);
    m_fastString->SetLineBreakStyle(lineBreakStyle);
}

const PreProcessedStringPtr& PreProcessedString::Missing() {
    // Built on the first call and then shared by every caller, so a change made through the
    // pointer, such as SetLinebreakStyle, is seen by all of them.
    static const PreProcessedStringPtr missing =
        std::make_shared<PreProcessedString>("misc_missing", u"***MISSING***", -1, 0, 0);
    return missing;
}

// The order of steps matters: tags are resolved first because the later steps address characters
// by index, and the cut at placeholders comes last so that fragments copy finished slots and
// colours.
void PreProcessedString::Parse(const FontGlyphSubstitutionTable* substitutions, FontGroup* searchFontGroup) {
    std::u16string text = m_originalText;
    // One slot per character of `text`. Each edit of `text` below must be made here too, or slots
    // drift onto the wrong characters.
    std::vector<int> fonts(text.size(), m_defaultFontIndex);

    if (substitutions) {
        for (const auto& glyph : substitutions->GetAllSubstitutions()) {
            const std::u16string& tag = glyph.GetHumanReadable();
            const std::u16string& replacement = glyph.GetFinalText();
            // An empty tag would be found at every position, and the loop below would never end.
            if (tag.empty()) continue;
            // The search goes on after each replacement, so a replacement holding its own tag ends.
            for (size_t at = text.find(tag); at != std::u16string::npos; at = text.find(tag, at + replacement.size())) {
                text.replace(at, tag.size(), replacement);
                // Nine characters of "[Confirm]" replaced by one icon take nine slots out and put
                // one back, which keeps both lengths equal.
                fonts.erase(fonts.begin() + static_cast<ptrdiff_t>(at),
                            fonts.begin() + static_cast<ptrdiff_t>(at + tag.size()));
                fonts.insert(fonts.begin() + static_cast<ptrdiff_t>(at), replacement.size(), glyph.GetFontReference());
            }
        }
    }

    // Created only after the glyph tags are replaced, so its size fits the text. An empty entry
    // means that no colour tag stood directly before that character.
    std::vector<std::optional<FontColor>> colors(text.size());
    if (substitutions) {
        for (const auto& color : substitutions->GetAllColorSubstitutions()) {
            const std::u16string& tag = color.GetHumanReadable();
            if (tag.empty()) continue;
            // The search resumes at `at` itself, because the erased tag's place is taken by the
            // text behind it, which may start with the same tag.
            for (size_t at = text.find(tag); at != std::u16string::npos; at = text.find(tag, at)) {
                text.erase(at, tag.size());
                auto from = static_cast<ptrdiff_t>(at);
                auto to = static_cast<ptrdiff_t>(at + tag.size());
                fonts.erase(fonts.begin() + from, fonts.begin() + to);
                colors.erase(colors.begin() + from, colors.begin() + to);
                // After the erase, `at` is the first character behind the tag, and it carries the
                // command. In "ab[red]cd[/c]ef" the commands end up on indices 2 and 4 of
                // "abcdef". A tag at the very end has no character to carry it and is dropped;
                // only a return to default is logged then.
                if (at < text.size()) {
                    engine::Color c = color.GetColor();
                    colors[at] = color.IsReturnToDefault() ? FontColor(true) : FontColor(c.r, c.g, c.b, c.a);
                } else if (color.IsReturnToDefault()) {
                    DebugLogWrapper::LogError("Error in string: " + engine::Utf16::ToUtf8(m_originalText));
                }
            }
        }
    }

    if (searchFontGroup) {
        const std::vector<engine::Font*>& list = searchFontGroup->GetFontList(0);
        // Answers null for a slot outside the list, so a short list or an odd default index means
        // "no font here" rather than a bad access.
        auto fontAt = [&](int slot) -> const engine::Font* {
            return slot >= 0 && static_cast<size_t>(slot) < list.size() ? list[static_cast<size_t>(slot)] : nullptr;
        };
        const engine::Font* defaultFont = fontAt(m_defaultFontIndex);
        for (size_t i = 0; i < text.size(); ++i) {
            // Characters placed by a glyph tag in another slot are left alone. Without a default
            // font, every character still in the default slot is looked up elsewhere.
            if (fonts[i] != m_defaultFontIndex || (defaultFont && defaultFont->HasGlyph(text[i]))) continue;
            DebugLogWrapper::Log("Couldn't find character: " + std::to_string(static_cast<int>(text[i])) + "(" +
                                 engine::Utf16::ToUtf8(text[i]) + ") in " + std::to_string(m_defaultFontIndex));
            // The lowest text slot that has the glyph wins. Slots above c_lastTextSlot are not
            // tried, and a character found nowhere stays in the default slot.
            for (int slot = 0; slot <= FontGroup::c_lastTextSlot; ++slot) {
                const engine::Font* font = fontAt(slot);
                if (slot != m_defaultFontIndex && font && font->HasGlyph(text[i])) {
                    fonts[i] = slot;
                    break;
                }
            }
        }
    }

    // Spreads each command up to the next one: with commands on 2 and 4 of "abcdef", 0 and 1 keep
    // a default-made FontColor, 2 and 3 get the first command, 4 and 5 the second.
    std::vector<FontColor> filled(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (colors[i]) {
            m_isMultiColor = true;
            filled[i] = *colors[i];
        } else if (i > 0) {
            filled[i] = filled[i - 1];
        }
    }
    // Both flags describe the whole text, not one fragment, and MakeKind reads them, so this has
    // to come before the first call to it.
    for (int slot : fonts)
        if (slot != m_defaultFontIndex) m_isMultiFont = true;

    // Tested on the replaced text, not the original one. A lone "}" does not count and stays an
    // ordinary character.
    if (text.find(u'{') == std::u16string::npos) {
        m_isSimple = true;
        m_fastString = MakeKind(std::move(text), std::move(fonts), std::move(filled));
        m_fastString->SetLineBreakStyle(m_lineBreakStyle);
        return;
    }

    m_isSimple = false;
    std::u16string fragmentText;
    std::vector<int> fragmentFonts;
    std::vector<FontColor> fragmentColors;
    // Clearing after the moves is needed because a moved-from string or vector has no guaranteed
    // content, and the next fragment must start empty.
    auto closeFragment = [&] {
        m_fragments.push_back(MakeKind(std::move(fragmentText), std::move(fragmentFonts), std::move(fragmentColors)));
        fragmentText.clear();
        fragmentFonts.clear();
        fragmentColors.clear();
    };
    bool inPlaceholder = false;
    std::u16string content;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (inPlaceholder) {
            // Everything up to the next "}" belongs to the placeholder, even another "{": "{0{1}"
            // yields the content "0{1", which is a bad placeholder.
            if (c != u'}') {
                content.push_back(c);
                continue;
            }
            inPlaceholder = false;
            if (std::optional<int> index = ParsePlaceholder(content)) {
                m_substitutionIndex.push_back(*index);
                m_maxSubstitutionIndex = std::max(m_maxSubstitutionIndex, *index);
            } else if (!m_hasFormatError) {
                m_hasFormatError = true;
                DebugLogWrapper::LogError("[LANGUAGE] Bad placeholder \"{" + engine::Utf16::ToUtf8(content) +
                                          "}\" in text " + m_identifier + ": it shows as a format error");
            }
        } else if (c == u'{') {
            // Closes even an empty fragment, so that fragment k always stands right before
            // placeholder k. "{0}{1}" gives two empty fragments and the numbers 0 and 1.
            closeFragment();
            inPlaceholder = true;
            content.clear();
        } else {
            fragmentText.push_back(c);
            fragmentFonts.push_back(fonts[i]);
            fragmentColors.push_back(filled[i]);
        }
    }
    // A tail exists only when text follows the last placeholder. With an unclosed "X{0", the "0"
    // is dropped and "X" remains with no number.
    if (!fragmentText.empty()) closeFragment();
}

// Carries only the arrays that the flags call for. As the flags cover the whole text, all its
// fragments are of the same kind, even those with nothing special in them.
ProcessedStringPtr PreProcessedString::MakeKind(std::u16string text, std::vector<int> fonts,
                                                std::vector<FontColor> colors) const {
    if (m_isMultiFont && m_isMultiColor)
        return ProcessedString::Make(std::move(text), std::move(fonts), std::move(colors));
    if (m_isMultiFont) return ProcessedString::Make(std::move(text), std::move(fonts));
    if (m_isMultiColor) return ProcessedString::Make(std::move(text), std::move(colors), m_defaultFontIndex);
    return ProcessedString::Make(std::move(text), m_defaultFontIndex);
}

ProcessedStringPtr PreProcessedString::GetProcessed() const {
    if (m_isSimple && m_fastString) return m_fastString;
    DebugLogWrapper::LogError("Trying to get substitution based string with no substitutes!");
    return ProcessedLanguageData::ProcessedLanguage::FormatError();
}

// Returns a pointer so that null can mean "go on and join". The bad-placeholder test precedes the
// count, because m_maxSubstitutionIndex knows only the well-formed numbers.
const ProcessedStringPtr* PreProcessedString::CheckSubstitutions(
    const std::vector<ProcessedStringPtr>& substitutions) const {
    if (m_isSimple && m_fastString) return &m_fastString;
    if (m_hasFormatError) {
        DebugLogWrapper::LogError("[LANGUAGE] Text " + m_identifier + " has a bad placeholder");
        return &ProcessedLanguageData::ProcessedLanguage::FormatError();
    }
    // The highest number decides, not how many placeholders there are: "{2}" alone needs three
    // entries, and a text without numbers needs none, as the maximum starts at -1.
    if (static_cast<int>(substitutions.size()) < m_maxSubstitutionIndex + 1) {
        DebugLogWrapper::LogError("Not enough substitutions passed to GetProcessed...");
        return &ProcessedLanguageData::ProcessedLanguage::FormatError();
    }
    // Only entries named by a placeholder must be set; a null that no placeholder names is let
    // through. The count check above keeps this indexing in range.
    for (int index : m_substitutionIndex) {
        if (!substitutions[static_cast<size_t>(index)]) {
            DebugLogWrapper::LogError("[LANGUAGE] Substitution " + std::to_string(index) + " for " + m_identifier +
                                      " is empty");
            return &ProcessedLanguageData::ProcessedLanguage::FormatError();
        }
    }
    return nullptr;
}

// Looks at every substitution given, even one that no placeholder uses, so an unused coloured
// entry also leads to a multi-colour result.
bool PreProcessedString::JoinsPlain(const std::vector<ProcessedStringPtr>& substitutions, bool& multiFont,
                                    bool& multiColor) const {
    multiFont = m_isMultiFont;
    multiColor = m_isMultiColor;
    for (const ProcessedStringPtr& s : substitutions) {
        if (!s) continue;
        if (s->IsMultiFont() || s->GetDefaultFontIndex() != m_defaultFontIndex) multiFont = true;
        if (s->IsMultiColor()) multiColor = true;
    }
    return !multiFont && !multiColor;
}

ProcessedStringPtr PreProcessedString::GetProcessedInto(const std::vector<ProcessedStringPtr>& substitutions,
                                                        const ProcessedStringPtr& into) const {
    if (const ProcessedStringPtr* answer = CheckSubstitutions(substitutions)) return *answer;
    bool multiFont = false;
    bool multiColor = false;
    if (!into || !JoinsPlain(substitutions, multiFont, multiColor)) return GetProcessed(substitutions);
    // `into` is first touched here, after all early returns, so it keeps its old content whenever
    // another string is answered.
    into->ClearToPlain(m_defaultFontIndex, m_lineBreakStyle);
    const size_t placeholders = m_substitutionIndex.size();
    for (size_t k = 0; k < m_fragments.size(); ++k) {
        into->AppendPlain(m_fragments[k]->GetString());
        if (k < placeholders)
            into->AppendPlain(substitutions[static_cast<size_t>(m_substitutionIndex[k])]->GetString());
    }
    return into;
}

ProcessedStringPtr PreProcessedString::GetProcessed(const std::vector<ProcessedStringPtr>& substitutions) const {
    if (const ProcessedStringPtr* answer = CheckSubstitutions(substitutions)) return *answer;
    bool multiFont = false;
    bool multiColor = false;
    // The flags filled in here also choose the Make overload at the end.
    const bool joinsPlain = JoinsPlain(substitutions, multiFont, multiColor);

    const size_t placeholders = m_substitutionIndex.size();
    std::u16string text;
    for (size_t k = 0; k < m_fragments.size(); ++k) {
        text += m_fragments[k]->GetString();
        if (k < placeholders) text += substitutions[static_cast<size_t>(m_substitutionIndex[k])]->GetString();
    }
    if (joinsPlain) {
        ProcessedStringPtr plain = ProcessedString::Make(std::move(text), m_defaultFontIndex);
        plain->SetLineBreakStyle(m_lineBreakStyle);
        return plain;
    }

    std::vector<int> fonts;
    std::vector<FontColor> colors;
    std::vector<int> styles;
    fonts.reserve(text.size());
    colors.reserve(text.size());
    styles.reserve(text.size());
    // Second walk in the same order as the one that built `text`, so entry i of each array belongs
    // to character i. For "X{0}" in slot 0 joined with "k" in slot 1, `fonts` becomes 0, 1.
    for (size_t k = 0; k < m_fragments.size(); ++k) {
        const int fragmentLength = m_fragments[k]->GetLength();
        for (int j = 0; j < fragmentLength; ++j) {
            fonts.push_back(GetFontRefInternal(static_cast<int>(k), j));
            colors.push_back(GetColorRefInternal(static_cast<int>(k), j));
            styles.push_back(m_lineBreakStyle);
        }
        if (k >= placeholders) continue;
        const ProcessedString& s = *substitutions[static_cast<size_t>(m_substitutionIndex[k])];
        for (int j = 0; j < s.GetLength(); ++j) {
            fonts.push_back(s.GetFontLookup(j));
            colors.push_back(s.GetColorLookup(j));
            // Substituted characters keep their own line break style; the fragments' characters
            // take this text's style.
            styles.push_back(s.GetLineBreakStyle(j));
        }
    }
    ProcessedStringPtr result;
    // Without multiFont every part is in the default slot, so the collected slots can be dropped
    // and the index passed alone.
    if (multiFont && multiColor)
        result = ProcessedString::Make(std::move(text), std::move(fonts), std::move(colors));
    else if (multiColor)
        result = ProcessedString::Make(std::move(text), std::move(colors), m_defaultFontIndex);
    else
        result = ProcessedString::Make(std::move(text), std::move(fonts));
    result->SetLineBreakStyle(std::move(styles));
    return result;
}

std::vector<ProcessedStringPtr> PreProcessedString::GetProcessedStringFragments() const {
    // The list holds the shared strings themselves, not copies of their text.
    if (m_isSimple && m_fastString) return {m_fastString};
    return m_fragments;
}

// Tags are already replaced in this text. It is empty for a text with placeholders, which has no
// fast string.
std::u16string PreProcessedString::GetUnprocessed() const { return m_fastString ? m_fastString->GetString() : u""; }

void PreProcessedString::SetLinebreakStyle(int style) {
    m_lineBreakStyle = style;
    // The fast string is shared, so this also restyles it for those who already hold it. Joined
    // texts take the new style from the next call on.
    if (m_fastString) m_fastString->SetLineBreakStyle(style);
}

bool PreProcessedString::IsSubstitutionEquivalent(const PreProcessedString& other) const {
    std::set<int> mine(m_substitutionIndex.begin(), m_substitutionIndex.end());
    std::set<int> theirs(other.m_substitutionIndex.begin(), other.m_substitutionIndex.end());
    // A bad placeholder leaves no number behind, so the flag is compared as well; otherwise "{x}"
    // would equal a text without placeholders.
    return mine == theirs && m_hasFormatError == other.m_hasFormatError;
}

// A simple text has no fragments, so it gets the default slot here for any argument.
int PreProcessedString::GetFontRefInternal(int fragment, int index) const {
    if (!m_isMultiFont || fragment < 0 || static_cast<size_t>(fragment) >= m_fragments.size())
        return m_defaultFontIndex;
    return m_fragments[static_cast<size_t>(fragment)]->GetFontLookup(index);
}

const FontColor& PreProcessedString::GetColorRefInternal(int fragment, int index) const {
    // Answers by reference, so a caller that keeps the colour longer than the fragment must copy
    // it.
    if (!m_isMultiColor || fragment < 0 || static_cast<size_t>(fragment) >= m_fragments.size())
        return FontColor::Default();
    return m_fragments[static_cast<size_t>(fragment)]->GetColorLookup(index);
}
