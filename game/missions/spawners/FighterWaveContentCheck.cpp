/*
 * Gathers content problems from two sources into one list of text lines. Fighter spawner presets
 * are checked straight from their loaded assets. Mission and area templates are first instantiated
 * in a private runtime, because the wave sequences have to be found as components on a built
 * hierarchy. Each sequence reports only the field and the fault; the caller here adds the asset
 * path and, for templates, the object path and type name.
 */
#include "game/missions/spawners/FighterWaveContentCheck.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/events/MissionEventContentCheck.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/FighterWaveSpawner.h"

std::vector<std::string> FighterWaveContentCheck::Check(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    for (engine::Asset* asset : content.LoadAllAssets(c_presetFolder, typeid(FighterSpawnerPreset))) {
        std::vector<std::string> own;
        if (const auto* preset = dynamic_cast<const FighterSpawnerPreset*>(asset)) preset->CheckContent(own);
        // The preset knows only its own fields, so its messages go to a local list and get the
        // asset path here.
        for (const std::string& p : own) problems.push_back(asset->GetContentPath() + ": " + p);
    }
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // Built in a creation batch and gone before it closes: nothing spawns.
    runtime.BeginCreationBatch();
    for (const char* folder :
         {MissionEventContentCheck::c_missionTemplateFolder, MissionEventContentCheck::c_areaTemplateFolder}) {
        for (engine::Asset* asset : content.LoadAllAssets(folder, typeid(engine::Template))) {
            auto* source = dynamic_cast<engine::Template*>(asset);
            engine::GameObject* copy = source ? content.Instantiate(*source) : nullptr;
            if (!copy) continue;  // the mission check reports it
            std::vector<FighterWaveSequence*> sequences;
            copy->GetComponentsInChildren(sequences, true);
            for (const FighterWaveSequence* sequence : sequences) {
                std::vector<std::string> own;
                sequence->CheckContent(own);
                for (const std::string& p : own)
                    problems.push_back(asset->GetContentPath() + ": " + sequence->GetTransform().GetPath() + " [" +
                                       sequence->GetTypeName() + "]: " + p);
            }
            // The sequence pointers die with the copy, so the messages are built as plain strings
            // before this point.
            runtime.DestroyImmediate(copy);
        }
    }
    runtime.EndCreationBatch();
    return problems;
}
