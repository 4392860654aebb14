/*
 * Runs one crew member's card, from filling it in to the rescue draw and the experience payout.
 * SetUp comes first, because it stores the member and the screen that the later steps use.
 * DoShowStatus then shows the fate and hands a recovery over to DoRescue, which leaves its verdict
 * in m_wasRescued. DoXPUp starts a routine that feeds points into the member's roles frame by
 * frame, refreshes bars and text, and gathers unlocked skills in m_newSkills. The screen is looked
 * up again after each wait, and its fast-forward state speeds up both the wheel and the payout.
 */
#include "game/campaign/debriefing/DebriefingCharacterLevelUpDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/RadialFillSprite.h"
#include "game/interface/widgets/ScalingProgressBar.h"

VX_REGISTER_COMPONENT(DebriefingCharacterLevelUpDisplay);

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetNumber(const engine::Handle<TextSetter>& text, int32_t value) {
    if (TextSetter* t = text.Get()) t->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(value))));
}

// A missing role counts as topped out, so a member with one role is finished as soon as that role
// is.
bool AtTop(const CrewRoleCatalogue& roles, const CrewMemberRoleData* role) {
    return role == nullptr || roles.IsMaxLevel(role->GetXP());
}

}  // namespace

// The result falls in the middle half of its share, so the wheel never stops close to the dividing
// line. A saved draw lands between c/4 and 3c/4, a lost one between (1+3c)/4 and (3+c)/4. With a
// chance of 0.25, a draw of 0.2 gives (0.2 + 0.125) / 2 = 0.1625 and is saved, while 0.3 gives
// (0.3 + 0.625) / 2 = 0.4625 and is lost.
float DebriefingCharacterLevelUpDisplay::WheelResult(float u, float chance) {
    const float s = u < chance ? chance : chance + 1.0f;
    return (u + 0.5f * s) * 0.5f;
}

float DebriefingCharacterLevelUpDisplay::PayoutRate(int32_t xpToGive) const {
    // Larger payouts run faster, up to the maximum rate at m_xpRateDivisor points. A divisor of
    // zero or less selects the maximum rate and avoids the division.
    const float share = m_xpRateDivisor > 0.0f ? std::clamp(xpToGive / m_xpRateDivisor, 0.0f, 1.0f) : 1.0f;
    return m_xpRateMin + (m_xpRateMax - m_xpRateMin) * share;
}

// Only layout links and tuning values are visited. The member, the portrait, the verdict and the
// unlocked skills are run-time state that SetUp and the routines fill in.
void DebriefingCharacterLevelUpDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fullName", m_fullName);
    engine::Field(v, "m_roleText", m_roleText);
    engine::Field(v, "m_primarySkillProgress", m_primarySkillProgress);
    engine::Field(v, "m_secondarySkillProgress", m_secondarySkillProgress);
    engine::Field(v, "m_defaultHierarchy", m_defaultHierarchy);
    engine::Field(v, "m_killedHierarchy", m_killedHierarchy);
    engine::Field(v, "m_missingHierarchy", m_missingHierarchy);
    engine::Field(v, "m_survivedHierarchy", m_survivedHierarchy);
    engine::Field(v, "m_rescueWheelHierarchy", m_rescueWheelHierarchy);
    engine::Field(v, "m_manuallyRescuedHierarchy", m_manuallyRescuedHierarchy);
    engine::Field(v, "m_skillsHierarchy", m_skillsHierarchy);
    engine::Field(v, "m_rescueWheelRotation", m_rescueWheelRotation);
    engine::Field(v, "m_rescueValueText", m_rescueValueText);
    engine::Field(v, "m_deathValueText", m_deathValueText);
    engine::Field(v, "m_rescueValue", m_rescueValue);
    engine::Field(v, "m_preShowDelay", m_preShowDelay);
    engine::Field(v, "m_postShowDelay", m_postShowDelay);
    engine::Field(v, "m_xpRateMin", m_xpRateMin);
    engine::Field(v, "m_xpRateMax", m_xpRateMax);
    engine::Field(v, "m_xpRateDivisor", m_xpRateDivisor);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_portraitRenderer", m_portraitRenderer);
    engine::Field(v, "m_newAbilityItem", m_newAbilityItem);
    engine::Field(v, "m_newAbilityLayoutGridPrimary", m_newAbilityLayoutGridPrimary);
    engine::Field(v, "m_newAbilityLayoutGridSecondary", m_newAbilityLayoutGridSecondary);
    engine::Field(v, "m_rarityRareHierarchy", m_rarityRareHierarchy);
    engine::Field(v, "m_rarityUltraRareHierarchy", m_rarityUltraRareHierarchy);
    engine::Field(v, "m_rarityLegendaryHierarchy", m_rarityLegendaryHierarchy);
}

void DebriefingCharacterLevelUpDisplay::OnDestroy() { ReleasePortrait(); }

// Pairs the Use call made in SetUp with one StopUse. The reset makes a second call harmless, which
// matters because both SetUp and OnDestroy come through here.
void DebriefingCharacterLevelUpDisplay::ReleasePortrait() {
    if (m_currentPortrait) m_currentPortrait->StopUse();
    m_currentPortrait.reset();
}

// Sounds play on the voice object when there is one, otherwise on the card's own object. The
// payout picks the target of its voice parameter in the same way, so the parameter reaches the
// object that plays the sounds.
void DebriefingCharacterLevelUpDisplay::Post(const char* event) {
    engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}

void DebriefingCharacterLevelUpDisplay::SetRoleText() {
    TextSetter* text = m_roleText.Get();
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (!text || !m_crewMember || !roles) return;
    std::string line;
    // Builds one line from the roles that exist, primary first, with two spaces between them.
    // Levels are stored from zero and shown from one, so a new role reads as level 1. A role type
    // the catalogue does not know is titled "?".
    for (const CrewMemberRoleData* role : {m_crewMember->GetRolePrimary(), m_crewMember->GetRoleSecondary()}) {
        if (!role) continue;
        const CrewRoleTypeData* type = roles->GetCrewRole(role->GetRoleType());
        const std::u16string title =
            type ? campaign_context::Text(type->GetNamedTextTitle())->GetString() : engine::Utf16::FromUtf8("?");
        if (!line.empty()) line += "  ";
        line += engine::Utf16::ToUtf8(title) + " " + std::to_string(roles->GetLevelZeroBased(role->GetXP()) + 1);
    }
    text->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(line)));
}

// Keeps a pointer to the member, not a copy, so the record must outlive the card's use of it. The
// payout writes through the same pointer.
void DebriefingCharacterLevelUpDisplay::SetUp(CrewMemberData& forCrewMember, DebriefingScreenController& dbs,
                                              bool wasRescuedByCrew) {
    m_crewMember = &forCrewMember;
    m_debriefingController = &dbs;
    SetRoleText();
    if (TextSetter* name = m_fullName.Get())
        name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(forCrewMember.GetFullName())));
    // The old portrait is given back before a new one is taken, so setting up a card again does
    // not leave a use behind.
    ReleasePortrait();
    if (OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
        pool && forCrewMember.GetPortraitPictureTexture()) {
        m_currentPortrait = pool->GetAssociatedTexture(forCrewMember.GetPortraitOwner());
        if (m_currentPortrait) m_currentPortrait->Use();
    }
    // The material is written even without a portrait, which clears the texture of a member shown
    // earlier.
    if (engine::Renderer* renderer = m_portraitRenderer.Get())
        if (engine::Material* material = renderer->GetMaterial())
            material->SetMainTexture(m_currentPortrait ? m_currentPortrait->GetTexture() : nullptr);
    SetXPBars();
    // A member brought back by the crew has the fate settled already, so the card goes straight to
    // the rescued view and hides the skills.
    if (wasRescuedByCrew) {
        Post("DEBRIEF_OBJECTIVE_COMPLETE");
        Show(m_skillsHierarchy, false);
        Show(m_defaultHierarchy, false);
        Show(m_manuallyRescuedHierarchy, true);
    }
    using Rarity = CrewMemberData::Rarity;
    // At most one badge is on. A rarity outside these three turns them all off.
    Show(m_rarityRareHierarchy, forCrewMember.GetRarity() == Rarity::Rare);
    Show(m_rarityUltraRareHierarchy, forCrewMember.GetRarity() == Rarity::UltraRare);
    Show(m_rarityLegendaryHierarchy, forCrewMember.GetRarity() == Rarity::Legendary);
}

void DebriefingCharacterLevelUpDisplay::SetXPBars() {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (!m_crewMember || !roles) return;
    if (const CrewMemberRoleData* primary = m_crewMember->GetRolePrimary())
        if (ScalingProgressBar* bar = m_primarySkillProgress.Get())
            bar->SetValue(roles->GetLevelProgress(primary->GetXP()));
    if (const CrewMemberRoleData* secondary = m_crewMember->GetRoleSecondary())
        if (ScalingProgressBar* bar = m_secondarySkillProgress.Get())
            bar->SetValue(roles->GetLevelProgress(secondary->GetXP()));
}

engine::Routine DebriefingCharacterLevelUpDisplay::DoShowStatus(bool isDead, bool isRecovery, float recoveryChance,
                                                                float recoveryChanceBase, float pow) {
    DebriefingScreenController* dbs = m_debriefingController.Get();
    Show(m_defaultHierarchy, false);
    if (dbs) co_await dbs->YieldFastForward(m_preShowDelay);
    // Death is tested first, so a member flagged both dead and in recovery gets no wheel.
    if (isDead) {
        Post("DEBRIEF_CREW_DEAD");
        Show(m_killedHierarchy, true);
    } else if (isRecovery) {
        co_await DoRescue(recoveryChance, recoveryChanceBase, pow);
    } else {
        Post("DEBRIEF_CREW_SURVIVE");
        Show(m_survivedHierarchy, true);
    }
    // The handle is read again because the screen may have gone during the waits above.
    if ((dbs = m_debriefingController.Get())) co_await dbs->YieldFastForward(m_postShowDelay);
}

engine::Routine DebriefingCharacterLevelUpDisplay::DoRescue(float recoveryChance, float /*recoveryChanceBase*/,
                                                            float pow) {
    const float c = std::clamp(recoveryChance, 0.0f, 1.0f);
    Show(m_rescueWheelHierarchy, true);
    // The second label is derived from the first so that the two always add up to 100. A chance of
    // 0.125 gives 12.5, which rounds to the even 12, and the other label shows 88.
    const int32_t v = static_cast<int32_t>(std::nearbyint(c * 100.0f));  // ties to even
    SetNumber(m_rescueValueText, v);
    SetNumber(m_deathValueText, 100 - v);
    // The fill covers the lost share, so a chance of 0.25 fills three quarters of the ring.
    if (RadialFillSprite* fill = m_rescueValue.Get()) fill->SetValue(1.0f - c);
    // The outcome is settled here, before the wheel moves; the spin only displays it. An exponent
    // above 1 pulls the draw toward zero and so favours rescue: with exponent 2 and a chance of
    // 0.5, any raw draw below about 0.707 is saved.
    const float u = std::pow(engine::SharedRandom::Value(), pow);
    const float r = WheelResult(u, c);
    const float target = r * 360.0f;
    // The start lies at least 800 degrees out and the target at most 360, so the wheel always
    // turns through at least 440 degrees, more than one full turn.
    const float start = engine::SharedRandom::Range(0.0f, 360.0f) + c_wheelStartMin;
    Post("WHEELSPIN_START");
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        // Fast-forward is checked every frame, so it can be switched on in the middle of a spin.
        // At the normal rate the spin takes 2 seconds, at the fast rate 0.2.
        const DebriefingScreenController* dbs = m_debriefingController.Get();
        const bool fast = dbs && dbs->IsFastForwarding();
        t = std::clamp(
            t + static_cast<float>(engine::Time::DeltaTime()) * (fast ? c_wheelSpinRateFast : c_wheelSpinRate), 0.0f,
            1.0f);
        // This curve eases from 0 to 1 with no speed at either end, so the wheel starts and stops
        // smoothly. Halfway through, at t = 0.5, e is also 0.5.
        const float e = 3.0f * t * t - 2.0f * t * t * t;
        m_wheelAngle = -(target * e + start * (1.0f - e));
        if (engine::GameObject* wheel = m_rescueWheelRotation.Get())
            wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_wheelAngle});
    }
    m_wheelAngle = -target;
    if (engine::GameObject* wheel = m_rescueWheelRotation.Get())
        wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_wheelAngle});
    Post("WHEELSPIN_END");
    // r <= c holds exactly when u < c (for c below 1); a chance of 1 always saves.
    m_wasRescued = r <= c;
    // Holds the stopped wheel on screen for a moment before the verdict replaces it.
    if (DebriefingScreenController* dbs = m_debriefingController.Get()) co_await dbs->YieldFastForward(m_preShowDelay);
    Show(m_rescueWheelHierarchy, false);
    if (m_wasRescued) {
        Post("DEBRIEF_CREW_SURVIVE");
        Show(m_survivedHierarchy, true);
    } else {
        Post("DEBRIEF_CREW_DEAD");
        Show(m_missingHierarchy, true);
    }
}

void DebriefingCharacterLevelUpDisplay::DoXPUp(int32_t xpToGive) {
    // The flag must be up before StartRoutine, because the routine clears it itself when it ends
    // and may have nothing to do. If StartRoutine returns 0 the flag is taken down again, so that
    // nobody waits for a payout that is not running.
    m_isGivingXP = true;
    if (StartRoutine(DoXPUpRoutine(xpToGive)) == 0 && m_isGivingXP) m_isGivingXP = false;
}

// The role pointers are held across frames, so the member's record must stay in place until
// IsGivingXP turns false.
engine::Routine DebriefingCharacterLevelUpDisplay::DoXPUpRoutine(int32_t xpToGive) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    CrewMemberRoleData* primary = m_crewMember ? m_crewMember->GetRolePrimary() : nullptr;
    CrewMemberRoleData* secondary = m_crewMember ? m_crewMember->GetRoleSecondary() : nullptr;
    if (!roles || !primary) {
        m_isGivingXP = false;
        co_return;
    }
    // The rate comes from the whole amount and stays fixed, so the payout does not slow down as
    // the remainder shrinks.
    const float rate = PayoutRate(xpToGive);
    int32_t remaining = xpToGive;
    if (AtTop(*roles, primary) && AtTop(*roles, secondary)) {
        remaining = 0;
        // Zeroing the amount as well keeps the end sound from playing after a start sound that was
        // never posted.
        xpToGive = 0;
    } else if (remaining >= 1) {
        Post("DEBRIEF_CREW_XPUP_START");
    }
    while (remaining >= 1) {
        const DebriefingScreenController* dbs = m_debriefingController.Get();
        const double factor = dbs && dbs->IsFastForwarding() ? DebriefingScreenController::c_fastForwardFactor : 1.0;
        // Rounding up gives at least one point in any frame that takes time, and the cap keeps the
        // total exact. At 600 points per second and 30 frames per second, 51 points go out as 20,
        // 20 and 11.
        const int32_t amount =
            std::min(static_cast<int32_t>(std::ceil(rate * engine::Time::DeltaTime() * factor)), remaining);
        remaining -= amount;
        // Levels and the primary's top state are read before any points are added; the comparison
        // further down needs the old levels to notice a rise.
        const int32_t primaryBefore = roles->GetLevelZeroBased(primary->GetXP());
        const int32_t secondaryBefore = secondary ? roles->GetLevelZeroBased(secondary->GetXP()) : 0;
        const bool primaryAtTop = roles->IsMaxLevel(primary->GetXP());
        // A role at the top passes its part to the other, and two rising roles split the step. A
        // step of 11 gives 5 to the primary and 6 to the secondary.
        if (!secondary) {
            primary->ModifyXP(amount);
        } else if (primaryAtTop) {
            secondary->ModifyXP(amount);
        } else if (roles->IsMaxLevel(secondary->GetXP())) {
            primary->ModifyXP(amount);
        } else {
            primary->ModifyXP(PrimaryShare(amount));
            secondary->ModifyXP(amount - PrimaryShare(amount));
        }
        // The sound follows the role that is still rising, which is the secondary once the primary
        // has topped out.
        const CrewMemberRoleData* shown = primaryAtTop && secondary ? secondary : primary;
        engine::GameObject* voice = m_audioVoice.Get();
        engine::Audio::SetVoiceParameter("XP_LEVEL_PROGRESS", roles->GetLevelProgress(shown->GetXP()),
                                         voice ? voice : &GetGameObject());
        bool levelled = false;
        const std::pair<CrewMemberRoleData*, int32_t> changes[] = {{primary, primaryBefore},
                                                                   {secondary, secondaryBefore}};
        for (const auto& [role, before] : changes) {
            if (!role) continue;
            const int32_t after = roles->GetLevelZeroBased(role->GetXP());
            // One step can cross several levels, so the skills are requested for the whole range
            // from before to after. The primary's skills are collected ahead of the secondary's.
            if (after <= before) continue;
            levelled = true;
            CrewRoleTypeData* type = roles->GetCrewRole(role->GetRoleType());
            if (type)
                AddSkills(
                    type, type->GetSkillAbilitiesBetweenLevels(before, after),
                    role == primary ? m_newAbilityLayoutGridPrimary.Get() : m_newAbilityLayoutGridSecondary.Get());
        }
        // Points that no role can take any more are dropped here, which ends the loop. The end
        // sound still plays, since the payout did start.
        if (AtTop(*roles, primary) && AtTop(*roles, secondary)) remaining = 0;
        SetXPBars();
        // One sound covers the step, however many levels or roles rose in it.
        if (levelled) {
            Post("DEBRIEF_CREW_LEVELUP");
            SetRoleText();
        }
        co_await engine::NextFrame();
    }
    if (xpToGive >= 1) Post("DEBRIEF_CREW_XPUP_END");
    m_isGivingXP = false;
}

void DebriefingCharacterLevelUpDisplay::AddSkills(CrewRoleTypeData* crtd,
                                                  const std::vector<CrewSkillAbilityBool*>& skills,
                                                  LayoutGrid* layoutGrid) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    for (CrewSkillAbilityBool* skill : skills) {
        if (!skill) continue;
        // The unlock is recorded before the label is attempted, so GetUnlockSkills is complete
        // even when no label can be made.
        m_newSkills.emplace_back(skill, crtd);
        if (!m_newAbilityItem || !content) continue;
        engine::GameObject* parent = layoutGrid ? &layoutGrid->GetGameObject() : &GetGameObject();
        engine::GameObject* label = content->Instantiate(*m_newAbilityItem, parent, GetGameObject().GetScene());
        if (!label) continue;
        if (TextSetter* text = label->GetComponentInChildren<TextSetter>())
            text->SetTextFromLanguageString(skill->GetTitleNamedText());
    }
    // The grid is laid out once, after all the new labels are in it.
    if (layoutGrid) layoutGrid->RepositionChildren();
}
