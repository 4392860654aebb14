/*
 * Converts between key codes and their names through one table indexed by the enum's value.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// The order must match KeyCode exactly. A missing entry would still compile, shifting later names
// and leaving an empty one at the end.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames{
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "Delete",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // Starts at 1 because "None" falls through to the same result; matching is case-sensitive.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    // A negative code becomes a huge index and, like Count, yields "None".
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace engine
