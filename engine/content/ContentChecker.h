// The content check: loads every scene, template and asset under a content root without running
// game code (objects are built in a creation batch and destroyed before it closes, so nothing is
// awoken) and lists every problem. Uses its own asset cache, so problems show up whatever the
// game has loaded already, and a scratch runtime unless one is running.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AssetLoader;
class ContentLibrary;
class ContentReport;
class Runtime;
class Scene;

class ContentChecker {
public:
    ContentChecker(std::filesystem::path root, ContentLibrary& library);

    // One line per problem ("file: field path: what is wrong"), each once, in file order.
    std::vector<std::string> Run();

private:
    struct Session;
    void CheckScene(Session& session, const std::string& path);
    void CheckTemplate(Session& session, const std::string& path);
    // Every identifier name a field gave that no loaded item of its catalogue has.
    static void CheckIdentifiers(const AssetLoader& assets, ContentReport& report);

    std::filesystem::path m_root;
    ContentLibrary& m_library;
};

}  // namespace engine
