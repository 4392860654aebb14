// A gear category's button on the gear panel: its title, the selected member's item of the
// category as its picture, and a mark while the category holds newly unlocked gear.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class CrewMemberData;
class TwoStateButton;

class CrewGearCategorySelectButton : public engine::Component {
public:
    using CrewEquipmentType = CrewEquipmentCatalogueItem::CrewEquipmentType;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    CrewEquipmentType GetSelectionType() const { return m_selectionType; }
    void ForceSelect();
    void RefreshIcon(CrewMemberData& member);
    void SetHighlighted(bool highlighted);

    engine::Event<CrewEquipmentType, const std::string&> OnSelectGearType;

    engine::Handle<TwoStateButton> m_button;
    CrewEquipmentType m_selectionType = CrewEquipmentType::Clothing;
    std::string m_categoryTitle;
    engine::Handle<engine::Renderer> m_imageQuad;
    engine::Handle<engine::GameObject> m_alertDisplay;

private:
    bool m_subscribed = false;
};
