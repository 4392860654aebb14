/*
 * Lays out the first displayable code of a source as a row of tiles on the floor, with filler in
 * place of masked symbols. Start picks the floor model and starting place by code length, has
 * MakeTile build one tile per symbol, then hands the renderers to the lighting object. The source
 * must have its code ready before Start runs, otherwise an error is logged and nothing is laid.
 * CheckFits answers beforehand whether the floors suffice for the code length.
 */
#include "game/awayteam/inputs/AwayTeamFloorCodeDisplay.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"
#include "engine/render/Renderer.h"
#include "game/frame/content/ModelPlacement.h"

VX_REGISTER_COMPONENT(AwayTeamFloorCodeDisplay);

void AwayTeamFloorCodeDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_codeSource", m_codeSource);
    engine::Field(v, "m_characterMask", m_characterMask);
    engine::Field(v, "m_characterMesh", m_characterMesh);
    engine::Field(v, "m_fillerMesh", m_fillerMesh);
    engine::Field(v, "m_floorMesh", m_floorMesh);
    engine::Field(v, "m_startingPosition", m_startingPosition);
    engine::Field(v, "m_floorFilter", m_floorFilter);
    engine::Field(v, "m_floorCodeTemplate", m_floorCodeTemplate);
    engine::Field(v, "m_codeTemplateSize", m_codeTemplateSize);
    engine::Field(v, "m_hideOnSpawn", m_hideOnSpawn);
    engine::Field(v, "m_lightingObject", m_lightingObject);
}

int AwayTeamFloorCodeDisplay::GetLongestCode() const {
    // Entry k of both lists serves codes of k + 1 symbols, so the shorter list sets the limit.
    return static_cast<int>(std::min(m_floorMesh.size(), m_startingPosition.size()));
}

std::string AwayTeamFloorCodeDisplay::CheckFits() const {
    const HackCodeSource* source = m_codeSource.Get();
    if (!source) return "m_codeSource: no code source";
    // Before the level plays its source has generated nothing; a custom length is known anyway.
    int length = 0;
    if (!source->GetHackCodes().empty())
        length = source->GetCodeLength();
    else if (source->m_codeDifficulty == HackCodeSource::CodeDifficulty::Custom)
        length = source->m_customCodeLength;
    // An empty string means no problem. A length that is still unknown stays 0 and passes as well.
    if (length <= GetLongestCode()) return {};
    return "m_floorMesh: codes of " + std::to_string(length) + " symbols, floors and starting places for " +
           std::to_string(GetLongestCode());
}

void AwayTeamFloorCodeDisplay::Start() {
    const HackCodeSource* source = m_codeSource.Get();
    const HackCodeSource::HackCode* code = source ? source->GetDisplayableCode(0) : nullptr;
    if (!code) {
        engine::Log::Error("AwayTeamFloorCodeDisplay \"" + GetGameObject().GetName() + "\": its source has no code");
        return;
    }
    const std::vector<int>& symbols = code->GetCode();
    const int n = static_cast<int>(symbols.size());
    const int longest = GetLongestCode();
    if (n == 0 || longest == 0) return;
    // A code of 4 symbols uses entry 3. One of 8 symbols with 6 layouts falls back to the last,
    // entry 5, though all 8 tiles are still laid.
    const int layout = std::min(n, longest) - 1;
    if (engine::GameObject* floor = m_floorFilter.Get(); floor && m_floorMesh[layout]) {
        auto* placement = floor->AddComponent<ModelPlacement>();
        placement->m_model = m_floorMesh[layout];
        placement->Place();
    }
    const engine::Transform* start = m_startingPosition[layout].Get();
    // Without a starting place for this length the row begins at the display's own position.
    const engine::Vector3 origin = start ? start->GetPosition() : GetTransform().GetPosition();
    std::vector<engine::Renderer*> renderers;
    for (int i = 0; i < n; ++i) {
        // Symbols beyond the end of the mask are shown: a mask of true, false on a code of three
        // gives symbol, filler, symbol.
        const bool showSymbol = i >= static_cast<int>(m_characterMask.size()) || m_characterMask[i];
        const int symbol = symbols[i];
        // A symbol with no mesh of its own gets a null model, but its tile is still made, so the
        // rest of the row keeps its places.
        engine::Model* model = !showSymbol ? m_fillerMesh
                               : symbol >= 0 && symbol < static_cast<int>(m_characterMesh.size())
                                   ? m_characterMesh[symbol]
                                   : nullptr;
        // The template size is the full step between tiles, as a vector: with (2, 0, 0) tile 3
        // lies 6 m along x from the origin.
        engine::GameObject* tile = MakeTile(i, origin + m_codeTemplateSize * static_cast<float>(i), model);
        if (tile) tile->GetComponentsInChildren(renderers, true);
    }
    // Comes after the loop because the tiles' renderers do not exist until their models are
    // placed.
    if (AwayTeamLightingObject* lighting = m_lightingObject.Get()) lighting->Reset(renderers);
    if (engine::GameObject* hide = m_hideOnSpawn.Get()) hide->SetActive(false);
}

engine::GameObject* AwayTeamFloorCodeDisplay::MakeTile(int index, const engine::Vector3& at, engine::Model* model) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return nullptr;
    engine::GameObject* tile = nullptr;
    if (engine::ContentLibrary* content = engine::ContentLibrary::Current(); content && m_floorCodeTemplate)
        tile = content->Instantiate(*m_floorCodeTemplate, &GetGameObject(), GetGameObject().GetScene());
    // Covers a missing library, a missing template and a failed instantiation alike: a plain
    // object can carry the model too.
    if (!tile) tile = runtime->CreateGameObject("CodeTile" + std::to_string(index), nullptr, &GetGameObject());
    // Set in world space after parenting, so a turned display does not turn its tiles, and the row
    // follows the world axes.
    tile->GetTransform().SetPositionAndRotation(at, engine::Quaternion::Identity);
    auto* placement = tile->AddComponent<ModelPlacement>();
    placement->m_model = model;
    placement->Place();
    // Tiles are stored in code order, which GetTileModels relies on.
    m_tiles.emplace_back(tile);
    return tile;
}

std::vector<const engine::Model*> AwayTeamFloorCodeDisplay::GetTileModels() const {
    std::vector<const engine::Model*> out;
    for (const auto& h : m_tiles) {
        const ModelPlacement* p = h ? h->GetComponent<ModelPlacement>() : nullptr;
        // A destroyed tile or one without a placement gives null instead of being skipped, so
        // index i still stands for tile i.
        out.push_back(p ? p->m_model : nullptr);
    }
    return out;
}
