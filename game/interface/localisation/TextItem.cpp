/*
 * Rewrites a spreadsheet value in one pass into a second string, so replacements are not scanned
 * again.
 */
#include "game/interface/localisation/TextItem.h"

void TextItem::CleanUpFormattingBeforeSave() {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            // Skips the 'n': the four characters a\nb become three. A lone backslash at the end is
            // kept.
            ++i;
        } else if (value.compare(i, 3, "\xE2\x80\x98") == 0 || value.compare(i, 3, "\xE2\x80\x99") == 0) {
            out += '\'';
            // Each curly quote is three UTF-8 bytes; the loop's own ++i skips the third.
            i += 2;
        } else {
            out += value[i];
        }
    }
    value = std::move(out);
}
