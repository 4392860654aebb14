// Roman numerals: integers to standard subtractive notation (no upper limit: 4000 is MMMM) and
// back. Reading does not check the numeral: each letter adds its value, less twice the letter
// before it when that one was smaller (IIX reads 10).
#pragma once

#include <string>
#include <string_view>

class Roman {
public:
    // The empty text for 0 and below.
    static std::string To(int number);
    // The value of one upper-case numeral letter, 0 for any other character.
    static int RomanNumberDictionary(char roman);
    static int From(std::string_view roman);
};
