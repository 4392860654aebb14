/*
 * Checks both line-break sets by their size and by sample characters that must or must not be in
 * them.
 */
#include "game/interface/localisation/NonWesternLineBreakInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(NonWesternLineBreakInfoTest, HoldsTheDistinctCharactersOfBothLists) {
    const auto& start = NonWesternLineBreakInfo::GetDisallowedCharactersStart();
    const auto& end = NonWesternLineBreakInfo::GetDisallowedCharactersEnd();
    EXPECT_EQ(start.size(), 177u);
    EXPECT_EQ(end.size(), 107u);
    // Equal addresses show that a second call returns the same set and not a new copy.
    EXPECT_EQ(&NonWesternLineBreakInfo::GetDisallowedCharactersStart(), &start) << "built once";

    for (char16_t c : std::u16string(u"AZaz09")) {
        EXPECT_TRUE(start.count(c)) << char(c);
        EXPECT_TRUE(end.count(c)) << char(c);
    }
    for (char16_t c : std::u16string(u"。、」ゃッー々！）")) EXPECT_TRUE(start.count(c)) << int(c);
    for (char16_t c : std::u16string(u"「（$ ￥#")) EXPECT_TRUE(end.count(c)) << int(c);
    // The opening bracket may begin a line but not end one, so it is absent here and present in
    // the end set above; the full stop is the reverse.
    for (char16_t c : std::u16string(u"あ漢（")) EXPECT_FALSE(start.count(c)) << int(c);
    for (char16_t c : std::u16string(u"あ漢。")) EXPECT_FALSE(end.count(c)) << int(c);
}

}  // namespace
