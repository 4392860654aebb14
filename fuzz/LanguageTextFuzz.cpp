// The language text parser on any text, with the glyph and colour tags and the fonts of the
// localisation test world: the original text is kept as given, every placeholder number is one
// the text holds, and a text without a format error joins with as many substitutions as its
// highest placeholder asks for; a text with one answers the format-error text.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/Utf16.h"
#include "fuzz/FuzzSupport.h"
#include "game/interface/testing/LocalisationTestWorld.h"
#include "game/interface/localisation/PreProcessedString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LocalisationTestWorld* world = [] {
        fuzz::QuietLog();
        return new LocalisationTestWorld();
    }();
    if (size == 0) return 0;
    // The first byte picks the default font slot and the line-break style.
    const int defaultFont = data[0] % 6;
    const int lineBreakStyle = (data[0] >> 4) % 3;
    std::u16string text = engine::Utf16::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    PreProcessedString parsed("key", text, &world->table, 1, defaultFont, &world->group, lineBreakStyle);

    FUZZ_CHECK(parsed.GetOriginalText() == text, "the original text is kept");
    const ProcessedStringPtr& formatError = ProcessedLanguageData::ProcessedLanguage::FormatError();
    if (parsed.IsSimple()) {
        FUZZ_CHECK(parsed.GetProcessed() != nullptr, "a simple text has its string");
        return 0;
    }
    const int highest = parsed.GetMaxSubstitutionIndex();
    for (int index : parsed.GetSubstitutionIndices())
        FUZZ_CHECK(index >= 0 && index <= highest, "placeholders stay within the highest");
    FUZZ_CHECK(highest < 1000000, "a placeholder has at most six digits");
    if (highest > 4096) return 0;  // a join that large tells nothing more
    std::vector<ProcessedStringPtr> substitutions(static_cast<size_t>(highest + 1), ProcessedString::Make(u"s", 0));
    ProcessedStringPtr joined = parsed.GetProcessed(substitutions);
    FUZZ_CHECK(joined != nullptr, "a join answers a text");
    FUZZ_CHECK(parsed.HasFormatError() == (joined == formatError), "only a format error answers the error text");
    return 0;
}
