// The crew the player can bring over from the earlier game: reads that game's save slots once the
// system data is loaded, and hands the recruitment screen the crewmen of every readable slot as
// new crew member records, longest-played slot first, leaving out those the campaign has imported
// before. Each slot's importer sits on this object while the list holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/import/BrastovaneSaveImporter.h"

class CrewMemberData;

class BrastovaneSaveImporterCrewSelect : public OstervaineCommon::Singleton<BrastovaneSaveImporterCrewSelect> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Reads slots 0 to m_maxSlots - 1 (at most both families' twelve) afresh: what an earlier
    // call read is dropped first. Slots that do not load are skipped.
    void Load();

    // New records of the importable crew, made anew on every call; leaves out those whose hash
    // name the current campaign has recorded as imported.
    std::vector<std::unique_ptr<CrewMemberData>> GetImportCrew() const;
    // The same, leaving out the given hash names.
    std::vector<std::unique_ptr<CrewMemberData>> GetImportCrew(const std::vector<std::string>& importedNames) const;

    // The slots read, longest played first.
    std::vector<BrastovaneSaveImporter*> GetValidSaves() const;
    int32_t GetMaxSlots() const { return m_maxSlots; }
    void SetMaxSlots(int32_t maxSlots) { m_maxSlots = maxSlots; }

private:
    void ClearValidSaves();

    int32_t m_maxSlots = 6;
    std::vector<engine::Handle<BrastovaneSaveImporter>> m_validSaves;
};
