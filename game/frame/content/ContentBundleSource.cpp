#include "game/frame/content/ContentBundleSource.h"

#include "engine/core/Runtime.h"

ContentBundleSource* ContentBundleSource::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<ContentBundleSource>() : nullptr;
}
