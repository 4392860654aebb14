// Reads and parses, on a few threads of its own, the JSON asset files (and models) that documents
// already read name, so that the asset loader, which follows references one at a time, finds them parsed when
// it gets to them: parsing is most of a scene's load. Only the parse moves to the threads; what is
// loaded, in which order, and every error line stay the loader's. A document read ahead is handed
// over only while its file still has the size and write time it was read with; otherwise the
// caller reads the file again itself.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class JsonPrefetcher {
public:
    enum class Outcome {
        NotReadAhead,  // never queued, not started yet, or changed since: the caller reads it
        Parsed,
        Failed,  // `problem` is the line ContentFile::ReadJson would report
    };

    // With no threads (0 or less) nothing is read ahead. Threads start on the first queued file.
    JsonPrefetcher(std::filesystem::path root, int threadCount);
    ~JsonPrefetcher();
    JsonPrefetcher(const JsonPrefetcher&) = delete;
    JsonPrefetcher& operator=(const JsonPrefetcher&) = delete;

    // A few threads, leaving a core to the loader; none on a single-core machine.
    static int GetDefaultThreadCount();

    // Queues the asset files named by the string values of `document` (each path once per
    // prefetcher), in the order the loader will likely want them: right after the document's
    // own place when it is the file at content path `path` that was queued, else before all.
    // What a file read ahead names is queued when that file is taken: one step ahead only.
    void QueueReferencesOf(const nlohmann::json& document, const std::string& path = {});
    // The document of content path `path` when it was read ahead: waits while a thread still
    // parses it. Each path is answered once; a later call answers NotReadAhead. `prepared`, when
    // given, receives what the document's type's AssetDocumentSteps prepared (null for none).
    Outcome Take(const std::string& path, nlohmann::json& out, std::string& problem,
                 std::shared_ptr<void>* prepared = nullptr);
    // What the file's AssetFileSteps parse gave, for another kind named by a document (models):
    // null when not read ahead. Answered once, as Take.
    std::shared_ptr<void> TakePrepared(const std::string& path);
    // Returns once nothing is queued and no thread is parsing.
    void WaitUntilIdle();

private:
    // Moves the entry of `path` into `taken` (an Impl::Entry): false when it was not read ahead
    // or its file changed since.
    bool TakeEntry(const std::string& path, void* taken);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
