// The game's own checks of the sector, beyond what loading checks: every neighbour of an area has
// a gate in the area's template, every neighbour entry names an area, every mission's areas,
// objects and start and target make sense, and every mission template generates a mission that
// can run for a spread of seeds. Run by --check-content.
#pragma once

#include <cstdint>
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
    // The seeds each mission template is generated for: a spread over the whole range, both ends included.
    static std::vector<int32_t> CheckedSeeds();
};
