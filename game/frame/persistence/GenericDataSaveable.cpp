/*
 * Stamps saved records with a version and content list, and passes the shared fields to the same
 * visitor after the derived record's own.
 */
#include "game/frame/persistence/GenericDataSaveable.h"

void GenericDataSaveable::SetVersionNumberDLCs(int32_t versionNumber, std::vector<std::string> dlcs) {
    m_versionNumberSaveGame = versionNumber;
    m_dlcsInstalled = std::move(dlcs);
}

void GenericDataSaveable::VisitSaveFields(SaveFieldVisitor& v) {
    VisitRecordFields(v);
    SaveField(v, "m_versionNumberSaveGame", m_versionNumberSaveGame);
    SaveField(v, "m_dlcsInstalled", m_dlcsInstalled);
    SaveField(v, "m_saveTime", m_saveTime);
}
