// The translators' spreadsheets as plain CSV (RFC 4180, UTF-8): every spreadsheet program opens
// and saves it, and it needs no library. Fields with commas, quotes or line breaks are quoted,
// quotes doubled. Reading takes LF or CRLF line ends and drops a leading byte-order mark.
#pragma once

#include <optional>
#include <string>
#include <vector>

class LanguageSpreadsheet {
public:
    using Row = std::vector<std::string>;

    // Files larger than this are refused rather than read.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

    static std::string Write(const std::vector<Row>& rows);
    // Nothing, with the reason (and line) in `error`, for a quote left open or a stray quote.
    static std::optional<std::vector<Row>> Read(const std::string& text, std::string* error);
};
