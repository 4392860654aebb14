/*
 * Loads the preview of the slot chosen with SetCurrentSlot, so choose the slot before calling
 * Load.
 */
#include "game/frame/persistence/SaveDataPreviewContainer.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/persistence/SaveDataContainer.h"

VX_REGISTER_COMPONENT(SaveDataPreviewContainer);

SaveDataPreviewContainer::LoadError SaveDataPreviewContainer::Load() {
    return LoadWithBackup(SaveDataContainer::GetSlotFilename(m_currentSlotIndex), false, false);
}
