// Marks where the editor's mesh-cluster saving tool sits in a scene; nothing in play.
#pragma once

#include "engine/core/Component.h"

class MeshClusterAssetSaver : public engine::Component {};
