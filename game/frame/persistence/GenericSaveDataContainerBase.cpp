/*
 * Keeps one saved record in memory and moves it between there and its file. Loading reads the text
 * through FileSystem, parses it into a fresh record, judges its version and upgrades it; saving
 * stamps the held record, turns it into text and writes it. LoadWithBackup adds the choice between
 * file and backup, steered by the problem text and storage flag that Load leaves behind.
 * m_refusesSave links both directions: a load that meets a version it cannot take sets it, and
 * Save then declines to write.
 */
#include "game/frame/persistence/GenericSaveDataContainerBase.h"

#include <exception>
#include <stdexcept>

#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

using OstervaineCommon::FileSystem;

void GenericSaveDataContainerBase::LogInfo(const std::string& message) const {
    DebugLogWrapper::Log("[SAVE] " + message, &GetGameObject());
}

void GenericSaveDataContainerBase::LogWarning(const std::string& message) const {
    DebugLogWrapper::LogWarning("[SAVE] " + message, &GetGameObject());
}

void GenericSaveDataContainerBase::LogWriteFailure(const std::string& message) const {
    // A read-only data folder was announced once at start-up; each write it refuses is no news.
    if (FileSystem::GetWriteProblem()) return;
    LogError(message);
}

void GenericSaveDataContainerBase::LogError(const std::string& message) const {
    DebugLogWrapper::LogError("[SAVE] " + message, &GetGameObject());
}

const char* GenericSaveDataContainerBase::ToString(LoadError error) {
    switch (error) {
        case LoadError::NoError:
            return "NoError";
        case LoadError::FileNotFound:
            return "FileNotFound";
        case LoadError::FileCorrupt:
            return "FileCorrupt";
        case LoadError::FileIsTooNew:
            return "FileIsTooNew";
        case LoadError::FileIsOldDevBuild:
            return "FileIsOldDevBuild";
    }
    // Without a default case a compiler can warn about an enumerator not named above; the question
    // mark answers for a value outside the enum.
    return "?";
}

const char* GenericSaveDataContainerBase::ToString(SaveError error) {
    switch (error) {
        case SaveError::NoError:
            return "NoError";
        case SaveError::NothingToSave:
            return "NothingToSave";
        case SaveError::SerializationError:
            return "SerializationError";
    }
    return "?";
}

// Destroys the record, so pointers obtained from it earlier dangle afterwards. Save then reports
// NothingToSave until a record is loaded or created.
void GenericSaveDataContainerBase::Invalidate() {
    m_isLoadedCorrectly = false;
    m_currentData.reset();
    m_refusesSave = false;
    m_loadedFilename.clear();
}

// Throws when there is no VersionInfo, so callers need it inside their try blocks: a made-up
// number would be stamped into files and used to judge them.
int32_t GenericSaveDataContainerBase::GetBuildVersionNumber() {
    VersionInfo* versionInfo = VersionInfo::Instance();
    if (!versionInfo) throw std::runtime_error("no build information (VersionInfo) to stamp or check saves with");
    return versionInfo->GetVersionNumber();
}

void GenericSaveDataContainerBase::WriteRecord(const std::string& toFilename) {
    // The time is part of the text, so it has to be set before the record is serialised.
    m_currentData->SetSaveTime(SaveDateTime::Now());
    // Passes the previous text's size plus an eighth as the expected size: after a save of 8000
    // bytes that is 9000.
    std::string text = JsonSaveWriter::Write(*m_currentData, m_lastSaveSize + m_lastSaveSize / 8);
    m_lastSaveSize = text.size();
    FileSystem::WriteAllText(toFilename, text);
}

GenericSaveDataContainerBase::SaveError GenericSaveDataContainerBase::Save(const std::string& toFilename,
                                                                           bool saveFutureVersion) {
    if (!m_currentData) return SaveError::NothingToSave;
    if (m_refusesSave) {
        LogWarning("Not saving " + toFilename + ": the data in memory came from a file this build cannot take");
        return SaveError::NothingToSave;
    }
    try {
        // Stamping happens at each save, so a record loaded from an older file goes out under the
        // new number. The empty list replaces whatever content list the record carried.
        m_currentData->SetVersionNumberDLCs(saveFutureVersion ? kDebugSaveVersion : GetBuildVersionNumber(), {});
        WriteRecord(toFilename);
    } catch (const std::exception& e) {
        // The storage itself ends every save it started, so the saving indicator needs nothing here.
        LogWriteFailure("Saving " + toFilename + " failed: " + e.what());
        // Storage failures end up under this value too, not just serialisation ones. The record
        // stays in memory, so a later Save can try again.
        return SaveError::SerializationError;
    }
    return SaveError::NoError;
}

GenericSaveDataContainerBase::LoadError GenericSaveDataContainerBase::Load(const std::string& fromFilename) {
    // Both are reset before anything can fail, so LoadWithBackup sees the outcome of this load and
    // not of the one before.
    m_lastLoadProblem.clear();
    m_lastLoadStorageError = false;
    std::optional<std::string> text;
    // A storage that cannot answer says nothing about the file's text: it is not corrupt.
    try {
        if (!FileSystem::Exists(fromFilename)) return LoadError::FileNotFound;
        text = FileSystem::ReadAllText(fromFilename);
    } catch (const std::exception& e) {
        m_lastLoadProblem = e.what();
        // The result is FileCorrupt here as for unparsable text; this flag is how LoadWithBackup
        // tells the two apart and avoids moving away a file that may be intact.
        m_lastLoadStorageError = true;
        return LoadError::FileCorrupt;
    }
    // Covers a file that is gone by the time it is read, although it existed a moment ago.
    if (!text) return LoadError::FileNotFound;

    // Filled apart from m_currentData, so a parse error leaves the record held so far in place.
    std::unique_ptr<GenericDataSaveable> record;
    try {
        JsonSaveReader reader(*text);
        // Text holding a null record leaves the pointer empty; that passes the parse but is
        // reported as corrupt below, after the old record has been dropped.
        if (!reader.IsNullRecord()) {
            record = MakeRecord();
            reader.ReadRecord(*record);
            record->CheckLoadedValues();
        }
    } catch (const std::exception& e) {
        m_lastLoadProblem = e.what();
        return LoadError::FileCorrupt;
    }
    m_currentData = std::move(record);
    if (!m_currentData) {
        m_lastLoadProblem = "it holds no data";
        return LoadError::FileCorrupt;
    }

    int32_t fileVersion = m_currentData->GetVersionNumber();
    int32_t buildVersion = 0;
    try {
        buildVersion = GetBuildVersionNumber();
    } catch (const std::exception& e) {
        // Without the build's version no file can be judged; keeping it unwritable is the safe side.
        LogError("Cannot check the version of " + fromFilename + ": " + e.what());
        m_refusesSave = true;
        return LoadError::FileIsTooNew;
    }
    // With a build at 120 and a minimum of 80, a file of 121 is too new, 79 is too old, and 80 to
    // 120 go on to Upgrade. A refused record remains in memory for callers to look at, and
    // m_refusesSave stops Save from writing it over its file.
    if (fileVersion > buildVersion) {
        m_refusesSave = true;
        return LoadError::FileIsTooNew;
    }
    if (fileVersion < GetDevelopmentMinimumVersion()) {
        m_refusesSave = true;
        return LoadError::FileIsOldDevBuild;
    }
    try {
        // Runs for equal versions too. If it throws, the record may be half converted, hence the
        // refusal to save it.
        m_currentData->Upgrade(fileVersion, buildVersion);
    } catch (const std::exception& e) {
        m_refusesSave = true;
        m_lastLoadProblem = std::string("cannot be upgraded: ") + e.what();
        return LoadError::FileCorrupt;
    }
    m_isLoadedCorrectly = true;
    m_refusesSave = false;
    m_loadedFilename = fromFilename;
    // Raised last, so handlers find the upgraded record and the flags and filename already set.
    OnDataReloaded.Invoke();
    return LoadError::NoError;
}

GenericSaveDataContainerBase::SaveError GenericSaveDataContainerBase::CreateNew(const std::string& toFilename) {
    m_currentData = MakeRecord();
    // Starting anew lifts an earlier refusal: the new record does not stem from the rejected file.
    m_refusesSave = false;
    m_loadedFilename.clear();
    try {
        m_currentData->SetUpNew();
        m_currentData->SetVersionNumberDLCs(GetBuildVersionNumber(), {});
        WriteRecord(toFilename);
    } catch (const std::exception& e) {
        LogWriteFailure("Creating " + toFilename + " failed: " + e.what());
        return SaveError::SerializationError;
    }
    // A failed write has returned before this point, leaving the new record in memory without
    // raising the event.
    m_isLoadedCorrectly = true;
    OnDataReloaded.Invoke();
    return SaveError::NoError;
}

// Like CreateNew but without touching storage. With refuseSave set, Save declines this record
// until a successful Load, another creation or Invalidate clears the refusal.
GenericSaveDataContainerBase::SaveError GenericSaveDataContainerBase::CreateNewInMemory(bool refuseSave) {
    m_currentData = MakeRecord();
    m_refusesSave = refuseSave;
    m_loadedFilename.clear();
    try {
        m_currentData->SetUpNew();
        m_currentData->SetVersionNumberDLCs(GetBuildVersionNumber(), {});
    } catch (const std::exception& e) {
        LogError(std::string("Creating new data failed: ") + e.what());
        return SaveError::SerializationError;
    }
    m_isLoadedCorrectly = true;
    OnDataReloaded.Invoke();
    return SaveError::NoError;
}

// Tries the plain suffix, then ".2", ".3" and so on. With a limit of 3 it would check the plain
// name, ".2" and ".3", and return an empty string if those are taken.
std::string GenericSaveDataContainerBase::FreeCorruptName(const std::string& filename) {
    // An earlier corrupt file is evidence too: never rename over it.
    std::string aside = filename + kCorruptSuffix;
    for (int n = 2; FileSystem::Exists(aside); ++n) {
        if (n > kMaxCorruptCopies) return {};
        aside = filename + kCorruptSuffix + "." + std::to_string(n);
    }
    return aside;
}

void GenericSaveDataContainerBase::KeepCorruptFileAside(const std::string& filename, const std::string& reason) {
    // Moving the file aside is a best effort: a storage exception becomes a warning, so the caller
    // can still go on to the backup.
    try {
        std::string aside = FreeCorruptName(filename);
        if (aside.empty()) {
            LogWarning(filename + " is corrupt (" + reason + ") and there is no free name to keep it aside");
            return;
        }
        if (FileSystem::Rename(filename, aside)) {
            LogWarning(filename + " is corrupt (" + reason + "); kept it as " + aside);
            return;
        }
        LogWarning(filename + " is corrupt (" + reason + ")");
    } catch (const std::exception& e) {
        LogWarning(filename + " is corrupt (" + reason + ") and could not be moved aside: " + e.what());
    }
}

// Tries the file, then its backup if the file is missing or its contents are corrupt. When the
// backup is tried, its result is the one returned, so NoError can mean that older data was loaded;
// m_loadedFilename then carries the backup's name.
GenericSaveDataContainerBase::LoadError GenericSaveDataContainerBase::LoadWithBackup(
    const std::string& filename, bool keepCorruptAside, bool corruptWithoutBackupIsMissing) {
    LoadError result = Load(filename);
    if (result == LoadError::FileCorrupt && m_lastLoadStorageError) {
        // The file may hold newer progress than the backup: leave both alone and write neither.
        m_refusesSave = true;
        LogError(filename + " cannot be read (" + m_lastLoadProblem +
                 "); it stays in place and nothing is saved over it");
        return result;
    }
    if (result == LoadError::FileCorrupt) {
        // The reason has to be used now, because loading the backup clears m_lastLoadProblem.
        if (keepCorruptAside)
            KeepCorruptFileAside(filename, m_lastLoadProblem);
        else
            LogWarning(filename + " is corrupt (" + m_lastLoadProblem + ")");
    } else if (result != LoadError::FileNotFound) {
        // Success and version refusals end here. A file that is too new is not corrupt, and
        // falling back to its backup would pass over it.
        return result;
    }

    std::string backup = filename + FileSystem::kBackupSuffix;
    bool hasBackup = false;
    try {
        // If the storage cannot answer, hasBackup stays false and the result of the main file
        // stands.
        hasBackup = FileSystem::Exists(backup);
    } catch (const std::exception&) {}
    if (!hasBackup) {
        if (result == LoadError::FileCorrupt) LogWarning("There is no " + backup + " to load instead");
        // The flag lets a caller treat a corrupt file without a backup as if there had been none,
        // for instance to create a new one.
        return result == LoadError::FileCorrupt && corruptWithoutBackupIsMissing ? LoadError::FileNotFound : result;
    }
    if (result == LoadError::FileNotFound)
        LogWarning(filename + " is missing; loading " + backup + " instead");
    else
        LogWarning("Loading " + backup + " instead of " + filename);

    LoadError fromBackup = Load(backup);
    if (fromBackup == LoadError::NoError)
        LogInfo("Loaded " + backup);
    else if (fromBackup == LoadError::FileCorrupt && !m_lastLoadStorageError && keepCorruptAside)
        // Left in place, the next save would rotate over it: it is evidence like a corrupt file.
        KeepCorruptFileAside(backup, m_lastLoadProblem);
    else
        LogWarning(backup + ": " + ToString(fromBackup) +
                   (m_lastLoadProblem.empty() ? "" : " (" + m_lastLoadProblem + ")"));
    return fromBackup;
}

// A storage that throws counts as holding neither file, so false does not prove that both are
// absent.
bool GenericSaveDataContainerBase::FileOrBackupExists(const std::string& filename) {
    try {
        return FileSystem::Exists(filename) || FileSystem::Exists(filename + FileSystem::kBackupSuffix);
    } catch (const std::exception&) {
        return false;
    }
}
