// One crewman as the earlier game saved him: names, skills and looks. Read from that game's save
// slots for the crew import and never written back. The files are outside input, so a record is
// mended as it is read: names lose control characters and surrounding blanks and are cut to the
// name editor's length, and look indices the earlier game never wrote (a body other than male or
// female, negative indices) fall back to the first one, logged. What cannot be mended (no name,
// a skill this game has no role for) is left to the import to refuse (CanBeImported).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/frame/persistence/SaveFieldVisitor.h"

class BrastovaneCrewmemberData {
public:
    enum class SpecialisationSkill : int32_t {
        Piloting = 0,
        Gunning = 1,
        Navigator = 2,
        RadioOp = 3,
        Engineer = 4,
        BombAiming = 5,
        FirstAid = 6,
        FireFighting = 7,
    };
    enum class ModelType : int32_t { Male = 0, Female = 1 };

    // A skill as the earlier game nests it in its own object.
    struct SkillData {
        SpecialisationSkill m_skillType = SpecialisationSkill::Piloting;

        void VisitSaveFields(SaveFieldVisitor& v);
    };

    // The name editor's limit, in UTF-16 code units.
    static constexpr size_t c_maxNameLength = 16;

    // The crew role identifier a primary skill becomes; empty for a skill with no role here
    // (first aid, fire fighting, numbers the earlier game does not have).
    static std::string GetImportRoleIdentifier(SpecialisationSkill skill);
    // A name as the import keeps it: control characters removed, blanks trimmed, capped at
    // c_maxNameLength without splitting a character.
    static std::string CleanName(const std::string& name);

    // Both names present and a primary skill with a role; otherwise `reason` says why not.
    bool CanBeImported(std::string* reason = nullptr) const;

    const std::string& GetFirstName() const { return m_firstName; }
    const std::string& GetSurname() const { return m_secondName; }
    const std::string& GetHomeTown() const { return m_homeTown; }
    ModelType GetModelType() const { return m_modelType; }
    int32_t GetAge() const { return m_age; }
    int32_t GetCivilianClothing() const { return m_civilianClothingIndex; }
    int32_t GetEyeColor() const { return m_eyeColor; }
    int32_t GetMouthType() const { return m_mouthType; }
    int32_t GetSkinTone() const { return m_skinTone; }
    int32_t GetHairColor() const { return m_hairColor; }
    const SkillData& GetPrimarySkill() const { return m_primarySkill; }
    const SkillData& GetSecondarySkill() const { return m_secondarySkill; }

    // Hair style modulo 4 for the female body, 5 otherwise; facial hair style modulo 4.
    int32_t GetHairVariation() const;
    int32_t GetFacialHairVariation() const;
    // "First Surname".
    std::string GetFullName() const;
    // "F.Surname"; the surname alone when there is no first name.
    std::string GetInitialAndSurname() const;

    void SetHairVariation(int32_t style) { m_hairStyle = style; }
    void SetHairColor(int32_t colour) { m_hairColor = colour; }
    void SetSkinTone(int32_t tone) { m_skinTone = tone; }
    void SetMouthType(int32_t mouth) { m_mouthType = mouth; }
    void SetEyes(int32_t colour) { m_eyeColor = colour; }
    void SetFacialHairVariation(int32_t style) { m_facialHairStyle = style; }

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    // The mending described at the top, after each read.
    void MendAfterRead();

    std::string m_firstName;
    std::string m_secondName;
    std::string m_homeTown;
    bool m_isNew = false;
    SkillData m_primarySkill;
    SkillData m_secondarySkill;
    ModelType m_modelType = ModelType::Male;
    bool m_isDead = false;
    int32_t m_civilianClothingIndex = 0;
    int32_t m_eyeColor = 0;
    int32_t m_hairColor = 0;
    int32_t m_mouthType = 0;
    int32_t m_skinTone = 0;
    int32_t m_hairStyle = 0;
    int32_t m_facialHairStyle = 0;
    int32_t m_age = 0;
    int32_t m_voiceCode = 0;
};
