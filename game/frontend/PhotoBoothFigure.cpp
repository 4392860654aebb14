/*
 * Sets a figure up once, on waking. It first puts the object and its descendants on the layer,
 * then resolves the mesh names from content through the character graphics and hands the results
 * to the graphics and the listed renderers.
 */
#include "game/frontend/PhotoBoothFigure.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/crew/appearance/CharacterGraphics.h"

VX_REGISTER_COMPONENT(PhotoBoothFigure);

void PhotoBoothFigure::RendererMesh::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_mesh", m_mesh);
}

void PhotoBoothFigure::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_graphics", m_graphics);
    engine::Field(v, "m_defaultMeshMale", m_defaultMeshMale);
    engine::Field(v, "m_defaultMeshFemale", m_defaultMeshFemale);
    engine::Field(v, "m_rendererMeshes", m_rendererMeshes);
    engine::Field(v, "m_layer", m_layer);
}

void PhotoBoothFigure::Awake() {
    // The list grows while it is walked, so children of children are reached too. Indexes are used
    // because push_back may move the storage and invalidate iterators.
    std::vector<engine::Transform*> all{&GetGameObject().GetTransform()};
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->GetGameObject().SetLayer(m_layer);
        for (size_t c = 0; c < all[i]->GetChildCount(); ++c) all.push_back(all[i]->GetChild(c));
    }
    CharacterGraphics* graphics = m_graphics.Get();
    // The layer is already set by now; only the mesh lookups need the graphics.
    if (!graphics) return;
    // A name the part models lack draws nothing there; said once, naming it.
    auto find = [&](const std::string& name) {
        // An empty name means no mesh is wanted, so it gives null without an error.
        engine::Mesh* mesh = name.empty() ? nullptr : graphics->FindMesh(name);
        if (!mesh && !name.empty())
            engine::Log::Error("Photo booth figure \"" + GetGameObject().GetName() + "\": no mesh \"" + name + "\"",
                               this);
        return mesh;
    };
    graphics->m_defaultMeshMale = find(m_defaultMeshMale);
    graphics->m_defaultMeshFemale = find(m_defaultMeshFemale);
    // An unset renderer is skipped before its mesh name is looked up, so that name is not reported
    // either.
    for (const RendererMesh& part : m_rendererMeshes)
        if (engine::SkinnedMeshRenderer* renderer = part.m_renderer.Get()) renderer->SetSharedMesh(find(part.m_mesh));
}
