/*
 * Loads sprites in the background; each Load or Show first cancels the pending job, so an older
 * result cannot replace a newer picture.
 */
#include "ui/controls/AsyncImage.h"

#include "foundation/AssetBundleSystem.h"

namespace Vessa::UI {

void AsyncImage::Load(std::string address, Action onLoaded) {
    Clear();
    _load = StartTask(Fetch(std::move(address), std::move(onLoaded)));
}

void AsyncImage::Show(const Sprite* picture) {
    _load.Cancel();
    sprite = picture;
}

Routine AsyncImage::Fetch(std::string address, Action onLoaded) {
    sprite = co_await AssetBundleSystem::Load<Sprite>(std::move(address));
    // Runs after the sprite is assigned, so the callback can already read it.
    if (onLoaded) onLoaded();
}

}  // namespace Vessa::UI
