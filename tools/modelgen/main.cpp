// modelgen <content>          writes the placeholder models, the crew's parts, the away-team tiles,
//                              the splash pictures and the tiling textures
//                              into the content folder
// modelgen --check <content>  answers 0 when the folder holds exactly what it would write
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/modelgen/AwayTeamProps.h"
#include "tools/modelgen/AwayTeamTiles.h"
#include "tools/modelgen/CrewParts.h"
#include "tools/modelgen/PersonalGear.h"
#include "tools/modelgen/PlaceholderModels.h"
#include "tools/modelgen/ShipUpgradeModels.h"
#include "tools/modelgen/SpaceModels.h"
#include "tools/modelgen/SplashPictures.h"
#include "tools/modelgen/TilingTextures.h"

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    // Exit code 2 is kept for a wrong call, apart from the 1 that reports files that differ or
    // cannot be written.
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: modelgen [--check] <content folder>\n");
        return 2;
    }
    // The folder is the last argument in both forms.
    const std::filesystem::path folder = argv[argc - 1];
    int problems = 0;
    // These builders' names are used as paths below the content folder just as they come; the
    // lists whose names are relative to the models folder get "models/" put in front as they are
    // added.
    std::vector<modelgen::GeneratedFile> files = modelgen::CrewParts::Build();
    for (modelgen::GeneratedFile& file : modelgen::PersonalGear::Build()) files.push_back(std::move(file));
    for (modelgen::GeneratedFile& file : modelgen::SplashPictures::Build()) files.push_back(std::move(file));
    for (modelgen::GeneratedFile& file : modelgen::TilingTextures::Build()) files.push_back(std::move(file));
    for (modelgen::GeneratedFile& file : modelgen::PlaceholderModels::Build())
        files.push_back({"models/" + file.name, std::move(file.text)});
    for (modelgen::GeneratedFile& file : modelgen::SpaceModels::Build())
        files.push_back({"models/" + file.name, std::move(file.text)});
    for (modelgen::GeneratedFile& file : modelgen::AwayTeamTiles::Build())
        files.push_back({"models/" + file.name, std::move(file.text)});
    for (modelgen::GeneratedFile& file : modelgen::AwayTeamProps::Build())
        files.push_back({"models/" + file.name, std::move(file.text)});
    for (modelgen::GeneratedFile& file : modelgen::ShipUpgradeModels::Pictures()) files.push_back(std::move(file));
    for (modelgen::GeneratedFile& file : modelgen::ShipUpgradeModels::Build())
        files.push_back({"models/" + file.name, std::move(file.text)});
    // Both modes walk the same list, so a check compares against the very bytes a write would
    // produce. Other files in the folder are not looked at.
    for (const modelgen::GeneratedFile& file : files) {
        const std::filesystem::path path = folder / file.name;
        if (check) {
            // Binary mode here and in the write below keeps line endings untranslated, which the
            // PNG data and the exact comparison both need.
            std::ifstream in(path, std::ios::binary);
            std::stringstream existing;
            existing << in.rdbuf();
            // A file that cannot be opened counts as different, even if the expected text is
            // empty.
            if (!in || existing.str() != file.text) {
                std::fprintf(stderr, "%s: differs from what modelgen writes; run modelgen %s\n", path.string().c_str(),
                             folder.string().c_str());
                // Counted instead of stopping, so one run names each file that differs.
                ++problems;
            }
            continue;
        }
        // Folders that already exist are no error here, so a second run simply overwrites the
        // files.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
            ++problems;
        }
    }
    return problems == 0 ? 0 : 1;
}
