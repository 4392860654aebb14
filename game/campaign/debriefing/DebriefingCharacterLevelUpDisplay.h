// One crew member's card in the debriefing: portrait, name, rarity, experience bars, the member's
// fate (survived, killed, missing), the rescue wheel that decides whether a member adrift in a pod
// comes home, and the experience payout that raises the roles and collects newly learnt skills.
// The card writes the experience into the member's record; the debriefing reads its verdicts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/frame/content/TexturePool.h"

namespace engine {
class GameObject;
class Renderer;
class Template;
}  // namespace engine
class CrewMemberData;
class CrewRoleTypeData;
class CrewSkillAbilityBool;
class DebriefingScreenController;
class LayoutGrid;
class ScalingProgressBar;
class RadialFillSprite;
class TextSetter;

class DebriefingCharacterLevelUpDisplay : public engine::Component {
public:
    using SkillUnlock = std::pair<CrewSkillAbilityBool*, CrewRoleTypeData*>;
    static constexpr float c_wheelStartMin = 800.0f;
    static constexpr float c_wheelSpinRate = 0.5f;
    static constexpr float c_wheelSpinRateFast = 5.0f;

    // Where the wheel stops for a draw u (already raised to the rarity power) against chance c:
    // inside the saved share when u < c, else inside the lost share. In turns (0..1).
    static float WheelResult(float u, float chance);
    // The payout's points per second for an amount.
    float PayoutRate(int32_t xpToGive) const;
    // The share of one step of the payout for the primary role (the rest goes to the secondary):
    // half, rounded toward zero, so an odd point goes to the secondary.
    static int32_t PrimaryShare(int32_t amount) { return amount / 2; }

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void SetUp(CrewMemberData& forCrewMember, DebriefingScreenController& dbs, bool wasRescuedByCrew);
    engine::Routine DoShowStatus(bool isDead, bool isRecovery, float recoveryChance, float recoveryChanceBase,
                                 float pow);
    engine::Routine DoRescue(float recoveryChance, float recoveryChanceBase, float pow);
    // Sets the flag and starts the payout on this card; the debriefing waits for IsGivingXP.
    void DoXPUp(int32_t xpToGive);
    engine::Routine DoXPUpRoutine(int32_t xpToGive);
    bool IsGivingXP() const { return m_isGivingXP; }
    bool WasRescued() const { return m_wasRescued; }
    const std::vector<SkillUnlock>& GetUnlockSkills() const { return m_newSkills; }
    CrewMemberData* GetCrewMember() const { return m_crewMember; }
    void SetXPBars();
    void AddSkills(CrewRoleTypeData* crtd, const std::vector<CrewSkillAbilityBool*>& skills, LayoutGrid* layoutGrid);
    // The wheel's last angle about z, in degrees, and its target (for the screen's checks).
    float GetWheelAngle() const { return m_wheelAngle; }

    engine::Handle<TextSetter> m_fullName;
    engine::Handle<TextSetter> m_roleText;
    engine::Handle<ScalingProgressBar> m_primarySkillProgress;
    engine::Handle<ScalingProgressBar> m_secondarySkillProgress;
    engine::Handle<engine::GameObject> m_defaultHierarchy;
    engine::Handle<engine::GameObject> m_killedHierarchy;
    engine::Handle<engine::GameObject> m_missingHierarchy;
    engine::Handle<engine::GameObject> m_survivedHierarchy;
    engine::Handle<engine::GameObject> m_rescueWheelHierarchy;
    engine::Handle<engine::GameObject> m_manuallyRescuedHierarchy;
    engine::Handle<engine::GameObject> m_skillsHierarchy;
    engine::Handle<engine::GameObject> m_rescueWheelRotation;
    engine::Handle<TextSetter> m_rescueValueText;
    engine::Handle<TextSetter> m_deathValueText;
    engine::Handle<RadialFillSprite> m_rescueValue;
    float m_preShowDelay = 0.5f;
    float m_postShowDelay = 0.5f;
    float m_xpRateMin = 50.0f;
    float m_xpRateMax = 600.0f;
    float m_xpRateDivisor = 50.0f;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<engine::Renderer> m_portraitRenderer;
    engine::Template* m_newAbilityItem = nullptr;
    engine::Handle<LayoutGrid> m_newAbilityLayoutGridPrimary;
    engine::Handle<LayoutGrid> m_newAbilityLayoutGridSecondary;
    engine::Handle<engine::GameObject> m_rarityRareHierarchy;
    engine::Handle<engine::GameObject> m_rarityUltraRareHierarchy;
    engine::Handle<engine::GameObject> m_rarityLegendaryHierarchy;

private:
    void Post(const char* event);
    void SetRoleText();
    void ReleasePortrait();

    CrewMemberData* m_crewMember = nullptr;
    engine::Handle<DebriefingScreenController> m_debriefingController;
    bool m_wasRescued = false;
    bool m_isGivingXP = false;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_currentPortrait;
    float m_wheelAngle = 0.0f;
    std::vector<SkillUnlock> m_newSkills;
};
