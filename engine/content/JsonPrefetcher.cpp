#include "engine/content/JsonPrefetcher.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetFileLoaders.h"
#include "engine/content/AssetLoader.h"
#include "engine/content/ContentFile.h"
#include "engine/jobs/JobSystem.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int kMaxThreads = 3;

// What a file looked like when it was read: a document is handed over only for the same file.
// One stat call for the kind, size and write time (taken for every file, on the loader's thread too).
struct FileStamp {
    bool exists = false;  // as a regular file
    std::uintmax_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    static FileStamp Of(const fs::path& file) {
        FileStamp stamp;
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
        stamp.exists = true;
        stamp.size = static_cast<std::uintmax_t>(info.st_size);
        stamp.seconds = info.st_mtim.tv_sec;
        stamp.nanoseconds = info.st_mtim.tv_nsec;
        return stamp;
    }
    bool operator==(const FileStamp& other) const {
        if (exists != other.exists) return false;
        return !exists || (size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds);
    }
};

bool EndsWith(const std::string& text, const char* suffix) {
    const size_t length = std::char_traits<char>::length(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

// The JSON asset paths among a document's string values, in document order. Walked with a stack
// of its own: content may nest deeper than a thread's stack would allow.
void CollectAssetPaths(const json& document, std::vector<std::string>& paths) {
    std::vector<const json*> pending{&document};
    std::vector<const json*> children;
    while (!pending.empty()) {
        const json* value = pending.back();
        pending.pop_back();
        if (value->is_string()) {
            const std::string& text = value->get_ref<const std::string&>();
            if (!EndsWith(text, ".json") && !AssetFileLoaders::FindSteps(text)) continue;
            std::string path = ContentFile::Normalise(text);
            if (!path.empty() && AssetLoader::IsAssetPath(path)) paths.push_back(std::move(path));
        } else if (value->is_structured()) {
            children.clear();
            for (const json& child : *value) children.push_back(&child);
            // Reversed onto the stack, so they come off in document order.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
}

}  // namespace

struct JsonPrefetcher::Impl {
    enum class State { Queued, Parsing, Done, Taken };
    // Where a file stands in the loader's walk: its place among the references of the file that
    // named it, after that file's own order; compared element by element.
    using Order = std::vector<uint32_t>;
    struct Entry {
        Order order;
        State state = State::Queued;
        bool parsed = false;
        bool usable = true;  // false: the parse threw, so the caller reads the file itself
        json document;
        std::string problem;
        std::shared_ptr<void> prepared;          // another kind's parse (AssetFileSteps)
        std::shared_ptr<void> documentPrepared;  // the document type's AssetDocumentSteps
        std::vector<std::string> references;     // queued when the document is taken
        FileStamp stamp;
    };

    Impl(fs::path contentRoot, int count) : root(std::move(contentRoot)), threadCount(count) {}

    // Under the lock. A file's references rank right after it and before anything it came
    // before: the order of the loader's own depth-first walk.
    void QueueLocked(std::vector<std::string>& paths, const Order& parent) {
        if (stopping) return;
        bool added = false;
        for (size_t i = 0; i < paths.size(); ++i) {
            auto [it, fresh] = entries.try_emplace(paths[i]);
            if (!fresh) continue;
            it->second.order = parent;
            it->second.order.push_back(static_cast<uint32_t>(i));
            queue.emplace(it->second.order, std::move(paths[i]));
            added = true;
        }
        if (!added) return;
        while (static_cast<int>(threads.size()) < threadCount) threads.emplace_back([this] { Work(); });
        workReady.notify_all();
    }

    void Work() {
        std::unique_lock lock(mutex);
        for (;;) {
            workReady.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            const std::string path = std::move(queue.begin()->second);
            queue.erase(queue.begin());
            Entry& entry = entries.at(path);             // element references outlive rehashing
            if (entry.state != State::Queued) continue;  // the loader got there first
            entry.state = State::Parsing;
            ++busy;
            lock.unlock();

            const fs::path file = root / path;
            const FileStamp stamp = FileStamp::Of(file);
            json document;
            std::string problem;
            std::shared_ptr<void> prepared;
            std::shared_ptr<void> documentPrepared;
            std::function<void()> work;
            bool parsed = false;
            bool usable = true;
            std::vector<std::string> references;
            try {
                if (const AssetFileSteps* steps = AssetFileLoaders::FindSteps(path)) {
                    prepared = steps->parse(file);
                } else {
                    parsed = ContentFile::ReadJsonFile(file, document, problem);
                    if (parsed) CollectAssetPaths(document, references);
                    if (parsed) documentPrepared = PrepareDocument(document, work);
                }
            } catch (...) {
                // Whatever went wrong happens again, as it always did, when the loader reads it.
                usable = false;
            }

            lock.lock();
            entry.stamp = stamp;
            entry.parsed = parsed;
            entry.document = std::move(document);
            entry.problem = std::move(problem);
            entry.prepared = std::move(prepared);
            entry.documentPrepared = usable ? std::move(documentPrepared) : nullptr;
            entry.references = std::move(references);
            entry.usable = usable;
            entry.state = State::Done;
            entryDone.notify_all();
            if (usable && work) {
                // The document is the loader's now; the rest of its type's work goes on here.
                lock.unlock();
                work();
                lock.lock();
            }
            --busy;
            entryDone.notify_all();
        }
    }

    // What the document's type does ahead of its load (AssetDocumentSteps), if anything.
    static std::shared_ptr<void> PrepareDocument(const json& document, std::function<void()>& work) {
        if (!document.is_object()) return nullptr;
        auto type = document.find("type");
        if (type == document.end() || !type->is_string()) return nullptr;
        const AssetDocumentSteps* steps = AssetFileLoaders::FindDocumentSteps(type->get_ref<const std::string&>());
        if (!steps) return nullptr;
        static const json none = json::object();
        auto fields = document.find("fields");
        return steps->prepare(fields != document.end() && fields->is_object() ? *fields : none, work);
    }

    const fs::path root;
    const int threadCount;
    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable entryDone;  // an entry is done, or the threads went idle
    std::unordered_map<std::string, Entry> entries;
    std::map<Order, std::string> queue;  // the first is read next
    uint32_t rootCount = 0;
    std::vector<std::thread> threads;
    int busy = 0;
    bool stopping = false;
};

JsonPrefetcher::JsonPrefetcher(fs::path root, int threadCount)
    : m_impl(std::make_unique<Impl>(std::move(root), std::clamp(threadCount, 0, kMaxThreads))) {}

JsonPrefetcher::~JsonPrefetcher() {
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->workReady.notify_all();
    for (std::thread& thread : m_impl->threads) thread.join();
}

int JsonPrefetcher::GetDefaultThreadCount() {
    return std::clamp(JobSystem::GetMachineWorkerCount() - 1, 0, kMaxThreads);
}

void JsonPrefetcher::QueueReferencesOf(const json& document, const std::string& path) {
    if (m_impl->threadCount == 0) return;
    std::vector<std::string> references;
    CollectAssetPaths(document, references);
    std::lock_guard lock(m_impl->mutex);
    auto it = m_impl->entries.find(path);
    if (it != m_impl->entries.end()) {
        m_impl->QueueLocked(references, it->second.order);
    } else {
        // A document the loader turned to on its own (a scene): it is where the loader is now, so
        // its references go before everything queued earlier.
        m_impl->QueueLocked(references, {UINT32_MAX - m_impl->rootCount++});
    }
}

bool JsonPrefetcher::TakeEntry(const std::string& path, void* taken) {
    auto& out = *static_cast<Impl::Entry*>(taken);
    std::unique_lock lock(m_impl->mutex);
    auto it = m_impl->entries.find(path);
    if (it == m_impl->entries.end()) return false;
    Impl::Entry& entry = it->second;
    if (entry.state == Impl::State::Queued || entry.state == Impl::State::Taken) {
        // Not started: cheaper for the caller to read it than to wait for a free thread.
        entry.state = Impl::State::Taken;
        return false;
    }
    m_impl->entryDone.wait(lock, [&] { return entry.state == Impl::State::Done; });
    entry.state = Impl::State::Taken;
    out.parsed = entry.parsed;
    out.document = std::move(entry.document);
    out.problem = std::move(entry.problem);
    out.prepared = std::move(entry.prepared);
    out.documentPrepared = std::move(entry.documentPrepared);
    out.references = std::move(entry.references);
    out.stamp = entry.stamp;
    if (!entry.usable) return false;
    lock.unlock();
    // Written again since it was read: the caller reads what is there now (and queues what it names).
    if (!(FileStamp::Of(m_impl->root / path) == out.stamp)) return false;
    // One step ahead of the loader only: what a file names is read once the loader has that file,
    // so the threads never wander through content nothing loads.
    lock.lock();
    m_impl->QueueLocked(out.references, entry.order);
    return true;
}

JsonPrefetcher::Outcome JsonPrefetcher::Take(const std::string& path, json& out, std::string& problem,
                                             std::shared_ptr<void>* prepared) {
    Impl::Entry taken;
    if (!TakeEntry(path, &taken) || taken.prepared) return Outcome::NotReadAhead;
    if (prepared) *prepared = std::move(taken.documentPrepared);
    if (!taken.parsed) {
        problem = std::move(taken.problem);
        return Outcome::Failed;
    }
    out = std::move(taken.document);
    return Outcome::Parsed;
}

std::shared_ptr<void> JsonPrefetcher::TakePrepared(const std::string& path) {
    Impl::Entry taken;
    return TakeEntry(path, &taken) ? std::move(taken.prepared) : nullptr;
}

void JsonPrefetcher::WaitUntilIdle() {
    std::unique_lock lock(m_impl->mutex);
    m_impl->entryDone.wait(lock, [this] {
        if (m_impl->busy > 0) return false;
        // Entries still queued but already taken will never be parsed.
        return std::none_of(m_impl->queue.begin(), m_impl->queue.end(), [this](const auto& queued) {
            return m_impl->entries.at(queued.second).state == Impl::State::Queued;
        });
    });
}

}  // namespace engine
