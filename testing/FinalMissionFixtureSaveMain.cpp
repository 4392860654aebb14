// Writes the campaign one mission before the end into a data folder, for the headless runs:
//   final_mission_fixture_save CONTENT_DIR DATA_DIR [SLOT]
#include <iostream>
#include <string>

#include "testing/FinalMissionFixtureSave.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: " << argv[0] << " CONTENT_DIR DATA_DIR [SLOT]\n";
        return 2;
    }
    int slot = 0;
    if (argc == 4) {
        const std::string text = argv[3];
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 2) {
            std::cerr << "the slot must be a small whole number, not '" << text << "'\n";
            return 2;
        }
        slot = std::stoi(text);
    }
    return WriteOneMissionBeforeTheEnd(argv[1], argv[2], slot, std::cout);
}
