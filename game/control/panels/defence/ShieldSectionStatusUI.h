// One shield section on the defence display: the section's sprite coloured by its charge with the
// charge as a number (none while overdriven), the hull behind it coloured by what is left of it,
// and the recharge animation while the section recharges short of full.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class ShieldSectionRechargeAnimController;
class ShieldSectionStatusColours;
class ShipShieldDamageable;
class ShipSystems;
class TextSetter;
namespace engine {
class Sprite;
}

class ShieldSectionStatusUI : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void Refresh(ShipSystems* ship);

    // (the lowest hull-section health, starting from 1, + the mean) / 2. With no hull section
    // behind the shield nothing is damaged: 1.
    static float HullValue(const std::vector<float>& hullHealths);
    // The whole-number percentage of a charge fraction (clamped, nearest, ties to even).
    static int ChargePercent(float health);

    int m_shieldSectionIndex = 0;
    engine::Handle<ShieldSectionRechargeAnimController> m_animControl;
    engine::Handle<engine::Sprite> m_sectionSprite;
    engine::Handle<engine::Sprite> m_hullSectionSprite;
    engine::Handle<ShieldSectionStatusColours> m_colourSettings;
    engine::Handle<TextSetter> m_shieldValueText;
    // Any component answering IShieldDisplayHullSection; filled on first use.
    std::vector<engine::Handle<engine::Component>> m_hullSections;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_percentValue{"{0}", false};

private:
    bool m_hullSectionsCollected = false;
    bool m_textEmpty = false;
};
