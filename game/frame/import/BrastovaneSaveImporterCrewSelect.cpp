/*
 * Reads the earlier game's slots into importer components on this object and turns their active
 * crewmen into new crew records on request. Load comes first: it drops what an earlier call read,
 * keeps a handle to each slot that loaded and sorts them by time played. The crew getters work
 * from that list alone, so before a Load they return nothing. Problems with a slot or a crewman
 * are logged and skipped, so one bad file or record does not cost the player the others.
 */
#include "game/frame/import/BrastovaneSaveImporterCrewSelect.h"

#include <algorithm>
#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(BrastovaneSaveImporterCrewSelect);

namespace {
// Past both families the slot numbers would name the second family's files again.
constexpr int32_t c_slotLimit = BrastovaneSaveImporter::c_slotsPerFamily * BrastovaneSaveImporter::c_families;
}  // namespace

void BrastovaneSaveImporterCrewSelect::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxSlots", m_maxSlots);
}

// A handle whose importer is already gone gives null and is passed over. Without a current runtime
// no importer is destroyed and only the list is emptied.
void BrastovaneSaveImporterCrewSelect::ClearValidSaves() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    for (engine::Handle<BrastovaneSaveImporter>& handle : m_validSaves)
        if (BrastovaneSaveImporter* importer = handle.Get(); importer && runtime) runtime->Destroy(importer);
    m_validSaves.clear();
}

void BrastovaneSaveImporterCrewSelect::Load() {
    ClearValidSaves();
    // Works on a copy, so capping the number does not alter the configured field. Zero or a
    // negative number reads no slots.
    int32_t slots = m_maxSlots;
    if (slots > c_slotLimit) {
        const std::string limit = std::to_string(c_slotLimit);
        DebugLogWrapper::LogWarning("[IMPORT] m_maxSlots " + std::to_string(slots) +
                                        " is more than the earlier game's " + limit + " slots; reading " + limit,
                                    &GetGameObject());
        slots = c_slotLimit;
    }
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    for (int32_t slot = 0; slot < slots; ++slot) {
        // The object takes over the importer and the pointer here is only borrowed, so a slot that
        // is skipped has to destroy its importer again. Slot 7, for example, becomes file 1 of the
        // second family.
        auto* importer = static_cast<BrastovaneSaveImporter*>(
            GetGameObject().AddComponentInstance(std::make_unique<BrastovaneSaveImporter>(slot)));
        // Starts as FileNotFound so that a load that throws, and never assigns a result, still
        // reaches the skip branch below without being logged a second time there.
        BrastovaneSaveImporter::LoadError result = BrastovaneSaveImporter::LoadError::FileNotFound;
        try {
            result = importer->Load();
        } catch (const std::exception& e) {
            DebugLogWrapper::LogWarning("[IMPORT] " + importer->GetFilename() + " could not be read: " + e.what(),
                                        &GetGameObject());
        }
        // Success without data counts as a failure too: the sort below and GetImportCrew both read
        // the data of every importer they are given.
        if (result != BrastovaneSaveImporter::LoadError::NoError || !importer->GetData()) {
            // A player without the earlier game has none of these files: only other failures are news.
            if (result != BrastovaneSaveImporter::LoadError::FileNotFound)
                DebugLogWrapper::LogWarning(
                    "[IMPORT] Skipping " + importer->GetFilename() + ": " + BrastovaneSaveImporter::ToString(result) +
                        (importer->GetLastLoadProblem().empty() ? std::string()
                                                                : " (" + importer->GetLastLoadProblem() + ")"),
                    &GetGameObject());
            if (runtime) runtime->Destroy(importer);
            continue;
        }
        // Only reports. A slot keeps its place in the list even if none of its crewmen can be
        // imported.
        for (const BrastovaneCrewmemberData& crewman : importer->GetData()->GetActiveCrewmen()) {
            std::string reason;
            if (!crewman.CanBeImported(&reason))
                DebugLogWrapper::Log("[IMPORT] Earlier-game crewman \"" + crewman.GetFullName() + "\" of " +
                                         importer->GetFilename() + " cannot be imported: " + reason,
                                     &GetGameObject());
        }
        m_validSaves.emplace_back(importer);
    }
    // Stable, so slots with equal time played stay in slot order. The comparator needs no null
    // checks because the loop above listed only importers that have data.
    std::stable_sort(m_validSaves.begin(), m_validSaves.end(), [](const auto& a, const auto& b) {
        return a.Get()->GetData()->GetTimePlayed() > b.Get()->GetData()->GetTimePlayed();
    });
}

// Checks each handle again, since an importer may have been destroyed after Load. The pointers are
// borrowed and the next Load destroys what they point to, so they must not be kept across it.
std::vector<BrastovaneSaveImporter*> BrastovaneSaveImporterCrewSelect::GetValidSaves() const {
    std::vector<BrastovaneSaveImporter*> saves;
    for (const engine::Handle<BrastovaneSaveImporter>& handle : m_validSaves)
        if (BrastovaneSaveImporter* importer = handle.Get(); importer && importer->GetData()) saves.push_back(importer);
    return saves;
}

// Any link to the campaign save may be absent. The list of imported names is then empty and no
// crewman is left out on its account.
std::vector<std::unique_ptr<CrewMemberData>> BrastovaneSaveImporterCrewSelect::GetImportCrew() const {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    return GetImportCrew(save ? save->GetPreviouslyImportedCrew() : std::vector<std::string>{});
}

std::vector<std::unique_ptr<CrewMemberData>> BrastovaneSaveImporterCrewSelect::GetImportCrew(
    const std::vector<std::string>& importedNames) const {
    std::vector<std::unique_ptr<CrewMemberData>> crew;
    std::vector<BrastovaneSaveImporter*> saves = GetValidSaves();
    // Comes before the catalogue lookup, so a player with no earlier saves does not get an error
    // about catalogues that were not needed.
    if (saves.empty()) return crew;
    CrewMemberServices* services = CrewMemberServices::Find();
    if (!services) {
        DebugLogWrapper::LogError("[IMPORT] No crew catalogues to import the earlier game's crew into");
        return crew;
    }
    for (BrastovaneSaveImporter* save : saves) {
        for (const BrastovaneCrewmemberData& crewman : save->GetData()->GetActiveCrewmen()) {
            if (!crewman.CanBeImported()) continue;  // told once, when the slot was read
            std::string roleIdentifier =
                BrastovaneCrewmemberData::GetImportRoleIdentifier(crewman.GetPrimarySkill().m_skillType);
            CrewRoleTypeDataBase* role = services->GetCrewRole(roleIdentifier);
            // The skill has a role identifier but the catalogue has no such role. This costs only
            // the one crewman; the rest of the slot goes on.
            if (!role) {
                DebugLogWrapper::LogError("[IMPORT] No crew role " + roleIdentifier + " for earlier-game crewman \"" +
                                          crewman.GetFullName() + "\"");
                continue;
            }
            // The record is built before the check because the hash name compared below is asked
            // of the finished record. One that is left out is freed at the end of the iteration.
            auto member = std::make_unique<CrewMemberData>(*role, crewman);
            if (std::find(importedNames.begin(), importedNames.end(), member->GetHashName()) != importedNames.end())
                continue;
            crew.push_back(std::move(member));
        }
    }
    return crew;
}
