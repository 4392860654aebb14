// The game's own checks of gear and racks, beyond what loading checks: each gear template in
// "templates/gear" builds into one carryable item with its grip, rack attach point, visual,
// physics, sensing collider, loose marker, soft collider and standing point, and a medical kit
// with charges; each rack of a ship has slots, a standing point and (when it moves it) a touch
// target. Run by --check-content.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}
class CarryableItem;
class EquipmentRack;

class CarryableItemContentCheck {
public:
    static constexpr const char* c_gearTemplateFolder = "templates/gear";

    // One line per problem, each naming what is wrong; empty when sound.
    static std::vector<std::string> CheckItem(const CarryableItem& item);
    static std::vector<std::string> CheckRack(const EquipmentRack& rack);
    // Builds each gear template in a scratch runtime and checks it; lines start with its path.
    static std::vector<std::string> CheckGearTemplates(engine::ContentLibrary& content);
};
