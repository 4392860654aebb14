// Sorting layers by name. A renderer draws in the sorting layer its id names; the names are design
// data ("settings/sortinglayers.json", a SortingLayerSettings asset) read from the current
// runtime's content. Without that file only "Default" (id 0) is named.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class SortingLayerSettings final : public Asset {
public:
    struct Entry {
        int32_t m_id = 0;
        std::string m_name;
        void VisitFields(FieldVisitor& v);
    };

    void VisitFields(FieldVisitor& v) override;
    // Checks the table (no id or name twice, no empty name); bad entries are logged and left out.
    void OnLoaded() override;

    std::optional<int32_t> Find(std::string_view name) const;

    std::vector<Entry> m_sortingLayers;

private:
    std::vector<Entry> m_valid;
};

class SortingLayer {
public:
    static constexpr const char* kSettingsPath = "settings/sortinglayers.json";
    // None when no sorting layer has the name.
    static std::optional<int32_t> NameToID(std::string_view name);
};

}  // namespace engine
