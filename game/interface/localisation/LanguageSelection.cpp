/*
 * Lists the fields of the language selection for the content system, each under the name it has in
 * the data. The names have to match the content file letter for letter, m_forLanaguages included,
 * so renaming one means changing the data with it.
 */
#include "game/interface/localisation/LanguageSelection.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(LanguageSelection);

void LanguageSelection::SupportedLanguage::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_languageToken", m_languageToken);
    engine::Field(v, "m_forLanaguages", m_forLanaguages);
    engine::Field(v, "m_isDefault", m_isDefault);
    engine::Field(v, "m_unavailableInBuildConfigurations", m_unavailableInBuildConfigurations);
    engine::Field(v, "m_onlyAvailableIfBuildConfigurations", m_onlyAvailableIfBuildConfigurations);
    engine::Field(v, "m_allowRomanNumerals", m_allowRomanNumerals);
    engine::Field(v, "m_cultureInfoString", m_cultureInfoString);
}

void LanguageSelection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_supportedLanguages", m_supportedLanguages);
}
