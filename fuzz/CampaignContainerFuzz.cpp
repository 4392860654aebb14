// The campaign container's load on any slot file. A file that loads must save and load again,
// and its second save must hold the same bytes as the first (but for the time of saving); a file
// that does not load is kept byte for byte: set aside as ".corrupt", or left where it is when it
// came from a newer or an old development build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveDataContainer.h"

namespace {

using LoadError = SaveDataContainer::LoadError;
using SaveError = SaveDataContainer::SaveError;

constexpr const char* kSlotFile = "Veltranix_Main_0.dat";

// The saved text without its time of saving, which every save sets anew.
std::string WithoutSaveTime(const std::string& text) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    json.erase("m_saveTime");
    return json.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PersistenceTestWorld* world = [] {
        fuzz::QuietLog();
        auto* w = new PersistenceTestWorld(fuzz::MakeFolder("campaign"), true);
        w->MakeFolderFileSystem();
        return w;
    }();
    std::filesystem::remove_all(world->DataDir());
    std::filesystem::create_directories(world->DataDir());
    const std::string input(reinterpret_cast<const char*>(data), size);
    world->WriteFile(kSlotFile, input);

    engine::GameObject* object = world->runtime.CreateGameObject("Saves");
    auto* campaign = object->AddComponent<SaveDataContainer>();
    LoadError loaded = campaign->Load();
    switch (loaded) {
        case LoadError::NoError: {
            FUZZ_CHECK(campaign->Save() == SaveError::NoError, "a loaded file saves");
            std::string first = world->ReadFile(kSlotFile);
            FUZZ_CHECK(campaign->Load() == LoadError::NoError, "a saved file loads");
            FUZZ_CHECK(campaign->Save() == SaveError::NoError, "a reloaded file saves");
            std::string second = world->ReadFile(kSlotFile);
            FUZZ_CHECK(WithoutSaveTime(first) == WithoutSaveTime(second), "saving a reloaded file changes nothing");
            break;
        }
        case LoadError::FileCorrupt:
            FUZZ_CHECK(world->ReadFile(std::string(kSlotFile) + SaveDataContainer::kCorruptSuffix) == input,
                       "a corrupt file is kept aside as it was");
            FUZZ_CHECK(!world->Has(kSlotFile), "a corrupt file leaves its place");
            break;
        case LoadError::FileIsTooNew:
        case LoadError::FileIsOldDevBuild:
            FUZZ_CHECK(campaign->Save() == SaveError::NothingToSave, "a file this build cannot take is not saved over");
            FUZZ_CHECK(world->ReadFile(kSlotFile) == input, "a file this build cannot take stays as it was");
            break;
        case LoadError::FileNotFound:
            FUZZ_CHECK(false, "the slot file is there");
            break;
    }
    world->runtime.DestroyImmediate(object);
    return 0;
}
