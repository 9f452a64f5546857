/*
 * Builds map nodes from XML descriptions, each registered under its name as a template. A build
 * goes over the bands twice: the first pass stacks the pictures downwards and places the markers,
 * noting where each name ended up, and the second joins the names with paths. The passes share
 * `_bandY`, the height of the picture last drawn, and `_positions`, which must be complete before
 * a path is added.
 */
#include "render/map/Maps.h"

#include "engine/assets/Xml.h"
#include "engine/scene/Require.h"
#include "render/Layers.h"
#include "render/map/MapRenderer.h"

namespace Vessa::Renderer {
namespace {

constexpr Vec2 BAND_SIZE{12.8f, 3};
/// Neighbouring pictures overlap by a hair, so that no seam opens as the camera zooms.
constexpr float BAND_OVERLAP = 1.003f;

/// Lays out one map, band after band from the top.
class MapBuilder {
public:
    explicit MapBuilder(Node& root) : _bands(root.AddChild("bands")), _map(root.Add<MapRenderer>()) {}

    void Build(const pugi::xml_node& description) {
        AddBackdrop("map_rim");
        for (const pugi::xml_node& band : description.children("band")) {
            AddBackdrop(std::string("map_band_") + band.attribute("region").as_string());
            for (const pugi::xml_node& entry : band.children()) AddMarker(entry);
        }
        AddBackdrop("map_base");
        for (const pugi::xml_node& band : description.children("band")) {
            // Paths wait for a pass of their own because `from` may name an entry in a band
            // further down. A name without a marker makes `_positions.at` throw.
            for (const pugi::xml_node& entry : band.children()) AddPaths(entry);
        }
    }

private:
    void AddBackdrop(const std::string& picture) {
        // Moves down before drawing, so the rim lies at y -3 and the first band at -6. Markers
        // added after that band are offset by the same -6.
        _bandY -= BAND_SIZE.y;
        for (const float x : {-BAND_SIZE.x, 0.0f, BAND_SIZE.x}) {
            _bands.AddChild(picture).At(x, _bandY).Scaled(BAND_OVERLAP).Add<SpriteRenderer>(picture).layer =
                Layer::MAP;
        }
    }

    void AddMarker(const pugi::xml_node& entry) {
        const std::string kind = entry.name();
        const std::string name = entry.attribute("name").as_string();
        const Vec2 position = Xml::ReadVec2(entry.attribute("at")) + Vec2(0, _bandY);
        _positions[name] = position;

        const bool secret = kind == "secret";
        Node& marker = Templates::Instantiate("map_" + kind, secret ? _map.secretsList : _map.floorList);
        marker.At(position).name = secret ? name : std::string(MapRenderer::FLOOR_PREFIX) + name;
        if (secret) return;
        marker.Add<MapFloor>();
        Require<Text>(marker, "name").text = name;
        if (kind == "reward") return;
        Templates::Instantiate("map_mask", _map.floorMaskList).At(position).name =
            std::string(MapRenderer::MASK_PREFIX) + name;
    }

    void AddPaths(const pugi::xml_node& entry) {
        const std::string name = entry.attribute("name").as_string();
        // The way to a secret shows and hides with its marker.
        Node* secret = _map.secretsList.Find(name);
        for (const std::string& from : Xml::Split(entry.attribute("from").as_string())) {
            // A secret's path is a child of its marker, so the marker's position is taken off
            // again to keep the endpoints in map coordinates.
            Node& path =
                secret ? secret->AddChild("path").At(-secret->position) : _map.pathList.AddChild("path");
            path.Add<MapPath>(from, _positions.at(from), name, _positions.at(name));
        }
    }

    Node& _bands;
    MapRenderer& _map;
    std::map<std::string, Vec2> _positions;
    float _bandY = 0;
};

}  // namespace

void RegisterMaps() {
    for (const pugi::xml_node& map : Xml::Roots("scenes/maps")) {
        // Copies a handle, not the XML behind it, so the document must stay loaded while the
        // template can still be built.
        Templates::Register(
            {map.attribute("name").as_string(), [map](Node& root) { MapBuilder(root).Build(map); }});
    }
}

}  // namespace Vessa::Renderer
