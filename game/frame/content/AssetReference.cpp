/*
 * Exposes the reference's one stored string to field visitors as m_assetGUID.
 */
#include "game/frame/content/AssetReference.h"

#include "engine/content/FieldVisitor.h"

void AssetReference::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_assetGUID", m_assetGUID); }
