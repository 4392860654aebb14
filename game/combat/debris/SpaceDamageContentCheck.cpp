/*
 * Checks breakable space objects for data that would keep them from breaking up properly, and
 * returns the problems as lines of text. Check builds each template in a runtime of its own and
 * hands the components it finds to the single checks through CheckAll, which puts the file's path
 * in front. The mission scene is not built but read as JSON, so there the effects are looked up by
 * field name, whereas CheckEffects asks a live object. Nothing stops at the first problem, so one
 * pass lists them together.
 */
#include "game/combat/debris/SpaceDamageContentCheck.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"
#include "game/combat/debris/FighterDestroyDivider.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/flight/npc/NonPlayerShipInstructionBase.h"

namespace {

// Looks at inactive objects as well, since parts of a template may be switched off until something
// breaks. A finished line reads like "templates/space/Wreck.json: FighterDestroyDivider on ...:
// m_reparentableObjects is empty".
template <class T>
void CheckAll(engine::GameObject& root, std::vector<std::string> (*check)(const T&), const std::string& path,
              std::vector<std::string>& problems) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    for (const T* component : found)
        for (const std::string& p : check(*component)) problems.push_back(path + ": " + p);
}

}  // namespace

std::vector<std::string> SpaceDamageContentCheck::CheckDivider(const FighterDestroyDivider& divider) {
    std::vector<std::string> problems;
    const std::string at = "FighterDestroyDivider on " + divider.GetTransform().GetPath() + ": ";
    const size_t parts = divider.m_reparentableObjects.size();
    if (parts == 0) problems.push_back(at + "m_reparentableObjects is empty");
    if (!divider.m_detachablePrefab.IsSet()) problems.push_back(at + "m_detachablePrefab names no debris template");
    // With three parts, 2 is the highest minimum that passes. Zero parts are left out because the
    // line about the empty list already covers them, and the count is cast so that a negative
    // minimum compares as a signed number.
    if (parts > 0 && divider.m_minBreaks >= static_cast<int32_t>(parts))
        problems.push_back(at + "m_minBreaks must stay below the number of parts (" + std::to_string(parts) + ")");
    // Centres are matched to parts by index, so a list of another length is reported whether it is
    // too short or too long.
    if (divider.m_localReparentablePositions.size() != parts)
        problems.push_back(at + "m_localReparentablePositions needs one centre per part");
    // The list can have the right length and still hold an empty handle, so each slot is tested
    // and named by its index.
    for (size_t i = 0; i < parts; ++i)
        if (!divider.m_reparentableObjects[i])
            problems.push_back(at + "m_reparentableObjects[" + std::to_string(i) + "] names no object");
    return problems;
}

std::vector<std::string> SpaceDamageContentCheck::CheckArmour(const HullArmourPlatingNonPlayerShip& armour) {
    std::vector<std::string> problems;
    const std::string at = "HullArmourPlatingNonPlayerShip on " + armour.GetTransform().GetPath() + ": ";
    if (armour.m_destroyableParts.empty()) problems.push_back(at + "m_destroyableParts is empty");
    if (!armour.m_reparentDetachPrefab) problems.push_back(at + "m_reparentDetachPrefab names no debris template");
    // Two empty lists agree in length, so a plating without parts gets the line about the parts
    // but none about offsets.
    if (armour.m_localReparentablePositions.size() != armour.m_destroyableParts.size())
        problems.push_back(at + "m_localReparentablePositions needs one offset per part");
    if (!armour.m_mainHullDamageable) problems.push_back(at + "m_mainHullDamageable names no hull");
    return problems;
}

std::vector<std::string> SpaceDamageContentCheck::CheckEffects(const CommonObjectPoolReferences& effects) {
    std::vector<std::string> problems;
    // Template() is called through a non-const reference, so the const is cast away; the loop only
    // reads.
    auto& editable = const_cast<CommonObjectPoolReferences&>(effects);
    for (size_t i = 0; i < CommonObjectPoolReferences::c_fxCount; ++i) {
        const auto fx = static_cast<CommonObjectPoolReferences::Fx>(i);
        if (!editable.Template(fx).IsSet())
            problems.push_back(std::string("CommonObjectPoolReferences: ") +
                               CommonObjectPoolReferences::GetFieldName(fx) + " names no effect template");
    }
    return problems;
}

// A null hull and a component that is not a hull both come out of the dynamic_cast as null, so
// they give the same line. A playlist without a destroy instruction has nothing to start and
// passes whatever its hull field holds.
std::vector<std::string> SpaceDamageContentCheck::CheckPlaylist(const NonPlayerShipStandardAIPlaylist& playlist) {
    std::vector<std::string> problems;
    // Without a hull that answers for its destruction, the ship's destroy behaviour never starts.
    if (playlist.m_destroyInstruction && !dynamic_cast<const INonPlayerShipHull*>(playlist.m_damageableHull.Get()))
        problems.push_back("NonPlayerShipStandardAIPlaylist on " + playlist.GetTransform().GetPath() +
                           ": m_damageableHull names no hull, so m_destroyInstruction never runs");
    return problems;
}

std::vector<std::string> SpaceDamageContentCheck::Check(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // The folder's listing takes in its subfolders: each template is checked once.
    for (engine::Asset* asset : content.LoadAllAssets(c_spaceTemplateFolder, typeid(engine::Template))) {
        // An asset that is no template gives null here and is skipped together with templates that
        // could not be built.
        auto* source = dynamic_cast<engine::Template*>(asset);
        engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
        if (!copy) continue;  // loading reports templates that do not build
        const std::string path = asset->GetContentPath();
        CheckAll<FighterDestroyDivider>(*copy, &CheckDivider, path, problems);
        CheckAll<HullArmourPlatingNonPlayerShip>(*copy, &CheckArmour, path, problems);
        CheckAll<NonPlayerShipStandardAIPlaylist>(*copy, &CheckPlaylist, path, problems);
        // No frame is ever stepped in this function, so the copy is destroyed on the spot; each
        // template is then checked without the earlier ones still around.
        runtime.DestroyImmediate(copy);
    }

    // The scene's common effects, read from the scene file: every template field must be named.
    std::ifstream in(content.GetRoot() / c_missionScene);
    // With exceptions switched off, an absent or malformed scene yields a discarded value. The
    // function then returns just the template problems, without a line about the scene.
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded()) return problems;
    bool found = false;
    // A lambda cannot call itself by name, so it receives itself as self. The return type is
    // written out because the recursive call needs it before the body is complete.
    const auto visit = [&](const auto& self, const nlohmann::json& node) -> void {
        if (node.is_object()) {
            if (node.value("type", std::string()) == "CommonObjectPoolReferences") {
                found = true;
                // A component without a fields object is treated as having an empty one, so every
                // effect name is reported for it.
                const nlohmann::json fields = node.value("fields", nlohmann::json::object());
                for (size_t i = 0; i < CommonObjectPoolReferences::c_fxCount; ++i) {
                    const char* name =
                        CommonObjectPoolReferences::GetFieldName(static_cast<CommonObjectPoolReferences::Fx>(i));
                    const auto field = fields.find(name);
                    // The test for end() comes first because the later ones dereference the
                    // iterator. An entry passes when it is an object with an m_template key.
                    if (field == fields.end() || !field->is_object() || !field->contains("m_template"))
                        problems.push_back(std::string(c_missionScene) + ": CommonObjectPoolReferences: " + name +
                                           " names no effect template");
                }
            }
            // The search goes on below a matching node too, so the component is found at any depth
            // and several of them are each checked.
            for (const auto& [key, value] : node.items()) self(self, value);
        } else if (node.is_array()) {
            for (const auto& value : node) self(self, value);
        }
    };
    visit(visit, scene);
    if (!found) problems.push_back(std::string(c_missionScene) + ": no CommonObjectPoolReferences");
    return problems;
}
