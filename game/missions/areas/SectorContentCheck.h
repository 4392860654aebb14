// The game's own checks of the sector, beyond what loading checks: every neighbour of an area has
// a gate in the area's template, every neighbour entry names an area, and every mission's areas,
// objects and start and target make sense. Run by --check-content.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

class SectorContentCheck {
public:
    static constexpr const char* c_areaFolder = "sector/areas";
    static constexpr const char* c_missionFolder = "missions";

    // One line per problem, each starting with the file it concerns; empty when all is sound.
    static std::vector<std::string> Check(engine::ContentLibrary& content, const std::string& areaFolder = c_areaFolder,
                                          const std::string& missionFolder = c_missionFolder);
};
