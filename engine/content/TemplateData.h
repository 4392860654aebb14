// What a loaded template holds: its file and the parsed description of its root object, parsed
// once and shared by every copy made from it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"

namespace engine {

struct Template::Data {
    std::string file;                            // "templates/Popup.json"
    std::shared_ptr<const nlohmann::json> root;  // the "root" object; null until loaded
};

}  // namespace engine
