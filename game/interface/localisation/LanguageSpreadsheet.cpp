/*
 * Turns rows of fields into CSV text and back. Write quotes a field only where needed and ends
 * each row with CRLF. Read goes through the text once, character by character, with one flag for
 * being inside quotes, and stops at the first error with its line number.
 */
#include "game/interface/localisation/LanguageSpreadsheet.h"

namespace {
// A space at either end is quoted too, so a program that trims bare fields keeps it.
bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}
}  // namespace

std::string LanguageSpreadsheet::Write(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ',';
            const std::string& field = row[i];
            if (!NeedsQuotes(field)) {
                out += field;
                continue;
            }
            out += '"';
            for (char c : field) {
                // A quote is written twice, so the field a"b becomes "a""b".
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

std::optional<std::vector<LanguageSpreadsheet::Row>> LanguageSpreadsheet::Read(const std::string& text,
                                                                               std::string* error) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    // Skips the three bytes of a UTF-8 byte-order mark, which would otherwise become part of the
    // first field.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int line = 1;
    // fieldStarted tells an empty quoted field from no field at all: a text that ends in "" still
    // yields a last row.
    bool quoted = false, fieldStarted = false;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    auto endRow = [&] {
        row.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
        fieldStarted = false;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Two quotes in a row stand for one, and the second is skipped so that it does not
                // close the field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    // Only a separator or a line end may follow a closing quote.
                    if (i + 1 < text.size() && text[i + 1] != ',' && text[i + 1] != '\n' && text[i + 1] != '\r')
                        return fail("text after a closing quote");
                }
            } else {
                // Line breaks inside quotes belong to the field but still count, so a later error
                // names the right line of the text.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        switch (c) {
            case '"':
                if (fieldStarted || !field.empty()) return fail("a quote inside an unquoted field");
                quoted = true;
                fieldStarted = true;
                break;
            case ',':
                row.push_back(std::move(field));
                field.clear();
                fieldStarted = false;
                break;
            case '\r':
                // Takes CRLF as one line end; a lone CR ends the row as well.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                [[fallthrough]];
            case '\n':
                endRow();
                ++line;
                break;
            default:
                field += c;
        }
    }
    if (quoted) return fail("a quoted field is not closed");
    // Closes a last row without a line end: "a," gives the fields a and empty, while "a\r\n" adds
    // no extra row. An empty line in the middle gives a row with one empty field.
    if (fieldStarted || !field.empty() || !row.empty()) endRow();
    return rows;
}
