// One row of a translator's spreadsheet: a key, its text and what goes with it.
#pragma once

#include <cstdint>
#include <string>

struct TextItem {
    std::string key;
    std::string value;
    std::string tag;
    std::string notes;
    std::string group;
    int32_t version = 0;
    bool dirty = false;
    bool keyLocked = false;
    bool isDuplicate = false;

    // Spreadsheets type what the game means differently: "\n" (backslash, n) is a line feed, and
    // the curly single quotes U+2018 and U+2019 are apostrophes.
    void CleanUpFormattingBeforeSave();
};
