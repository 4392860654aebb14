// The build's version number (stamped into every save and checked on load), build string and
// build flags, read once from the text resource "MainBuildInfo":
//   line 1: version number; line 2: build string; line 3: flags separated by ";".
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/frame/core/Singleton.h"

class VersionInfo : public OstervaineCommon::Singleton<VersionInfo> {
public:
    void Awake() override { Init(); }
    void VisitFields(engine::FieldVisitor& v) override;

    // Line 1 as a signed 32-bit decimal; 0 when there is none. Throws std::invalid_argument or
    // std::out_of_range for a line that is not such a number.
    int GetVersionNumber();
    std::string GetVersionString();
    bool ContainsFlag(const std::string& flag);
    bool DoNotRelease();

    // Reads the build information from a text (what Init does with "MainBuildInfo").
    void InitFromText(const std::string& text);
    bool IsInitialised() const { return m_initialised; }

private:
    void Init();

    std::vector<std::string> m_doNotReleaseFlags;
    std::vector<std::string> m_mustForReleaseFlags;
    std::string m_displayFormat = "v{1}";
    std::optional<std::string> m_simpleVersionNumber;
    std::optional<std::string> m_buildVersionString;
    std::set<std::string> m_buildFlags;
    bool m_doNotRelease = false;
    bool m_initialised = false;
};
