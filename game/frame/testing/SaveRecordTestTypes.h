// For the persistence tests: a record holding one member of every kind saved records can hold.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/SaveFieldVisitor.h"

namespace save_test {

// Gathers scalars, an enum, a date, optionals, an owned pointer, lists and maps in one record, so
// a single round trip covers them together. Each record names its fields in VisitSaveFields, in
// declaration order, and a nested Inner does the same for its own. Many members start with a
// telling value instead of zero or empty, which lets a test distinguish a field left alone from
// one that was overwritten or cleared.
enum class Mode { First = 0, Second = 1, Third = 2 };

struct Inner {
    int32_t m_n = 0;
    std::string m_s;
    void VisitSaveFields(SaveFieldVisitor& v) {
        SaveField(v, "m_n", m_n);
        SaveField(v, "m_s", m_s);
    }
};

struct AllKinds {
    bool m_flag = true;
    int32_t m_int = 5;
    int64_t m_long = 0;
    // Can hold values above the int64_t maximum, which a signed conversion would lose.
    uint64_t m_word = 0;
    float m_float = 0.5f;
    double m_double = 0.25;
    std::string m_text = "made";
    std::optional<std::string> m_maybeText = std::string("made");
    // Starts at 1, so a stored 0 is visibly different from the default.
    Mode m_mode = Mode::Second;
    SaveDateTime m_when;
    // Starts with one element to tell replacing from appending: reading 1, 2 must not be confused
    // with 7, 1, 2.
    std::vector<int32_t> m_ints{7};
    // This vector packs its elements as bits and hands out proxies, so they cannot be bound to a
    // bool reference.
    std::vector<bool> m_bools;
    std::vector<Inner> m_inners;
    std::optional<Inner> m_maybeInner = Inner{1, "made"};
    std::unique_ptr<Inner> m_ptrInner;
    std::map<std::string, int32_t> m_counts;
    // JSON object keys are strings, so integer keys have no direct counterpart there, unlike those
    // of m_counts.
    std::map<int32_t, int32_t> m_layout;
    std::map<int32_t, std::vector<uint64_t>> m_seeds;
    std::map<std::string, float> m_hintTimes;
    std::optional<std::vector<std::string>> m_maybeList;
    // An empty element still takes its place: set, empty, set has size 3.
    std::vector<std::optional<Inner>> m_sparse;

    void VisitSaveFields(SaveFieldVisitor& v) {
        SaveField(v, "m_flag", m_flag);
        SaveField(v, "m_int", m_int);
        SaveField(v, "m_long", m_long);
        SaveField(v, "m_word", m_word);
        SaveField(v, "m_float", m_float);
        SaveField(v, "m_double", m_double);
        SaveField(v, "m_text", m_text);
        SaveField(v, "m_maybeText", m_maybeText);
        SaveField(v, "m_mode", m_mode);
        SaveField(v, "m_when", m_when);
        SaveField(v, "m_ints", m_ints);
        SaveField(v, "m_bools", m_bools);
        SaveField(v, "m_inners", m_inners);
        SaveField(v, "m_maybeInner", m_maybeInner);
        SaveField(v, "m_ptrInner", m_ptrInner);
        SaveField(v, "m_counts", m_counts);
        SaveField(v, "m_layout", m_layout);
        SaveField(v, "m_seeds", m_seeds);
        SaveField(v, "m_hintTimes", m_hintTimes);
        SaveField(v, "m_maybeList", m_maybeList);
        SaveField(v, "m_sparse", m_sparse);
    }
};

}  // namespace save_test
