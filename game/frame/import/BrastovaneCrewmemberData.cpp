/*
 * Holds an imported crew member's checks, display names and save fields. Reading runs through
 * VisitSaveFields, which fills every field and then calls MendAfterRead to clean the names,
 * replace an unknown body type and raise negative indices to 0. CanBeImported is a separate
 * question: it needs both names and a primary skill that maps to a crew role. Name lengths and
 * initials are worked out in UTF-16 units, so surrogate pairs need care wherever text is cut.
 */
#include "game/frame/import/BrastovaneCrewmemberData.h"

#include <vector>

#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"

namespace {

bool IsControl(char16_t unit) {
    // C0, DEL and C1 controls, and the two Unicode line breaks.
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Strips plain spaces from both ends and leaves inner ones; text made of spaces alone becomes
// empty.
void TrimBlanks(std::u16string& text) {
    size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    // A character other than a space is known to exist here, so the search cannot fail.
    text.erase(text.find_last_not_of(u' ') + 1);
}

}  // namespace

// An empty result means the skill has no crew role, which CanBeImported takes as a refusal.
std::string BrastovaneCrewmemberData::GetImportRoleIdentifier(SpecialisationSkill skill) {
    switch (skill) {
        case SpecialisationSkill::Piloting:
            return "CrewRole_Captain";
        case SpecialisationSkill::Gunning:
            return "CrewRole_Combat";
        case SpecialisationSkill::Navigator:
        case SpecialisationSkill::RadioOp:
            return "CrewRole_Comms";
        case SpecialisationSkill::Engineer:
            return "CrewRole_Engineer";
        case SpecialisationSkill::BombAiming:
            return "CrewRole_SecurityOfficer";
        case SpecialisationSkill::FirstAid:
        case SpecialisationSkill::FireFighting:
            break;
    }
    // Reached by the two skills without a role and by any number outside the enum.
    return {};
}

std::string BrastovaneCrewmemberData::CleanName(const std::string& name) {
    std::u16string text;
    // Controls go before the trim, so that "\n Ann" first becomes " Ann" and then "Ann".
    for (char16_t unit : engine::Utf16::FromUtf8(name))
        if (!IsControl(unit)) text.push_back(unit);
    TrimBlanks(text);
    if (text.size() > c_maxNameLength) {
        text.resize(c_maxNameLength);
        // The cut may fall inside a surrogate pair; the stranded first half is dropped, leaving
        // the name one unit shorter.
        if (IsHighSurrogate(text.back())) text.pop_back();
        // Cutting can leave a space at the end that was inside the name before.
        TrimBlanks(text);
    }
    return engine::Utf16::ToUtf8(text);
}

bool BrastovaneCrewmemberData::CanBeImported(std::string* reason) const {
    auto refuse = [reason](std::string why) {
        // Callers that want just the answer may pass null; on success the string is left
        // untouched.
        if (reason) *reason = std::move(why);
        return false;
    };
    if (m_firstName.empty() || m_secondName.empty()) return refuse("it has no full name");
    if (GetImportRoleIdentifier(m_primarySkill.m_skillType).empty())
        return refuse("its primary skill " + std::to_string(static_cast<int32_t>(m_primarySkill.m_skillType)) +
                      " has no crew role");
    return true;
}

// The remainder keeps the sign of the style, as in the earlier game; reading mends negative styles.
int32_t BrastovaneCrewmemberData::GetHairVariation() const {
    // Style 7 gives 7 % 4 = 3 for a female model and 7 % 5 = 2 otherwise.
    return m_hairStyle % (m_modelType == ModelType::Female ? 4 : 5);
}

int32_t BrastovaneCrewmemberData::GetFacialHairVariation() const { return m_facialHairStyle % 4; }

std::string BrastovaneCrewmemberData::GetFullName() const { return m_firstName + " " + m_secondName; }

// "Ann" and "Lee" give "A.Lee"; without a first name the surname stands alone, with no dot.
std::string BrastovaneCrewmemberData::GetInitialAndSurname() const {
    std::u16string first = engine::Utf16::FromUtf8(m_firstName);
    if (first.empty()) return m_secondName;
    // An initial stored as a surrogate pair takes both units; the size check covers a lone first
    // half.
    size_t initialLength = IsHighSurrogate(first[0]) && first.size() > 1 ? 2 : 1;
    return engine::Utf16::ToUtf8(std::u16string_view(first).substr(0, initialLength)) + "." + m_secondName;
}

void BrastovaneCrewmemberData::SkillData::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_skillType", m_skillType);
}

void BrastovaneCrewmemberData::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_firstName", m_firstName);
    SaveField(v, "m_secondName", m_secondName);
    SaveField(v, "m_homeTown", m_homeTown);
    SaveField(v, "m_isNew", m_isNew);
    SaveField(v, "m_primarySkill", m_primarySkill);
    SaveField(v, "m_secondarySkill", m_secondarySkill);
    SaveField(v, "m_modelType", m_modelType);
    SaveField(v, "m_isDead", m_isDead);
    SaveField(v, "m_civilianClothingIndex", m_civilianClothingIndex);
    SaveField(v, "m_eyeColor", m_eyeColor);
    SaveField(v, "m_hairColor", m_hairColor);
    SaveField(v, "m_mouthType", m_mouthType);
    SaveField(v, "m_skinTone", m_skinTone);
    SaveField(v, "m_hairStyle", m_hairStyle);
    SaveField(v, "m_facialHairStyle", m_facialHairStyle);
    SaveField(v, "m_age", m_age);
    SaveField(v, "m_voiceCode", m_voiceCode);
    // Mending waits until all fields are read, and writing never alters the data.
    if (v.IsReading()) MendAfterRead();
}

void BrastovaneCrewmemberData::MendAfterRead() {
    std::vector<std::string> mended;
    auto mendName = [&mended](std::string& name, const char* what) {
        std::string clean = CleanName(name);
        // Line breaks are what the earlier game's name entry left behind; only other changes are news.
        std::string withoutBreaks;
        for (char c : name)
            if (c != '\n' && c != '\r') withoutBreaks += c;
        // "Ann\n" is cleaned silently, while " Ann" is reported because a space was removed too.
        if (clean != withoutBreaks) mended.emplace_back(what);
        name = std::move(clean);
    };
    mendName(m_firstName, "first name");
    mendName(m_secondName, "surname");

    // A number outside the enum can arrive from a save, so anything but the two known bodies
    // becomes Male.
    if (m_modelType != ModelType::Male && m_modelType != ModelType::Female) {
        m_modelType = ModelType::Male;
        mended.emplace_back("body");
    }
    // Only negatives change, which also keeps both hair remainders from being negative.
    auto mendIndex = [&mended](int32_t& index, const char* what) {
        if (index >= 0) return;
        index = 0;
        mended.emplace_back(what);
    };
    mendIndex(m_eyeColor, "eye colour");
    mendIndex(m_hairColor, "hair colour");
    mendIndex(m_mouthType, "mouth");
    mendIndex(m_skinTone, "skin tone");
    mendIndex(m_hairStyle, "hair style");
    mendIndex(m_facialHairStyle, "facial hair style");
    if (mended.empty()) return;

    std::string list;
    for (const std::string& what : mended) list += (list.empty() ? "" : ", ") + what;
    // The names are already cleaned here, so the warning shows the mended full name.
    DebugLogWrapper::LogWarning("[IMPORT] Earlier-game crewman \"" + GetFullName() + "\": mended " + list);
}
