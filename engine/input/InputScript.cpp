/*
 * Queues timed input steps and plays them into an InputFrameBuilder. The chained methods and the
 * text parser both append entries whose due frame comes from a cursor: Wait moves it on, and
 * WaitForScene adds an entry that stops the queue until the named scene is active. Pump counts one
 * frame per call and runs the due entries in the order they were queued, so it has to run before
 * the Build that should show them. The cursor does not move back, which keeps the entries sorted
 * and lets Pump stop at the first one not yet due.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFrameBuilder.h"

namespace engine {

// A new step is due in the next Pump at the earliest. With 10 frames pumped and none held the
// cursor rises to at least 11; with 4 held it rises to at least 7, and Pump adds the 4 back. Steps
// queued without a Wait between them share a frame.
InputScript& InputScript::Do(Step step) {
    m_cursor = std::max(m_cursor, m_framesPumped + 1 - m_held);
    m_entries.push_back({m_cursor, std::move(step), {}});
    return *this;
}

InputScript& InputScript::WaitForScene(std::string sceneName) {
    m_cursor = std::max(m_cursor, m_framesPumped + 1 - m_held);
    m_entries.push_back({m_cursor, {}, std::move(sceneName)});
    return *this;
}

// Without a current runtime or an active scene the answer is false, so a scene wait goes on
// instead of failing.
bool InputScript::IsActiveScene(const std::string& name) {
    const Runtime* runtime = Runtime::TryCurrent();
    const Scene* scene = runtime ? runtime->GetActiveScene() : nullptr;
    return scene && scene->GetName() == name;
}

// Adds no entry, so a Wait at the end does not keep IsFinished false. After a step due at frame 1,
// Wait(3) makes the next one due at frame 4; a negative count acts as 0.
InputScript& InputScript::Wait(int frames) {
    m_cursor = std::max(m_cursor, m_framesPumped + 1 - m_held) + std::max(frames, 0);
    return *this;
}

// The arguments are captured by value because the step runs in a later Pump, after this call has
// returned.
InputScript& InputScript::TouchDown(int32_t finger, Vector2 position) {
    return Do([=](InputFrameBuilder& b) { b.TouchDown(finger, position); });
}
InputScript& InputScript::TouchMove(int32_t finger, Vector2 position) {
    return Do([=](InputFrameBuilder& b) { b.TouchMove(finger, position); });
}
InputScript& InputScript::TouchUp(int32_t finger) {
    return Do([=](InputFrameBuilder& b) { b.TouchUp(finger); });
}
InputScript& InputScript::TouchCancel(int32_t finger) {
    return Do([=](InputFrameBuilder& b) { b.TouchCancel(finger); });
}
InputScript& InputScript::MouseMove(Vector2 position) {
    return Do([=](InputFrameBuilder& b) { b.MouseMoveTo(position); });
}
InputScript& InputScript::MouseMotion(Vector2 delta) {
    return Do([=](InputFrameBuilder& b) { b.MouseMotion(delta); });
}
InputScript& InputScript::MouseButton(int button, bool down) {
    return Do([=](InputFrameBuilder& b) { b.MouseButton(button, down); });
}
InputScript& InputScript::Scroll(Vector2 steps) {
    return Do([=](InputFrameBuilder& b) { b.Scroll(steps); });
}
InputScript& InputScript::Key(KeyCode key, bool down) {
    return Do([=](InputFrameBuilder& b) {
        // As on a keyboard, the editing keys also reach typed text as characters.
        if (down && key == KeyCode::Backspace) b.TypeText(U"\b");
        if (down && key == KeyCode::Return) b.TypeText(U"\n");
        b.Key(key, down);
    });
}
InputScript& InputScript::Type(std::u32string text) {
    return Do([text = std::move(text)](InputFrameBuilder& b) { b.TypeText(text); });
}
InputScript& InputScript::Action(int actionId, bool down) {
    return Do([=](InputFrameBuilder& b) { b.Action(actionId, down); });
}
InputScript& InputScript::ActionAxis(int actionId, float value) {
    return Do([=](InputFrameBuilder& b) { b.ActionAxis(actionId, value); });
}
InputScript& InputScript::Button(GamepadButton button, bool down) {
    return Do([=](InputFrameBuilder& b) { b.GamepadButtonState(button, down); });
}
InputScript& InputScript::Axis(GamepadAxis axis, float value) {
    return Do([=](InputFrameBuilder& b) { b.GamepadAxisValue(axis, value); });
}
InputScript& InputScript::Controller(ControllerType type) {
    return Do([=](InputFrameBuilder& b) { b.SetLastActiveController(type); });
}
InputScript& InputScript::MouseAsTouch(bool on) {
    return Do([=](InputFrameBuilder& b) { b.SetMouseAsTouch(on); });
}

bool InputScript::IsFinished() const { return m_next >= m_entries.size(); }

void InputScript::Pump(InputFrameBuilder& builder) {
    ++m_framesPumped;
    while (m_next < m_entries.size() && m_entries[m_next].dueFrame + m_held <= m_framesPumped) {
        if (!m_entries[m_next].untilScene.empty()) {
            if (!IsActiveScene(m_entries[m_next].untilScene)) {
                // Each frame spent waiting also delays the later entries by one, which keeps the
                // gaps between them. A scene wait due at 5 and met in frame 7 leaves m_held at 2,
                // so a step due at 8 runs in frame 10, still three frames after the wait.
                ++m_held;
                break;
            }
            ++m_next;
            continue;
        }
        // Move the step out first: a step may queue further events.
        Step step = std::move(m_entries[m_next].step);
        ++m_next;
        step(builder);
    }
    // m_held may only be dropped with the queue empty, since entries still waiting depend on it.
    if (m_next == m_entries.size()) {
        m_entries.clear();
        m_next = 0;
        m_held = 0;
    }
}

namespace {

// The whole word has to be a number: "12px" stops at the p and fails. out may have been written
// even then, so use it only after a true result.
bool ToFloat(std::string_view s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
bool ToInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The position in names becomes the enum value, so the names must stand in enumerator order,
// counted from 0.
template <class E, size_t N>
bool ToEnum(std::string_view s, const std::array<const char*, N>& names, E& out) {
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

std::u32string Utf8ToCodePoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A byte that cannot start a sequence, or a sequence cut off by the end of the text, gives
        // one U+FFFD and skips a single byte.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. The bytes C3 A9 give 3, then 3 << 6 | 0x29, which is E9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

// Reads into a separate script and appends it only after the last line has parsed, so an error
// leaves this one unchanged. Returns nullopt on success, otherwise a message with the line number.
std::optional<std::string> InputScript::Parse(std::string_view text) {
    InputScript parsed;
    parsed.m_framesPumped = m_framesPumped;
    parsed.m_cursor = m_cursor;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // The cut comes before the line is split into words, so text for the type command cannot
        // contain a #.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) { return "line " + std::to_string(lineNumber) + ": " + what; };
        // A binary file read by mistake must not send raw bytes to the terminal.
        auto quote = [](std::string_view word) { return "\"" + Printable(word) + "\""; };
        const std::string& op = w[0];
        // The count is exact: a surplus word makes the line fall through to the error at the end
        // of the chain.
        auto need = [&](size_t n) { return w.size() == n + 1; };
        int i = 0;
        float x = 0, y = 0;
        if ((op == "touch-down" || op == "touch-move") && need(3) && ToInt(w[1], i) && ToFloat(w[2], x) &&
            ToFloat(w[3], y)) {
            op == "touch-down" ? parsed.TouchDown(i, {x, y}) : parsed.TouchMove(i, {x, y});
        } else if ((op == "touch-up" || op == "touch-cancel") && need(1) && ToInt(w[1], i)) {
            op == "touch-up" ? parsed.TouchUp(i) : parsed.TouchCancel(i);
        } else if (op == "mouse-move" && need(2) && ToFloat(w[1], x) && ToFloat(w[2], y)) {
            parsed.MouseMove({x, y});
        } else if ((op == "mouse-down" || op == "mouse-up") && need(1) && ToInt(w[1], i) && i >= 0 && i < 3) {
            parsed.MouseButton(i, op == "mouse-down");
        } else if (op == "scroll" && need(2) && ToFloat(w[1], x) && ToFloat(w[2], y)) {
            parsed.Scroll({x, y});
        } else if ((op == "key-down" || op == "key-up") && need(1)) {
            const KeyCode key = KeyCodeFromName(w[1]);
            if (key == KeyCode::None) return fail("unknown key " + quote(w[1]));
            parsed.Key(key, op == "key-down");
        } else if (op == "type" && w.size() >= 2) {
            // Takes the text from the line and not from the words, which keeps the spacing inside
            // it. At least one more word exists here, so start is a real position.
            const auto start = line.find_first_not_of(" \t", line.find("type") + 4);
            parsed.Type(Utf8ToCodePoints(std::string_view(line).substr(start)));
        } else if ((op == "action-down" || op == "action-up") && need(1) && ToInt(w[1], i) && GamepadState::Valid(i)) {
            parsed.Action(i, op == "action-down");
        } else if (op == "action-axis" && need(2) && ToInt(w[1], i) && GamepadState::Valid(i) && ToFloat(w[2], x)) {
            parsed.ActionAxis(i, x);
        } else if ((op == "button-down" || op == "button-up") && need(1)) {
            GamepadButton b{};
            if (!ToEnum(w[1], EnumNames<GamepadButton>::names, b)) return fail("unknown button " + quote(w[1]));
            parsed.Button(b, op == "button-down");
        } else if (op == "axis" && need(2) && ToFloat(w[2], x)) {
            GamepadAxis a{};
            if (!ToEnum(w[1], EnumNames<GamepadAxis>::names, a)) return fail("unknown axis " + quote(w[1]));
            parsed.Axis(a, x);
        } else if (op == "controller" && need(1)) {
            // The order must match the values of ControllerType, as ToEnum casts the index.
            static constexpr std::array<const char*, 4> kTypes{"Generic", "DualShock4", "Xbox", "SwitchPro"};
            ControllerType t{};
            if (!ToEnum(w[1], kTypes, t)) return fail("unknown controller " + quote(w[1]));
            parsed.Controller(t);
        } else if (op == "mouse-as-touch" && need(1) && (w[1] == "on" || w[1] == "off")) {
            parsed.MouseAsTouch(w[1] == "on");
        } else if (op == "wait" && need(1) && ToInt(w[1], i) && i >= 0) {
            parsed.Wait(i);
        } else if (op == "wait-scene" && need(1)) {
            parsed.WaitForScene(w[1]);
        } else {
            return fail("cannot read " + quote(line));
        }
    }
    for (Entry& e : parsed.m_entries) m_entries.push_back(std::move(e));
    // Carries over a wait at the end of the text, so that steps queued later still come after it.
    m_cursor = parsed.m_cursor;
    return std::nullopt;
}

std::optional<std::string> InputScript::ParseFile(const std::filesystem::path& path) {
    const std::string name = Printable(path.string(), 200);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return "cannot read input script " + name + ": no such file";
    // A folder would read as an empty script and a device might never end: only files will do.
    if (std::filesystem::is_directory(status)) return "input script " + name + " is a folder, not a file";
    if (!std::filesystem::is_regular_file(status)) return "input script " + name + " is not a regular file";
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // A stream that did not open yields an empty text, which Parse would accept as a script
    // without steps, so this check must come first.
    if (!in.is_open() || in.bad()) return "cannot read input script " + name;
    if (auto error = Parse(text)) return name + ": " + *error;
    return std::nullopt;
}

std::string InputScript::Printable(std::string_view text, size_t maxLength) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    size_t shown = 0;
    for (const char ch : text) {
        // The limit counts input bytes, not output characters: an escaped byte such as \x1b adds
        // four characters but counts once. The dots appear only when text is left over, so exactly
        // maxLength bytes print without them.
        if (shown == maxLength) return out + "...";
        // Made unsigned so that a byte of 0x80 or above cannot become a negative index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7F) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
        ++shown;
    }
    return out;
}

}  // namespace engine
