/*
 * Creates and destroys a template's Data where its type is complete.
 */
#include <nlohmann/json.hpp>

#include "engine/content/TemplateData.h"

namespace engine {

Template::Template() : m_data(std::make_unique<Data>()) {}

Template::~Template() = default;

}  // namespace engine
