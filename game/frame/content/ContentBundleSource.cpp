/*
 * Looks up the active bundle loader through its scene slot.
 */
#include "game/frame/content/ContentBundleSource.h"

#include "engine/core/Runtime.h"

ContentBundleSource* ContentBundleSource::Find() { return engine::SceneSlot<ContentBundleSource>::FindActive(); }
