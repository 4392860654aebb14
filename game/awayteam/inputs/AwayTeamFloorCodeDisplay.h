// A hack code laid out as floor tiles when the level starts, so the player can read it and enter it
// at a hackable station: a symbol tile per place (or a filler where the mask hides the symbol), on
// a floor and from a starting place chosen by the code's length, lit by one lighting object.
// A code longer than the display has floors for is refused when the level loads; at run time it
// takes the longest floor there is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/ship/hacking/HackCodeSource.h"

namespace engine {
class GameObject;
class Model;
class Template;
}  // namespace engine

class AwayTeamFloorCodeDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // The longest code the display has floors and starting places for.
    int GetLongestCode() const;
    // Empty when the code its source will give fits.
    std::string CheckFits() const;
    const std::vector<engine::Handle<engine::GameObject>>& GetTiles() const { return m_tiles; }
    // The model each tile shows, in order.
    std::vector<const engine::Model*> GetTileModels() const;

    engine::Handle<HackCodeSource> m_codeSource;
    std::vector<bool> m_characterMask;
    std::vector<engine::Model*> m_characterMesh;
    engine::Model* m_fillerMesh = nullptr;
    std::vector<engine::Model*> m_floorMesh;
    std::vector<engine::Handle<engine::Transform>> m_startingPosition;
    // Where the floor's model goes.
    engine::Handle<engine::GameObject> m_floorFilter;
    engine::Template* m_floorCodeTemplate = nullptr;
    engine::Vector3 m_codeTemplateSize{0.0f, 0.0f, 4.0f};
    engine::Handle<engine::GameObject> m_hideOnSpawn;
    engine::Handle<AwayTeamLightingObject> m_lightingObject;

private:
    engine::GameObject* MakeTile(int index, const engine::Vector3& at, engine::Model* model);

    std::vector<engine::Handle<engine::GameObject>> m_tiles;
};
