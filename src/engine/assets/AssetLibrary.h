#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Xml.h"
#include "engine/core/Service.h"
#include "engine/graphics/ParticleEffect.h"

namespace Vessa::Engine {

/// The catalogue behind `Assets`: it knows every address, and reads an asset when it is first asked for.
class AssetLibrary : public Service<AssetLibrary> {
public:
    /// The first folder that has a file wins.
    AssetLibrary(std::vector<std::filesystem::path> folders, int maxLoadFrames);

    StringMap<Sprite> sprites;
    std::deque<Sprite> decodedSprites;
    StringMap<Material> materials;
    StringMap<Template> templates;
    StringMap<std::function<void(Node&, const pugi::xml_node&)>> templateElements;
    StringMap<std::unique_ptr<AudioClip>> clips;

    /// Empty when no folder has the file.
    std::filesystem::path Locate(const std::filesystem::path& relative) const;
    /// The files of a folder with that ending, as sorted relative paths.
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                            std::string_view ending) const;

    pugi::xml_node XmlRoot(std::string_view path);
    const TextAsset* FindText(std::string_view name);
    const AnimatorController* FindAnimator(std::string_view name);
    const ParticleEffect* FindParticles(std::string_view name);
    /// The frame in which an address arrives.
    std::int64_t ArrivalFrame(const std::string& address);

private:
    void ReadSpriteIndex();
    /// The entries of all files in a folder of assets/scenes, by name.
    StringMap<pugi::xml_node> Entries(std::string_view folder);

    std::vector<std::filesystem::path> _folders;
    int _maxLoadFrames;
    StringMap<pugi::xml_document> _documents;
    StringMap<TextAsset> _texts;
    StringMap<pugi::xml_node> _animatorSources;
    StringMap<AnimatorController> _animators;
    StringMap<ParticleEffect> _particles;
    StringMap<std::int64_t> _arrivalFrames;
};

}  // namespace Vessa::Engine
