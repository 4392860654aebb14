/*
 * Registers the storage-free back-end under its name without the namespace.
 */
#include "game/frame/persistence/FileSystem_Null.h"

#include "engine/core/TypeRegistry.h"

namespace OstervaineCommon {
VX_REGISTER_COMPONENT_NAMED(FileSystem_Null, "FileSystem_Null");
}  // namespace OstervaineCommon
