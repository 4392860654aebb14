// For the persistence tests: a runtime with build information (version 13100), a FileSystem
// facade over a chosen back-end and a fresh data folder, removed afterwards.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/FileSystem_Null.h"
#include "game/frame/persistence/FileSystem_PC.h"

// Redirects the application's persistent data path to a test folder for as long as the object
// lives, and puts the earlier path back when it ends. Facades made here live on a game object of
// the world's own runtime. WriteFile, ReadFile and Has go to the same folder directly, without the
// facade, so a test can plant bytes beforehand and inspect what was stored afterwards. Nested
// worlds must end in reverse order, since each restores the path it found.
class PersistenceTestWorld {
public:
    static constexpr int kBuildVersion = 13100;

    PersistenceTestWorld() : PersistenceTestWorld(MakeEmptyFolder(), true) {}
    // A world over a folder that outlives it, for a second run over the first one's files.
    PersistenceTestWorld(std::filesystem::path dataDir, bool removeAtEnd)
        : m_dataDir(std::move(dataDir)), m_removeAtEnd(removeAtEnd) {
        // Read before the next line replaces it, since the destructor needs the old value.
        m_previousDataDir = engine::Application::GetPersistentDataPath();
        engine::Application::SetPersistentDataPath(m_dataDir);
        versionInfo = runtime.CreateGameObject("Build")->AddComponent<VersionInfo>();
        versionInfo->InitFromText(std::to_string(kBuildVersion) + "\n0.1.0\nDESKTOP");
    }

    ~PersistenceTestWorld() {
        engine::Application::SetPersistentDataPath(m_previousDataDir);
        // With an error code remove_all reports a failed deletion instead of throwing, and an
        // exception leaving a destructor would end the test process.
        std::error_code ec;
        if (m_removeAtEnd) std::filesystem::remove_all(m_dataDir, ec);
    }

    static std::filesystem::path MakeEmptyFolder() {
        // Process id and counter together keep parallel test processes and several worlds in one
        // process apart: process 4711 gets names ending in 4711-0, then 4711-1.
        static std::atomic<int> counter{0};
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("veltranix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier process with the same id would otherwise bring its files
        // into the test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    // A facade choosing from the given back-end types, in list order.
    template <class... Backends>
    OstervaineCommon::FileSystem* MakeFileSystem() {
        runtime.BeginCreationBatch();
        engine::GameObject* object = runtime.CreateGameObject("FileSystems");
        // The braces evaluate the pack from left to right, so the back-ends are added and listed
        // in template argument order.
        std::vector<engine::Handle<OstervaineCommon::FileSystemBase>> list{
            engine::Handle<OstervaineCommon::FileSystemBase>(object->AddComponent<Backends>())...};
        auto* facade = object->AddComponent<OstervaineCommon::FileSystem>();
        // Set while the batch is still open, so the facade has its back-ends by the time
        // EndCreationBatch runs.
        facade->SetFileSystems(list);
        runtime.EndCreationBatch();
        return facade;
    }

    OstervaineCommon::FileSystem* MakeFolderFileSystem() {
        return MakeFileSystem<OstervaineCommon::FileSystem_Null, OstervaineCommon::FileSystem_PC>();
    }

    const std::filesystem::path& DataDir() const { return m_dataDir; }
    std::filesystem::path PathOf(const std::string& name) const { return m_dataDir / name; }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        // Replaces an existing file. A name with a sub-folder needs that folder to exist already,
        // as the stream creates only the file.
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string ReadFile(const std::string& name) const {
        // A missing file reads as an empty string; Has tells it from an empty one.
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Has(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    engine::Runtime runtime;
    VersionInfo* versionInfo = nullptr;

private:
    std::filesystem::path m_dataDir;
    bool m_removeAtEnd;
    std::filesystem::path m_previousDataDir;
};
