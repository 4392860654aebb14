// Reads the slot-list preview of one campaign slot from the campaign file (and, like the
// campaign container, from its backup when the file is missing or corrupt). Never writes.
#pragma once

#include "game/frame/persistence/GenericSaveDataContainer.h"
#include "game/frame/persistence/SaveDataPreview.h"

class SaveDataPreviewContainer : public GenericSaveDataContainer<SaveDataPreview> {
public:
    static constexpr int32_t kMinimumVersion = 7211;

    int32_t GetDevelopmentMinimumVersion() override { return kMinimumVersion; }
    SaveError Save() override { return SaveError::NothingToSave; }
    LoadError Load() override;
    SaveError New() override { return SaveError::NothingToSave; }

    int32_t GetCurrentSlot() const { return m_currentSlotIndex; }
    void SetCurrentSlot(int32_t index) { m_currentSlotIndex = index; }

private:
    int32_t m_currentSlotIndex = 0;
};
