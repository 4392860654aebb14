// The device languages the engine tells apart. Content names them ("English", "Japanese").
#pragma once

#include <array>

#include "engine/content/FieldVisitor.h"

namespace engine {

// The values run without gaps from 0 (Unknown) to 28 (Hindi), in the same order as the strings in
// EnumNames below. A language inserted in the middle renumbers those after it, which matters
// wherever a value is kept as a number; one added at the end leaves the existing values alone.
enum class SystemLanguage {
    Unknown = 0,
    English,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Polish,
    Dutch,
    Swedish,
    Danish,
    Norwegian,
    Finnish,
    Turkish,
    Czech,
    Hungarian,
    Greek,
    Ukrainian,
    Arabic,
    Hebrew,
    Thai,
    Vietnamese,
    Indonesian,
    Hindi,
};

// Pairs values and names by position: Japanese is 2, and names[2] is "Japanese". A new language
// therefore needs its string at the same place in this list as in the enum, or the names after it
// shift by one.
template <>
struct EnumNames<SystemLanguage> {
    // The 29 counts Unknown plus 28 languages and has to grow with the enum. With more strings
    // than that the array does not compile; with fewer it does, and the entries left over are null
    // pointers.
    static constexpr std::array<const char*, 29> names{"Unknown",
                                                       "English",
                                                       "Japanese",
                                                       "ChineseSimplified",
                                                       "ChineseTraditional",
                                                       "Korean",
                                                       "French",
                                                       "German",
                                                       "Spanish",
                                                       "Italian",
                                                       "Portuguese",
                                                       "Russian",
                                                       "Polish",
                                                       "Dutch",
                                                       "Swedish",
                                                       "Danish",
                                                       "Norwegian",
                                                       "Finnish",
                                                       "Turkish",
                                                       "Czech",
                                                       "Hungarian",
                                                       "Greek",
                                                       "Ukrainian",
                                                       "Arabic",
                                                       "Hebrew",
                                                       "Thai",
                                                       "Vietnamese",
                                                       "Indonesian",
                                                       "Hindi"};
};

}  // namespace engine
