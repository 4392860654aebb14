/*
 * Checks writing and reading of numerals against tables of cases, including numbers and texts
 * outside the standard notation.
 */
#include "game/frame/util/Roman.h"

#include <gtest/gtest.h>

namespace {

TEST(Roman, NumbersAreWrittenInSubtractiveNotation) {
    const std::pair<int, const char*> cases[] = {
        {1, "I"},     {3, "III"}, {4, "IV"},   {5, "V"},    {9, "IX"},         {14, "XIV"},         {40, "XL"},
        {49, "XLIX"}, {90, "XC"}, {400, "CD"}, {900, "CM"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"},
        {0, ""},      {-7, ""},
    };
    for (const auto& [number, numeral] : cases) {
        EXPECT_EQ(Roman::To(number), numeral) << number;
        // Zero and below are written as the empty text, which reads back as 0, so -7 could not
        // make the round trip.
        if (number > 0) {
            EXPECT_EQ(Roman::From(numeral), number) << numeral;
        }
    }
}

TEST(Roman, ReadingAddsLettersAndSubtractsTwiceASmallerLetterBefore) {
    const std::pair<const char*, int> cases[] = {{"XIV", 14}, {"XLIX", 49}, {"IIX", 10}, {"VX", 5},
                                                 {"iv", 0},   {"", 0},      {"X-I", 11}, {"MMMMM", 5000}};
    for (const auto& [numeral, number] : cases) EXPECT_EQ(Roman::From(numeral), number) << numeral;
    const std::pair<char, int> letters[] = {{'I', 1},   {'V', 5},    {'X', 10}, {'L', 50}, {'C', 100},
                                            {'D', 500}, {'M', 1000}, {'i', 0},  {'Z', 0}};
    for (const auto& [letter, value] : letters) EXPECT_EQ(Roman::RomanNumberDictionary(letter), value) << letter;
}

}  // namespace
