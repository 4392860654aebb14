// A drop shadow under a text mesh: a child object "ShadowMesh" drawing a copy of the text's mesh
// in one tint, offset and one sorting order behind the text. It is rebuilt whenever the text
// mesh refreshes, or on Refresh().
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
class Renderer;
}  // namespace engine
class MultiFontTextMesh;

class TextMeshShadow : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Refresh();

    void SetOffset(const engine::Vector3& offset) { m_offset = offset; }
    void SetTint(const engine::Color& tint) { m_tint = tint; }
    engine::GameObject* GetShadowObject() const { return m_createdObject.Get(); }

private:
    void FindTextParts();

    engine::Vector3 m_offset{2, -2, 0};
    engine::Color m_tint{0, 0, 0, 0.5f};
    engine::Handle<engine::GameObject> m_createdObject;
    engine::Handle<MultiFontTextMesh> m_copyFromTextObjectMulti;
    engine::Handle<engine::MeshFilter> m_copyFromMeshFilter;
    engine::Handle<engine::Renderer> m_copyFromMeshRenderer;

    engine::Handle<engine::Mesh> m_shadowMesh;  // owned: made here, destroyed with the component
    engine::Handle<MultiFontTextMesh> m_subscribedText;
    engine::SubscriptionId m_refreshSubscription = 0;
};
