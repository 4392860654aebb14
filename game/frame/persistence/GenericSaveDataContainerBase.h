// The work of every save container, whatever its record type: load a record from its JSON file
// with version checks, save it stamped with the build's version, create a new one. Every failure
// becomes a result code. A container whose last load met a file too new (or an old development
// build's) keeps that record but will not write it back over the file until New() or a good
// Load(). GenericSaveDataContainer<T> adds the record type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "game/frame/persistence/GenericDataSaveable.h"

class GenericSaveDataContainerBase : public engine::Component {
public:
    enum class LoadError { NoError = 0, FileNotFound = 1, FileCorrupt = 2, FileIsTooNew = 3, FileIsOldDevBuild = 4 };
    enum class SaveError { NoError = 0, NothingToSave = 1, SerializationError = 2 };

    static constexpr int32_t kDebugSaveVersion = 2147483647;
    static constexpr const char* kCorruptSuffix = ".corrupt";
    // Corrupt copies kept beside a file: "<name>.corrupt", then "<name>.corrupt.2" and on.
    static constexpr int kMaxCorruptCopies = 100;

    // The lowest file version this container accepts.
    virtual int32_t GetDevelopmentMinimumVersion() { return 0; }
    virtual SaveError Save() = 0;
    virtual LoadError Load() = 0;
    virtual SaveError New() = 0;

    bool IsLoaded() const { return m_isLoadedCorrectly; }
    void MarkDataReloaded() { OnDataReloaded.Invoke(); }
    void Invalidate();
    // Whether Save would refuse the record in memory because it came from a newer (or old
    // development) file.
    bool IsSaveRefused() const { return m_refusesSave; }
    // The file the record in memory was last loaded from (its backup, when that stood in).
    const std::string& GetLoadedFilename() const { return m_loadedFilename; }
    // Whether the last load failed because the storage could not read the file (permission,
    // I/O): such a file answers FileCorrupt but is neither moved aside nor replaced by its backup.
    bool IsLastLoadStorageError() const { return m_lastLoadStorageError; }
    // Why the last load answered FileCorrupt (the field and the reason, or the storage's error).
    const std::string& GetLastLoadProblem() const { return m_lastLoadProblem; }

    // After a successful load or creation, and on demand.
    engine::Event<> OnDataReloaded;

    static const char* ToString(LoadError error);
    static const char* ToString(SaveError error);

protected:
    SaveError Save(const std::string& toFilename, bool saveFutureVersion);
    LoadError Load(const std::string& fromFilename);
    SaveError CreateNew(const std::string& toFilename);
    // A new record that is not written: the caller saves it once it is complete, or (with
    // `refuseSave`, over a file that could not be read) never.
    SaveError CreateNewInMemory(bool refuseSave);
    // Load, falling back to "<name>.backup" when the file is missing or corrupt and answering the
    // backup's result. A file the storage cannot read answers FileCorrupt with nothing moved or
    // loaded, and the container refuses to save over it. A corrupt file is first renamed aside to "<name>.corrupt" when
    // `keepCorruptAside` (read-only containers leave it where it is), and so is a corrupt backup. Without a backup the answer
    // is the file's own, except that a corrupt file then answers FileNotFound when
    // `corruptWithoutBackupIsMissing` (the system file's rule: the backup's missing).
    LoadError LoadWithBackup(const std::string& filename, bool keepCorruptAside, bool corruptWithoutBackupIsMissing);
    // Whether the file or its backup is there.
    static bool FileOrBackupExists(const std::string& filename);

    GenericDataSaveable* GetRecord() const { return m_currentData.get(); }
    std::unique_ptr<GenericDataSaveable> TakeRecord() { return std::move(m_currentData); }
    virtual std::unique_ptr<GenericDataSaveable> MakeRecord() const = 0;

    // Throws when the build information cannot be read.
    static int32_t GetBuildVersionNumber();
    // Renames an unreadable file to a free corrupt-file name (logged), so nothing writes over it.
    void KeepCorruptFileAside(const std::string& filename, const std::string& reason);

private:
    void WriteRecord(const std::string& toFilename);
    static std::string FreeCorruptName(const std::string& filename);  // empty when all are taken
    void LogInfo(const std::string& message) const;                   // "[SAVE] " lines about this container
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;
    // A failed write: an error, unless the storage is known to refuse every write.
    void LogWriteFailure(const std::string& message) const;

    bool m_isLoadedCorrectly = false;
    std::unique_ptr<GenericDataSaveable> m_currentData;
    bool m_refusesSave = false;
    std::string m_lastLoadProblem;  // why the last load answered FileCorrupt
    bool m_lastLoadStorageError = false;
    std::string m_loadedFilename;
    size_t m_lastSaveSize = 0;  // sizes the next save's text buffer
};
