/*
 * Changes scenes by number: a template is preloaded while the present scene runs, then three
 * layers are emptied and the new scene is built.
 */
#include "engine/SceneManager.h"

#include "engine/Assets.h"
#include "engine/Failure.h"

namespace nelka {

void SceneManager::Prepare(int id) {
    Display::Preload(Find(id).templateName);
}

void SceneManager::Activate(int id) {
    // Looked up before anything is destroyed, so an unknown number throws with the present scene
    // intact.
    const Definition& scene = Find(id);
    for (const Layer layer : {Layer::Effects, Layer::Overlays, Layer::Scene})
        Display::LayerNode(layer).DestroyChildren();
    scene.make(Display::LayerNode(Layer::Scene));
    Assets::ReleaseReadPages();
}

const SceneManager::Definition& SceneManager::Find(int id) const {
    const auto found = scenes.find(id);
    if (found == scenes.end()) throw Failure(QString("there is no scene %1").arg(id));
    return found->second;
}

}  // namespace nelka
