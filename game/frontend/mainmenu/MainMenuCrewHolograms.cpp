/*
 * Dresses the menu scene's figures from a crew list. SetUp works in two passes: the first copies
 * looks, gear and pose index to each figure that has a crew member, the second switches every
 * figure on or off by its index.
 */
#include "game/frontend/mainmenu/MainMenuCrewHolograms.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(MainMenuCrewHolograms);

void MainMenuCrewHolograms::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_crewGraphics", m_crewGraphics); }

void MainMenuCrewHolograms::SetUp(const CrewList& crew) {
    // The smaller size bounds both lists: 3 crew and 5 figures dress figures 0 to 2, while 5 crew
    // and 3 figures leave the last two crew without a figure.
    const size_t shown = std::min(crew.size(), m_crewGraphics.size());
    for (size_t i = 0; i < shown; ++i) {
        CharacterGraphics* figure = m_crewGraphics[i].Get();
        if (!figure || !crew[i]) continue;
        figure->SetFromAppearanceSetUp(CharacterAppearanceSetUp::From(crew[i]->GetAppearance()));
        figure->SetFromEquipment(CrewEquipmentSetUp::From(crew[i]->GetEquipment()));
        if (auto* animation = figure->GetGameObject().GetComponent<CharacterAnimation>())
            animation->SetMemorialHologramIndex(static_cast<int32_t>(i));
    }
    // This pass covers all the figures, so ones left over from a larger crew are hidden: with 3
    // crew, figures 3 and 4 go off. An empty crew hides the whole row.
    for (size_t i = 0; i < m_crewGraphics.size(); ++i)
        if (CharacterGraphics* figure = m_crewGraphics[i].Get()) figure->GetGameObject().SetActive(i < crew.size());
}
