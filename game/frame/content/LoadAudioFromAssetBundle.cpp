/*
 * Follows one chain of lookups in Start: bundle manager, bundle, file pack, clip, source. A null
 * at one link makes the later ones null, so a failure up to the clip ends in the same warning and
 * SetClip is not reached. The fields come from VisitFields and must be filled before Start runs,
 * because Start reads them once.
 */
#include "game/frame/content/LoadAudioFromAssetBundle.h"

#include "engine/audio/AudioClipSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetBundleFilePack.h"
#include "game/frame/content/AssetBundleManager.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(LoadAudioFromAssetBundle);

void LoadAudioFromAssetBundle::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_assetBundle", m_assetBundle);
    engine::Field(v, "m_autoSetUseABPath", m_autoSetUseABPath);
    engine::Field(v, "m_clipNameAutoSet", m_clipNameAutoSet);
    engine::Field(v, "m_sourceAutoset", m_sourceAutoset);
}

void LoadAudioFromAssetBundle::Start() {
    if (!m_autoSetUseABPath) return;
    AssetBundleManager* manager = AssetBundleManager::Instance();
    AssetBundle* bundle = manager ? manager->GetAssetBundle(m_assetBundle) : nullptr;
    // With m_assetBundle set to "bundle_audio" this asks for "bundle_audio_filepack". An asset of
    // another type fails the cast and is treated like a missing pack.
    auto* pack = bundle ? dynamic_cast<AssetBundleFilePack*>(
                              bundle->LoadAsset(m_assetBundle + "_filepack", typeid(AssetBundleFilePack)))
                        : nullptr;
    auto* clip = pack ? pack->GetObjectRuntime<engine::AudioClip>(m_clipNameAutoSet) : nullptr;
    if (!clip) {
        // The source keeps the clip the scene gave it.
        DebugLogWrapper::LogWarning(
            "[AUDIO] No clip " + m_clipNameAutoSet + " in the file pack of bundle " + m_assetBundle, this);
        return;
    }
    // An unset source is passed over without a warning, unlike a missing clip.
    if (engine::AudioClipSource* source = m_sourceAutoset.Get()) source->SetClip(clip);
}
