// The characters that may not begin a line and those that may not end one under the non-western
// line-breaking rules of the text mesh (closing punctuation, small kana and iteration marks may
// not begin a line; opening brackets, currency signs and the space may not end one; digits and
// Latin letters are in both, so no line breaks inside a Latin word or number). Built once, on the
// first request.
#pragma once

#include <unordered_set>

class NonWesternLineBreakInfo {
public:
    static const std::unordered_set<char16_t>& GetDisallowedCharactersStart();
    static const std::unordered_set<char16_t>& GetDisallowedCharactersEnd();
};
