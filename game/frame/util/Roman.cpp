/*
 * Converts integers to Roman numerals by stepping down a table of values, and back by looking up
 * each letter and correcting a running total.
 */
#include "game/frame/util/Roman.h"

namespace {

struct Letter {
    char letter;
    int value;
};
constexpr Letter kLetters[] = {{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}, {'D', 500}, {'M', 1000}};

struct Piece {
    int value;
    const char* numeral;
};
// The order must stay descending, with the subtractive pairs in their places: 1994 then becomes M,
// CM, XC, IV.
constexpr Piece kPieces[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                             {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

}  // namespace

std::string Roman::To(int number) {
    std::string out;
    for (const Piece& piece : kPieces) {
        while (number >= piece.value) {
            out += piece.numeral;
            number -= piece.value;
        }
    }
    return out;
}

int Roman::RomanNumberDictionary(char roman) {
    for (const Letter& entry : kLetters)
        if (entry.letter == roman) return entry.value;
    return 0;
}

int Roman::From(std::string_view roman) {
    int total = 0;
    int previous = 0;
    for (char c : roman) {
        int value = RomanNumberDictionary(c);
        // The smaller letter was already added once, so it comes off twice: XIV runs 10, 11, then
        // 11 - 2 + 5 = 14.
        if (previous != 0 && previous < value) total -= 2 * previous;
        total += value;
        previous = value;
    }
    return total;
}
