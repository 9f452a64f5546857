/*
 * Indexes the assets of several folders during construction and hands them out by name afterwards.
 * Sprites, materials, particle effects, templates and clips are entered in maps up front, while
 * text files and animators are read at the first request and then cached. Paths stay relative
 * until `Locate` turns them into a real file, so a file in an earlier folder replaces its namesake
 * in a later one. Parsed XML documents are kept because templates and animator sources hold nodes
 * that point into them. The `Assets` functions go through `AssetLibrary::Get()`, so the library
 * must exist before they are called.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/Random.h"
#include "engine/graphics/Display.h"
#include "engine/system/System.h"
#include "engine/time/Time.h"

namespace Vessa::Engine {

namespace fs = std::filesystem;

namespace {

template <class Value>
std::vector<std::string> SortedKeys(const StringMap<Value>& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

// Absent attributes mean a white tint, a clear flash and both switches off. A colour that is
// present but malformed throws, which ends the construction of the library.
Material ReadMaterial(const pugi::xml_node& element) {
    return {.tint = Xml::ReadColor(element.attribute("tint")),
            .greyscale = element.attribute("greyscale").as_bool(),
            .flash = Xml::ReadColor(element.attribute("flash"), CLEAR),
            .additive = element.attribute("additive").as_bool()};
}

}  // namespace

AssetLibrary::AssetLibrary(std::vector<fs::path> folders, int maxLoadFrames)
    : _folders(std::move(folders)), _maxLoadFrames(maxLoadFrames) {
    ReadSpriteIndex();
    // Only the XML elements are collected here; `FindAnimator` turns one into a controller on
    // demand.
    _animatorSources = Entries("scenes/animators");
    for (const auto& [name, element] : Entries("scenes/materials")) materials[name] = ReadMaterial(element);
    for (const auto& [name, element] : Entries("scenes/particles"))
        _particles[name] = ParticleEffect::Read(element);
    for (const auto& [name, element] : Entries("scenes/templates")) {
        // The element is captured by value, as a light handle into a document that stays in
        // `_documents`. Its XML is applied anew for each instance.
        templates[name] = {name, [element](Node& node) { Templates::Build(node, element); }};
    }
    for (const fs::path& file : List("audio", ".ogg")) {
        clips[file.stem()] = std::make_unique<AudioClip>(file.stem(), Locate(file));
    }
}

void AssetLibrary::ReadSpriteIndex() {
    const fs::path path = Locate("art/index.tsv");
    if (path.empty()) {
        throw std::runtime_error(fmt::format("The game's assets are missing from {}",
                                             _folders.back().lexically_normal().string()));
    }
    const std::string folder = path.parent_path();
    std::ifstream index(path);
    Sprite sprite;
    std::string picture;
    Vec2 pivot;
    // `std::ws` skips the line break left behind by the numbers of the previous row, which would
    // otherwise become part of the next address.
    while (std::getline(index >> std::ws, sprite.address, '\t') && std::getline(index, picture, '\t') &&
           index >> sprite.size.x >> sprite.size.y >> pivot.x >> pivot.y >> sprite.left >> sprite.top >>
               sprite.right >> sprite.bottom) {
        sprite.file = fmt::format("{}/{}.png", folder, picture);
        // From pixels to fractions of the size, with y turned over: a pivot of (50, 25) in a 200
        // by 100 picture becomes (0.25, 0.75).
        sprite.pivot = {pivot.x / sprite.size.x, 1 - pivot.y / sprite.size.y};
        sprites[sprite.address] = sprite;
    }
}

StringMap<pugi::xml_node> AssetLibrary::Entries(std::string_view folder) {
    StringMap<pugi::xml_node> entries;
    for (const fs::path& file : List(folder, ".xml")) {
        for (const pugi::xml_node& element : XmlRoot(file.string()).children()) {
            const char* name = element.attribute("name").value();
            // `emplace` leaves an existing entry alone, so the first definition in file order
            // stays and a later one is only logged.
            if (!entries.emplace(name, element).second)
                Log::Error("{}: '{}' is defined twice", file.string(), name);
        }
    }
    return entries;
}

fs::path AssetLibrary::Locate(const fs::path& relative) const {
    for (const fs::path& folder : _folders) {
        if (std::error_code ignored; fs::is_regular_file(folder / relative, ignored))
            return folder / relative;
    }
    return {};
}

// The set merges what several folders share: audio/a.ogg in two of them is listed once, and
// `Locate` later picks the first. Subfolders are not searched, and a missing folder adds nothing
// because the error code overload yields an end iterator instead of throwing.
std::vector<fs::path> AssetLibrary::List(const fs::path& folder, std::string_view ending) const {
    std::set<fs::path> files;
    for (const fs::path& root : _folders) {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() == ending) files.insert(folder / entry.path().filename());
        }
    }
    return {files.begin(), files.end()};
}

// Parses a file once and answers later calls from `_documents`, keyed by the relative path as
// given. A file that no folder has throws like a malformed one, since loading the empty path
// fails.
pugi::xml_node AssetLibrary::XmlRoot(std::string_view path) {
    if (const auto* known = Lookup(_documents, path)) return known->document_element();
    pugi::xml_document document;
    if (const auto result = document.load_file(Locate(path).c_str()); !result) {
        throw std::runtime_error(
            fmt::format("{}: {} (at byte {})", path, result.description(), result.offset));
    }
    // The root is taken after the move, because callers keep the node and it must belong to the
    // document that stays.
    return (_documents[std::string(path)] = std::move(document)).document_element();
}

// Tries every ending in one folder before the next folder: for "intro" that is content/intro.xml,
// content/intro.tsv, content/intro.txt, then strings/intro.xml and so on. A miss is not
// remembered, so asking again searches again.
const TextAsset* AssetLibrary::FindText(std::string_view name) {
    if (const auto* known = Lookup(_texts, name)) return known;
    if (name.find('/') != std::string_view::npos) return nullptr;
    for (const char* folder : {"content/", "strings/", ""}) {
        for (const char* ending : {".xml", ".tsv", ".txt"}) {
            if (auto text = System::ReadFile(Locate(fmt::format("{}{}{}", folder, name, ending)))) {
                return &(_texts[std::string(name)] = {std::string(name), std::move(*text)});
            }
        }
    }
    return nullptr;
}

// Copies the base, found by recursion, and reads the element over that copy. The first attempt
// uses up the source, so after a failure later calls return null without another try. If a builds
// on b and b on a, the inner search for a finds nothing, so b fails and then a.
const AnimatorController* AssetLibrary::FindAnimator(std::string_view name) {
    if (const auto* known = Lookup(_animators, name)) return known;
    const auto source = _animatorSources.find(name);
    if (source == _animatorSources.end()) return nullptr;
    // Taken off the list first, so that a circle of bases ends as an unknown base.
    const pugi::xml_node element = _animatorSources.extract(source).mapped();

    AnimatorController controller;
    try {
        if (const auto baseName = element.attribute("base")) {
            const AnimatorController* base = FindAnimator(baseName.value());
            if (!base) throw std::runtime_error(fmt::format("unknown base '{}'", baseName.value()));
            controller = *base;
        }
        controller.Read(element);
    } catch (const std::exception& failure) {
        Log::Error("The animator '{}' cannot be read: {}", name, failure.what());
        return nullptr;
    }
    return &(_animators[std::string(name)] = std::move(controller));
}

const ParticleEffect* AssetLibrary::FindParticles(std::string_view name) {
    return Lookup(_particles, name);
}

// The frame is drawn once per address and kept, so a later load waits only for what is left of the
// delay. A limit of 0 or less draws nothing.
std::int64_t AssetLibrary::ArrivalFrame(const std::string& address) {
    if (_maxLoadFrames <= 0) return 0;
    const auto [entry, isNew] = _arrivalFrames.try_emplace(address);
    if (isNew) entry->second = Time::Frame() + Random::Range(0, _maxLoadFrames + 1);
    return entry->second;
}

namespace Assets {

template <>
const Sprite* Find<Sprite>(std::string_view address) {
    return Lookup(AssetLibrary::Get().sprites, address);
}

template <>
const Material* Find<Material>(std::string_view address) {
    return Lookup(AssetLibrary::Get().materials, address);
}

template <>
const Template* Find<Template>(std::string_view address) {
    return Lookup(AssetLibrary::Get().templates, address);
}

template <>
const TextAsset* Find<TextAsset>(std::string_view address) {
    return AssetLibrary::Get().FindText(address);
}

// Waits first for the drawn frame, then until `Prefetch` accepts the sprite. The second wait is
// skipped without a sprite or a display.
Routine Arrival(std::string address, const Sprite* sprite) {
    const std::int64_t frame = AssetLibrary::Get().ArrivalFrame(address);
    while (Time::Frame() < frame) co_await NextFrame();
    while (sprite && Display::Find() && !Display::Get().Prefetch(*sprite)) co_await NextFrame();
}

const Sprite* DecodeSprite(std::string bytes, Vec2 pivot, float pixelsPerUnit) {
    const Pixels pixels = Pixels::FromBytes(bytes);
    if (pixels.data.empty()) return nullptr;
    // Growing a deque at its end leaves earlier sprites in place, so pointers already handed out
    // stay valid. The size scales inversely with `pixelsPerUnit`: half of `PIXELS_PER_UNIT` makes
    // a 64 by 32 picture 128 by 64.
    return &AssetLibrary::Get().decodedSprites.emplace_back(
        Sprite{.size = Vec2(pixels.width, pixels.height) * (PIXELS_PER_UNIT / pixelsPerUnit),
               .pivot = pivot,
               .encoded = std::move(bytes)});
}

AudioClip* FindClip(std::string_view name) {
    const auto* clip = Lookup(AssetLibrary::Get().clips, name);
    return clip ? clip->get() : nullptr;
}

std::vector<std::string> SpriteAddresses() {
    return SortedKeys(AssetLibrary::Get().sprites);
}

std::vector<std::string> ClipNames() {
    return SortedKeys(AssetLibrary::Get().clips);
}

}  // namespace Assets
}  // namespace Vessa::Engine
