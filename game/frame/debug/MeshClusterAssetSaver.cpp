/*
 * Registers the saver's component type and adds no behaviour.
 */
#include "game/frame/debug/MeshClusterAssetSaver.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MeshClusterAssetSaver);
