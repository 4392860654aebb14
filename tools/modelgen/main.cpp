// modelgen <folder>          writes the placeholder models into the folder
// modelgen --check <folder>  answers 0 when the folder holds exactly what it would write
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/modelgen/PlaceholderModels.h"

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: modelgen [--check] <content/models folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    int problems = 0;
    for (const modelgen::GeneratedFile& file : modelgen::PlaceholderModels::Build()) {
        const std::filesystem::path path = folder / file.name;
        if (check) {
            std::ifstream in(path, std::ios::binary);
            std::stringstream existing;
            existing << in.rdbuf();
            if (!in || existing.str() != file.text) {
                std::fprintf(stderr, "%s: differs from what modelgen writes; run modelgen %s\n", path.string().c_str(),
                             folder.string().c_str());
                ++problems;
            }
            continue;
        }
        std::filesystem::create_directories(folder);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", path.string().c_str());
            ++problems;
        }
    }
    return problems == 0 ? 0 : 1;
}
