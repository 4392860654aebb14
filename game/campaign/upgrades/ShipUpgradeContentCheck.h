// The game's own checks of the ship upgrade content, beyond what loading checks: the master list
// holds each identifier once and at least one colour group, every item a slot layout names is in
// the master list, default extra settings come in heading/value pairs and a drawn value ("!...")
// has pieces to draw. Run by --check-content.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}

class ShipUpgradeContentCheck {
public:
    static constexpr const char* c_shipFolder = "ships";

    // One line per problem, each starting with the file it concerns; empty when all is sound.
    static std::vector<std::string> Check(engine::ContentLibrary& content,
                                          const std::string& shipFolder = c_shipFolder);
};
