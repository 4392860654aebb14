// Bakes a ship's tactical grid from its colliders into its grid data file:
//   gridbake <content dir> <ship template> <grid file> [--check]
// Paths of the template and the grid file are relative to the content folder. With --check the
// file is left alone and the run fails when it differs from a fresh bake.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/crew/targeting/TacticalGridBake.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 || (argc == 5 && std::string(argv[4]) != "--check")) {
        std::cerr << "usage: gridbake <content dir> <ship template> <grid file> [--check]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::string shipTemplate = argv[2];
    const std::string gridFile = argv[3];
    const bool check = argc == 5;
    if (std::filesystem::path(gridFile).is_absolute() || gridFile.find("..") != std::string::npos) {
        std::cerr << "gridbake: the grid file must lie inside the content folder: " << gridFile << "\n";
        return 2;
    }
    engine::ContentLibrary content(root);
    std::string text;
    std::string error;
    if (!TacticalGridBake::Bake(content, shipTemplate, text, error)) {
        std::cerr << "gridbake: " << error << "\n";
        return 1;
    }
    const std::filesystem::path out = root / gridFile;
    if (check) {
        std::ifstream in(out, std::ios::binary);
        std::stringstream shipped;
        shipped << in.rdbuf();
        if (!in || shipped.str() != text) {
            std::cerr << "gridbake: " << out.string() << " differs from a fresh bake; run gridbake again\n";
            return 1;
        }
        return 0;
    }
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary);
    file << text;
    if (!file) {
        std::cerr << "gridbake: cannot write " << out.string() << "\n";
        return 1;
    }
    std::cout << "gridbake: wrote " << out.string() << "\n";
    return 0;
}
