/*
 * Resolves sorting layer names to ids. Loading filters the raw entries into a second, checked
 * table, and searches read that table alone. A name query goes to the table of the current
 * runtime, which is loaded on first use and remembered in the runtime's services. Where there are
 * no services, no content library or no settings file, a built-in table answers instead.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(SortingLayerSettings);

void SortingLayerSettings::Entry::VisitFields(FieldVisitor& v) {
    Field(v, "m_id", m_id);
    Field(v, "m_name", m_name);
}

void SortingLayerSettings::VisitFields(FieldVisitor& v) { Field(v, "m_sortingLayers", m_sortingLayers); }

void SortingLayerSettings::OnLoaded() {
    m_valid.clear();
    for (const Entry& e : m_sortingLayers) {
        const bool idTaken =
            std::any_of(m_valid.begin(), m_valid.end(), [&](const Entry& v) { return v.m_id == e.m_id; });
        // Find searches the entries accepted so far, so the first holder of an id or name wins. Of
        // {0, "Default"}, {0, "Back"} and {1, "Default"} only the first is kept.
        if (e.m_name.empty() || idTaken || Find(e.m_name)) {
            Log::Error("Sorting layer settings " + GetContentPath() + ": sorting layer " + std::to_string(e.m_id) +
                       " \"" + e.m_name + "\" is empty or named twice");
            continue;
        }
        m_valid.push_back(e);
    }
}

std::optional<int32_t> SortingLayerSettings::Find(std::string_view name) const {
    for (const Entry& e : m_valid)
        if (e.m_name == name) return e.m_id;
    return std::nullopt;
}

namespace {

const SortingLayerSettings& BuiltIn() {
    static const SortingLayerSettings* settings = [] {
        auto* s = new SortingLayerSettings();  // lives for the whole run, like every loaded asset
        s->m_sortingLayers = {{0, "Default"}};
        // Find reads only m_valid, which OnLoaded fills; without this call even "Default" would
        // have no id.
        s->OnLoaded();
        return s;
    }();
    return *settings;
}

// The table of the current runtime's content, looked up once per runtime and library.
struct SortingLayerLookup {
    const ContentLibrary* library = nullptr;
    const SortingLayerSettings* settings = nullptr;
    bool looked = false;
};

const SortingLayerSettings& Current() {
    RuntimeServices* services = RuntimeServices::Current();
    if (!services) return BuiltIn();
    SortingLayerLookup& lookup = services->Get<SortingLayerLookup>();
    ContentLibrary* library = Runtime::Current().GetContent();
    if (!lookup.looked || library != lookup.library) {
        // A missing file is remembered too, as null settings, so the disk is checked once per
        // library and not on every name query.
        lookup = SortingLayerLookup{library, nullptr, true};
        if (library && std::filesystem::exists(library->GetRoot() / SortingLayer::kSettingsPath))
            lookup.settings = library->Load<SortingLayerSettings>(SortingLayer::kSettingsPath);
    }
    return lookup.settings ? *lookup.settings : BuiltIn();
}

}  // namespace

std::optional<int32_t> SortingLayer::NameToID(std::string_view name) { return Current().Find(name); }

}  // namespace engine
