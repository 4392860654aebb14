/*
 * Merges a newly imported set of texts into the held one, using the held set only to work out
 * versions. UpdateStrings indexes the held texts by key, settles the version of each incoming
 * text, logs the counts and then replaces the held list.
 */
#include "game/interface/localisation/RawLanguageData.h"

#include <unordered_map>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(RawLanguageData);

void RawLanguageData::RawLanguageString::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_categoryPath", m_categoryPath);
    engine::Field(v, "m_languageKey", m_languageKey);
    engine::Field(v, "m_containedText", m_containedText);
    engine::Field(v, "m_notes", m_notes);
    engine::Field(v, "m_version", m_version);
    engine::Field(v, "m_doNotTranslate", m_doNotTranslate);
}

void RawLanguageData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allLanguageStrings", m_allLanguageStrings);
    engine::Field(v, "m_xlsFileImport", m_xlsFileImport);
    engine::Field(v, "m_categoryNameHint", m_categoryNameHint);
}

void RawLanguageData::UpdateStrings(std::vector<RawLanguageString> strings) {
    // The pointers lead into m_allLanguageStrings, so that list must stay untouched until the loop
    // is done. With a duplicate held key, emplace keeps the first.
    std::unordered_map<std::string, const RawLanguageString*> held;
    for (const RawLanguageString& s : m_allLanguageStrings) held.emplace(s.m_languageKey, &s);
    int added = 0, updated = 0, unchanged = 0;
    for (RawLanguageString& incoming : strings) {
        auto match = held.find(incoming.m_languageKey);
        if (match == held.end()) {
            ++added;
        } else if (match->second->m_containedText != incoming.m_containedText) {
            // Only the text counts, not notes or category: held version 3 with "Hello" against
            // incoming "Hi" gives 4, whatever version came in.
            incoming.m_version = match->second->m_version + 1;
            ++updated;
        } else {
            incoming.m_version = match->second->m_version;
            ++unchanged;
        }
    }
    DebugLogWrapper::Log("Raw Language " + GetName() + ": " + std::to_string(added) + " new, " +
                         std::to_string(updated) + " updated, " + std::to_string(unchanged) + " unchanged");
    // Held keys absent from the incoming set disappear here and appear in none of the counts.
    m_allLanguageStrings = std::move(strings);
}
