/*
 * On a key press in a development build, works out a folder and a time-stamped file name and
 * queues a request for the picture. DoScreenGrab checks the build, then the screen, then the
 * folder, and asks only when all three are in order. The result comes back later through the
 * callback, which logs it.
 */
#include "game/frontend/screengrab/ScreenshotNoStrings.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveDateTime.h"
#include "game/frontend/screengrab/ScreenCaptureRequests.h"
#include "game/interface/filters/DebugPanel.h"

VX_REGISTER_COMPONENT(ScreenshotNoStrings);
VX_REGISTER_COMPONENT(Screenshot);

void ScreenshotNoStrings::Awake() { m_development = DebugPanel::IsDevelopmentBuild(); }

void ScreenshotNoStrings::Update() {
    if (m_development && engine::Input::GetKeyDown(engine::KeyCode::K)) DoScreenGrab();
}

void ScreenshotNoStrings::DoScreenGrab() {
    if (!m_development) return;
    ScreenCaptureRequests& requests = ScreenCaptureRequests::Of(engine::Runtime::Current());
    if (!requests.HasScreen()) {
        // The flag is not cleared again, so each component warns once however often the key is
        // pressed.
        if (!m_toldNoScreen)
            DebugLogWrapper::LogWarning("[SCREENSHOT] No screen is drawn in this run: nothing to grab", this);
        m_toldNoScreen = true;
        return;
    }
    const std::filesystem::path folder = Folder(engine::Application::GetPersistentDataPath());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        DebugLogWrapper::LogError("[SCREENSHOT] Cannot make the folder " + folder.string() + ": " + ec.message(), this);
        return;
    }
    const std::filesystem::path file = folder / FileName(Now());
    // The paths are captured by copy because the answer comes after this call has returned and its
    // locals are gone.
    requests.Ask(file, [folder, file](bool written, const std::string& error) {
        if (written)
            DebugLogWrapper::Log("Screenshots saved to: " + folder.string());
        else
            DebugLogWrapper::LogError("[SCREENSHOT] Cannot write " + file.string() + ": " + error);
    });
}

std::filesystem::path ScreenshotNoStrings::Folder(const std::filesystem::path& dataFolder) {
    // A bare relative name such as "data" has an empty parent path, so the path is made absolute
    // first.
    std::filesystem::path data = std::filesystem::absolute(dataFolder).lexically_normal();
    // "dir/" and "dir" name the same folder: the grabs go beside it either way.
    if (!data.has_filename()) data = data.parent_path();
    return data.parent_path() / "Screenshots";
}

std::string ScreenshotNoStrings::FileName(LocalTime time) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day from going negative for dates before
    // 1970.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    char name[64];
    // The casts give each argument the exact type its format names, which a variadic call does not
    // convert. The day is padded and the month is not: 5 December reads 05-12, 14 March 14-3.
    std::snprintf(name, sizeof(name), "%04d-%02u-%u--%02lld-%02lld-%02lld-%03lld_STEAM.png",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                  static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
    return name;
}

ScreenshotNoStrings::LocalTime ScreenshotNoStrings::Now() const {
    if (m_timeSource) return m_timeSource();
    using namespace std::chrono;
    // SaveDateTime counts local 100 ns ticks from 0001-01-01.
    const int64_t ticks = SaveDateTime::Now().GetLocalTicks();
    // A millisecond is 10,000 ticks, and the division drops the rest: 1,239,999 ticks give 123 ms.
    return local_days{year{1} / January / 1} + milliseconds{ticks / (SaveDateTime::kTicksPerSecond / 1000)};
}
