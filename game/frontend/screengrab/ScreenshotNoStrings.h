// The development screen grab: K writes a PNG of the screen into "Screenshots" beside the data
// folder, named by the local time to the millisecond. Development builds only; in a releasable
// build the component stays asleep. `Screenshot` is its empty sibling, kept for scenes that carry it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"

class ScreenshotNoStrings : public engine::Component {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
    using TimeSource = std::function<LocalTime()>;

    void Awake() override;
    void Update() override;

    // Asks for the picture of this frame.
    void DoScreenGrab();

    // The folder beside the data folder.
    static std::filesystem::path Folder(const std::filesystem::path& dataFolder);
    // "yyyy-dd-M--HH-mm-ss-fff_STEAM.png": the day before the month, so names do not sort by date.
    static std::string FileName(LocalTime time);

    // Tests put in a clock of their own; empty is this machine's local time.
    void SetTimeSource(TimeSource source) { m_timeSource = std::move(source); }
    bool IsActiveInThisBuild() const { return m_development; }

private:
    LocalTime Now() const;

    TimeSource m_timeSource;
    bool m_development = false;
    bool m_toldNoScreen = false;
};

class Screenshot : public engine::Component {};
