#include "engine/content/JsonPrefetcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/content/TemplateData.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonPrefetcher;
using nlohmann::json;

class ReadAheadContent : public testing::Test {
protected:
    ReadAheadContent() {
        static int counter = 0;
        root = fs::path(testing::TempDir()) /
               ("vx_read_ahead_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root);
    }
    ~ReadAheadContent() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) const {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary | std::ios::trunc) << text;
    }
    // What the loader would get reading the file itself.
    JsonPrefetcher::Outcome ReadDirectly(const std::string& path, json& out, std::string& problem) const {
        return engine::ContentFile::ReadJsonFile(root / path, out, problem) ? JsonPrefetcher::Outcome::Parsed
                                                                            : JsonPrefetcher::Outcome::Failed;
    }

    fs::path root;
};

// Every kind of file a document can name is answered as a direct read would answer it, including
// files named only by a file that was itself read ahead (once that one is taken); paths that are
// no JSON assets are left.
TEST_F(ReadAheadContent, AnswersAsADirectReadWouldForEveryKindOfFile) {
    Write("data/Start.json", R"({ "type": "X", "fields": { "a": "data/Plain.json", "list": [ { "deep":
        "templates/Shape.json" }, "data/Broken.json", "data/Missing.json", "data/./Plain.json" ],
        "scene": "scenes/Level.json", "text": "notes/Read.txt", "name": "Plain.json", "out": "../Outside.json" } })");
    Write("data/Plain.json", R"({ "type": "X", "fields": { "n": 1.5, "next": "data/Second.json" } })");
    Write("data/Second.json", R"({ "type": "X", "fields": { "s": "é" } })");
    Write("templates/Shape.json", R"({ "root": { "name": "Shape", "children": [] } })");
    Write("data/Broken.json", R"({ "type": "X", "fields": { "n": 1, } })");
    Write("scenes/Level.json", R"({ "objects": [] })");

    JsonPrefetcher prefetch(root, 2);
    json start;
    std::string problem;
    ASSERT_EQ(ReadDirectly("data/Start.json", start, problem), JsonPrefetcher::Outcome::Parsed) << problem;
    prefetch.QueueReferencesOf(start);
    prefetch.WaitUntilIdle();

    for (const char* path :
         {"data/Plain.json", "data/Second.json", "templates/Shape.json", "data/Broken.json", "data/Missing.json"}) {
        SCOPED_TRACE(path);
        prefetch.WaitUntilIdle();  // what a file taken just before names is read by now
        json ahead, direct;
        std::string aheadProblem, directProblem;
        const JsonPrefetcher::Outcome outcome = prefetch.Take(path, ahead, aheadProblem);
        EXPECT_EQ(outcome, ReadDirectly(path, direct, directProblem));
        EXPECT_EQ(ahead, direct);
        EXPECT_EQ(aheadProblem, directProblem);
        // Handed over once: the loader keeps what it was given.
        EXPECT_EQ(prefetch.Take(path, ahead, aheadProblem), JsonPrefetcher::Outcome::NotReadAhead);
    }
    json none;
    for (const char* path : {"scenes/Level.json", "notes/Read.txt", "Outside.json", "data/Start.json"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(prefetch.Take(path, none, problem), JsonPrefetcher::Outcome::NotReadAhead);
    }
}

// A file written again after it was read ahead (new bytes of the same length, or a new length) is
// read again by the loader, never answered from what the thread read before.
TEST_F(ReadAheadContent, AFileWrittenAgainAfterItWasReadAheadIsNotHandedOver) {
    Write("data/Start.json", R"({ "fields": { "a": "data/SameSize.json", "b": "data/Longer.json" } })");
    Write("data/SameSize.json", R"({ "fields": { "v": 1 } })");
    Write("data/Longer.json", R"({ "fields": { "v": 1 } })");
    JsonPrefetcher prefetch(root, 1);
    json start;
    std::string problem;
    ASSERT_EQ(ReadDirectly("data/Start.json", start, problem), JsonPrefetcher::Outcome::Parsed);
    prefetch.QueueReferencesOf(start);
    prefetch.WaitUntilIdle();

    const fs::file_time_type before = fs::last_write_time(root / "data/SameSize.json");
    Write("data/SameSize.json", R"({ "fields": { "v": 2 } })");
    // A write within the file system's time step would keep the time: make it differ as a later write would.
    fs::last_write_time(root / "data/SameSize.json", before + std::chrono::seconds(1));
    Write("data/Longer.json", R"({ "fields": { "v": 22 } })");

    json out;
    EXPECT_EQ(prefetch.Take("data/SameSize.json", out, problem), JsonPrefetcher::Outcome::NotReadAhead);
    EXPECT_EQ(prefetch.Take("data/Longer.json", out, problem), JsonPrefetcher::Outcome::NotReadAhead);
}

// Nesting far deeper than a thread's stack allows is walked for paths without recursing.
TEST_F(ReadAheadContent, DeeplyNestedDocumentsAreWalkedWithoutRecursion) {
    constexpr int kDepth = 200000;
    json document = "data/Leaf.json";
    for (int i = 0; i < kDepth; ++i) document = json::array({std::move(document)});
    Write("data/Leaf.json", R"({ "fields": {} })");
    JsonPrefetcher prefetch(root, 1);
    prefetch.QueueReferencesOf(document);
    prefetch.WaitUntilIdle();
    json out;
    std::string problem;
    EXPECT_EQ(prefetch.Take("data/Leaf.json", out, problem), JsonPrefetcher::Outcome::Parsed);
}

// Through the loader: the templates a loaded one names are read ahead, and one changed on disk
// before it is loaded loads as it is now.
TEST_F(ReadAheadContent, TheLoaderLoadsWhatIsOnDiskWhenItGetsThere) {
    Write("templates/First.json", R"({ "root": { "name": "First", "next": "templates/Second.json" } })");
    Write("templates/Second.json", R"({ "root": { "name": "Second" } })");
    engine::LogCapture log;
    engine::ContentReport report(engine::ContentReport::Mode::Log);
    engine::AssetLoader loader(root, 2);
    auto first = loader.Load("templates/First.json", typeid(engine::Template), report);
    ASSERT_EQ(first.outcome, engine::AssetLoader::Outcome::Loaded);
    loader.WaitForReadAhead();

    const fs::file_time_type before = fs::last_write_time(root / "templates/Second.json");
    Write("templates/Second.json", R"({ "root": { "name": "Secnd" } })");
    fs::last_write_time(root / "templates/Second.json", before + std::chrono::seconds(1));
    auto second = loader.Load("templates/Second.json", typeid(engine::Template), report);
    ASSERT_EQ(second.outcome, engine::AssetLoader::Outcome::Loaded);
    EXPECT_EQ((*static_cast<engine::Template*>(second.asset)->GetData().root)["name"], "Secnd");
    EXPECT_EQ(report.GetErrorCount(), 0);
}

// Models named by a template are parsed ahead and built by the loader: the same model, and the
// same error line for a broken one, as a loader that reads nothing ahead.
TEST_F(ReadAheadContent, ModelsReadAheadLoadAsTheyDoWithoutAndFailTheSameWay) {
    fs::create_directories(root / "models");
    fs::copy_file(fs::path(VELTRANIX_SOURCE_DIR) / "content" / "models" / "Wall.gltf", root / "models/Wall.gltf");
    Write("models/Broken.gltf", R"({ "asset": { "version": "2.0" }, "meshes": [ )");
    Write("templates/Room.json",
          R"({ "root": { "name": "Room", "a": "models/Wall.gltf", "b": "models/Broken.gltf" } })");

    struct Loaded {
        std::vector<std::string> errors;
        size_t meshes = 0, primitives = 0, materials = 0, nodes = 0;
    };
    auto load = [&](int threads) {
        engine::LogCapture log;
        engine::ContentReport report(engine::ContentReport::Mode::Log);
        engine::AssetLoader loader(root, threads);
        EXPECT_EQ(loader.Load("templates/Room.json", typeid(engine::Template), report).outcome,
                  engine::AssetLoader::Outcome::Loaded);
        loader.WaitForReadAhead();
        Loaded loaded;
        auto wall = loader.Load("models/Wall.gltf", typeid(engine::Model), report);
        EXPECT_EQ(wall.outcome, engine::AssetLoader::Outcome::Loaded);
        if (auto* model = static_cast<engine::Model*>(wall.asset)) {
            loaded.meshes = model->GetMeshes().size();
            loaded.primitives = model->GetMeshes().empty() ? 0 : model->GetMeshes()[0].m_primitives.size();
            loaded.materials = model->GetMaterials().size();
            loaded.nodes = model->GetNodes().size();
        }
        EXPECT_EQ(loader.Load("models/Broken.gltf", typeid(engine::Model), report).outcome,
                  engine::AssetLoader::Outcome::Broken);
        for (const auto& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) loaded.errors.push_back(line.message);
        return loaded;
    };
    const Loaded direct = load(0);
    const Loaded ahead = load(2);
    EXPECT_EQ(ahead.errors, direct.errors);
    ASSERT_EQ(direct.errors.size(), 1u);
    EXPECT_EQ(direct.errors[0].rfind("models/Broken.gltf: ", 0), 0u) << direct.errors[0];
    EXPECT_GT(direct.meshes, 0u);
    EXPECT_EQ(ahead.meshes, direct.meshes);
    EXPECT_EQ(ahead.primitives, direct.primitives);
    EXPECT_EQ(ahead.materials, direct.materials);
    EXPECT_EQ(ahead.nodes, direct.nodes);
}

}  // namespace
