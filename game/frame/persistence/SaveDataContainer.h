// The container of the campaign save of the current slot, one file per slot and game mode
// ("Veltranix_Main_{0}.dat" for the main campaign). Reads the slot's backup when its file is
// missing or corrupt.
#pragma once

#include <string>

#include "game/frame/persistence/GenericSaveDataContainer.h"
#include "game/frame/persistence/SaveData.h"

class SaveDataContainer : public GenericSaveDataContainer<SaveData> {
public:
    static constexpr int32_t kMinimumVersion = 8927;

    void VisitFields(engine::FieldVisitor& v) override;

    int32_t GetDevelopmentMinimumVersion() override { return kMinimumVersion; }
    SaveError Save() override;
    LoadError Load() override;
    SaveError New() override;
    // A new record for the current slot, in memory only: Save writes it once it is complete.
    SaveError NewUnwritten();
    // Stamps the file with the debug version, so the next load answers FileIsTooNew.
    void SaveDebug();

    int32_t GetNumSlots() const { return m_numSlots; }
    int32_t GetCurrentSlot() const { return m_currentSlotIndex; }
    void SetCurrentSlot(int32_t index) { m_currentSlotIndex = index; }
    // Whether the slot has a save to load (its file, or the backup that stands in for it).
    bool IsSlotOccupied(int32_t index) const;
    // Moves the current slot's unreadable file out of the way (as a corrupt file is kept) before
    // a new campaign takes the slot.
    void SetCurrentSlotFileAside(const std::string& reason);

    // The file of a slot under the current game mode's name format (the main campaign's while no
    // mode is chosen).
    static std::string GetSlotFilename(int32_t index);
    // "{0}" of the format becomes the index in decimal; "{{" and "}}" are literal braces, and any
    // other brace is kept as it is.
    static std::string FormatSlotFilename(const std::string& format, int32_t index);

private:
    int32_t m_numSlots = 3;
    int32_t m_currentSlotIndex = 0;
};
