// Base of every saved record (campaign, system, slot preview): the version number of the build
// that wrote it, the installed downloadable content and the time it was last saved. A record
// lists its own members in VisitRecordFields; the file holds them first, then the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/persistence/SaveDateTime.h"
#include "game/frame/persistence/SaveFieldVisitor.h"

class GenericDataSaveable {
public:
    virtual ~GenericDataSaveable() = default;

    virtual int32_t GetVersionNumber() const { return m_versionNumberSaveGame; }
    // Sets a newly created record up.
    virtual void SetUpNew() = 0;
    // Brings a record loaded from a file of `fromVersion` up to this build's `toVersion`.
    virtual void Upgrade(int32_t fromVersion, int32_t toVersion) = 0;
    // Called once a record is read from a file, whatever its version: puts back values no build
    // writes (out of range, not finite), each with a warning naming the field.
    virtual void CheckLoadedValues() {}

    void SetVersionNumberDLCs(int32_t versionNumber, std::vector<std::string> dlcs);
    const std::vector<std::string>& GetDLCsInstalled() const { return m_dlcsInstalled; }
    const SaveDateTime& GetSaveTime() const { return m_saveTime; }
    // Set by the container just before the record is written.
    void SetSaveTime(const SaveDateTime& time) { m_saveTime = time; }

    void VisitSaveFields(SaveFieldVisitor& v);

protected:
    virtual void VisitRecordFields(SaveFieldVisitor& v) = 0;

private:
    int32_t m_versionNumberSaveGame = 0;
    std::vector<std::string> m_dlcsInstalled;
    SaveDateTime m_saveTime;
};
