// The container of the system file (options, achievement statistics, completion): saves only
// when the data is marked changed, and reads the backup when the file is missing or corrupt.
#pragma once

#include <string>

#include "game/frame/persistence/GenericSaveDataContainer.h"
#include "game/frame/persistence/SystemData.h"

class SystemDataContainer : public GenericSaveDataContainer<SystemData> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    SaveError Save() override;
    LoadError Load() override;
    SaveError New() override;
    // Stamps the file with the debug version, so the next load answers FileIsTooNew.
    void SaveDebug();
    // New data that keeps the kept part of the record in memory (the one a newer file gave).
    // Written at once.
    SaveError NewKeepStats();
    // New data in memory only, for a storage that takes no writes: later saves are tried (and fail).
    void NewInMemory();
    // New data for this run that is never written: the file could not be read and stays as it is.
    void NewUnsaved();

    const std::string& GetFilename() const { return m_filename; }

private:
    std::string m_filename = "Veltranix_System.dat";
};
