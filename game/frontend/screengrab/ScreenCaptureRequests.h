// Screen pictures asked for during a frame, written once that frame is drawn. The windowed game
// answers them after drawing (the picture is the frame the player saw); a run without a window
// draws no screen and says so through HasScreen.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

class ScreenCaptureRequests {
public:
    // Told whether the file was written, and why not.
    using Done = std::function<void(bool written, const std::string& error)>;
    struct Request {
        std::filesystem::path file;
        Done done;
    };

    // The runtime's own list (made on first use).
    static ScreenCaptureRequests& Of(engine::Runtime& runtime);

    void Ask(std::filesystem::path file, Done done);
    // The requests waiting, handed over to whoever draws the screen.
    std::vector<Request> Take();
    bool IsEmpty() const { return m_requests.empty(); }

    void SetHasScreen(bool hasScreen) { m_hasScreen = hasScreen; }
    bool HasScreen() const { return m_hasScreen; }

private:
    std::vector<Request> m_requests;
    bool m_hasScreen = false;
};
