// The game's own checks of what breaks apart in space, beyond what loading checks: a fighter's
// divider needs parts, a debris template and a minimum of breaks below its number of parts; an
// armour plating needs parts and its detachable template; the scene's common effects need every
// template; a non-player ship that has a destroy behaviour names the hull whose fall starts it.
// Each line names the file and the field. Run by --check-content.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}
class CommonObjectPoolReferences;
class FighterDestroyDivider;
class HullArmourPlatingNonPlayerShip;
class NonPlayerShipStandardAIPlaylist;

class SpaceDamageContentCheck {
public:
    static constexpr const char* c_spaceTemplateFolder = "templates/space";
    static constexpr const char* c_missionScene = "scenes/InGameMission.json";

    // One line per problem, each naming the field; empty when sound.
    static std::vector<std::string> CheckDivider(const FighterDestroyDivider& divider);
    static std::vector<std::string> CheckArmour(const HullArmourPlatingNonPlayerShip& armour);
    static std::vector<std::string> CheckEffects(const CommonObjectPoolReferences& effects);
    static std::vector<std::string> CheckPlaylist(const NonPlayerShipStandardAIPlaylist& playlist);
    // Builds every template below "templates/space" in a scratch runtime and checks what it holds,
    // then the mission scene's common effects; lines start with the file's path.
    static std::vector<std::string> Check(engine::ContentLibrary& content);
};
