/*
 * Turns layer names into numbers and masks, and numbers back into names. Lookups go through
 * Current(), which picks the table loaded from the runtime's content, or the built-in one when
 * there are no services, library, settings file or loaded table. Find and GetName read the array
 * that OnLoaded fills, not m_layers, so a table answers nothing until OnLoaded has run.
 */
#include "engine/physics/LayerMask.h"

#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(LayerSettings);

void LayerSettings::Entry::VisitFields(FieldVisitor& v) {
    Field(v, "m_index", m_index);
    Field(v, "m_name", m_name);
}

void LayerSettings::VisitFields(FieldVisitor& v) { Field(v, "m_layers", m_layers); }

void LayerSettings::OnLoaded() {
    // Emptied first, or a second call would find its own earlier names and reject them as
    // duplicates.
    m_names.fill({});
    for (const Entry& e : m_layers) {
        if (e.m_index < 0 || e.m_index >= LayerMask::kLayerCount) {
            Log::Error("Layer settings " + GetContentPath() + ": layer index " + std::to_string(e.m_index) +
                       " is outside 0..31");
            continue;
        }
        // The first entry wins. Find sees just the names accepted so far, so a rejected entry does
        // not reserve its name.
        if (e.m_name.empty() || !m_names[e.m_index].empty() || Find(e.m_name) >= 0) {
            Log::Error("Layer settings " + GetContentPath() + ": layer " + std::to_string(e.m_index) + " \"" +
                       e.m_name + "\" is empty or named twice");
            continue;
        }
        m_names[e.m_index] = e.m_name;
    }
}

int LayerSettings::Find(std::string_view name) const {
    // Unnamed slots are skipped, so an empty name gives -1 and not the first free layer.
    for (int i = 0; i < LayerMask::kLayerCount; ++i)
        if (!m_names[i].empty() && m_names[i] == name) return i;
    return -1;
}

const std::string& LayerSettings::GetName(int layer) const {
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::string none;
    return layer >= 0 && layer < LayerMask::kLayerCount ? m_names[layer] : none;
}

namespace {

const LayerSettings& BuiltIn() {
    static const LayerSettings* settings = [] {
        auto* s = new LayerSettings();  // lives for the whole run, like every loaded asset
        s->m_layers = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}};
        // No library loads this table, so its lookup is built by hand.
        s->OnLoaded();
        return s;
    }();
    return *settings;
}

// The table of the current runtime's content, looked up once per runtime and library.
struct LayerSettingsLookup {
    const ContentLibrary* library = nullptr;
    const LayerSettings* settings = nullptr;
    bool looked = false;
};

const LayerSettings& Current() {
    RuntimeServices* services = RuntimeServices::Current();
    if (!services) return BuiltIn();
    LayerSettingsLookup& lookup = services->Get<LayerSettingsLookup>();
    ContentLibrary* library = Runtime::Current().GetContent();
    if (!lookup.looked || library != lookup.library) {
        // Marked as looked before the file is tried: a missing file is not sought again until the
        // library changes.
        lookup = LayerSettingsLookup{library, nullptr, true};
        if (library && std::filesystem::exists(library->GetRoot() / LayerMask::kSettingsPath))
            lookup.settings = library->Load<LayerSettings>(LayerMask::kSettingsPath);
    }
    return lookup.settings ? *lookup.settings : BuiltIn();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Current().Find(name); }

std::string LayerMask::LayerToName(int layer) { return Current().GetName(layer); }

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can be shifted into the top bit.
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace engine
