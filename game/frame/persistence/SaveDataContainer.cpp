/*
 * Turns the current slot and game mode into a file name and passes it to the generic container,
 * which does the actual saving, loading and creating. The name is worked out anew on each call, so
 * changing the slot or mode redirects the next operation but leaves the record in memory as it is.
 * A caller therefore has to select the slot before it loads or creates.
 */
#include "game/frame/persistence/SaveDataContainer.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/ShipAndCrewPhotoUpdater.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_COMPONENT(SaveDataContainer);

namespace {
// The main campaign's, for the time before a game mode is chosen.
constexpr const char* kMainCampaignSaveFormat = "Veltranix_Main_{0}.dat";

// A mode whose format is empty also falls back to the main campaign's name.
std::string CurrentSaveGameFormat() {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    return mode && !mode->GetSaveGameFormat().empty() ? mode->GetSaveGameFormat() : kMainCampaignSaveFormat;
}
}  // namespace

void SaveDataContainer::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_numSlots", m_numSlots); }

std::string SaveDataContainer::FormatSlotFilename(const std::string& format, int32_t index) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before the placeholder, so "{{0}}" gives "{0}". In the other
        // order, index 3 would turn it into "{3}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            // Near the end of the format compare sees fewer than three characters, which simply do
            // not match.
            ++i;
        } else if (format.compare(i, 3, "{0}") == 0) {
            out += std::to_string(index);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string SaveDataContainer::GetSlotFilename(int32_t index) {
    return FormatSlotFilename(CurrentSaveGameFormat(), index);
}

// The photo is requested before the outcome is known, so a save that is then refused has still
// asked for one.
SaveDataContainer::SaveError SaveDataContainer::Save() {
    // The slot's photo follows the save it shows; the save does not wait for it.
    if (ShipAndCrewPhotoUpdater* photo = ShipAndCrewPhotoUpdater::Instance()) photo->UpdateShipAndCrewPhoto();
    return GenericSaveDataContainerBase::Save(GetSlotFilename(m_currentSlotIndex), false);
}

void SaveDataContainer::SaveDebug() { GenericSaveDataContainerBase::Save(GetSlotFilename(m_currentSlotIndex), true); }

SaveDataContainer::LoadError SaveDataContainer::Load() {
    return LoadWithBackup(GetSlotFilename(m_currentSlotIndex), true, false);
}

SaveDataContainer::SaveError SaveDataContainer::New() { return CreateNew(GetSlotFilename(m_currentSlotIndex)); }

SaveDataContainer::SaveError SaveDataContainer::NewUnwritten() { return CreateNewInMemory(false); }

bool SaveDataContainer::IsSlotOccupied(int32_t index) const { return FileOrBackupExists(GetSlotFilename(index)); }

void SaveDataContainer::SetCurrentSlotFileAside(const std::string& reason) {
    const std::string file = GetSlotFilename(m_currentSlotIndex);
    bool exists = false;
    // A failed existence check counts as no file: nothing is moved and the caller sees no
    // exception.
    try {
        exists = OstervaineCommon::FileSystem::Exists(file);
    } catch (const std::exception&) {}
    if (exists) KeepCorruptFileAside(file, reason);
}
