/*
 * Turns each `set` element of the music XML into one `MusicSet`, in file order, when the component
 * is built. Clip names become pointers here, while playthroughs and stages become nested lists of
 * clip indexes.
 */
#include "audio/MusicSetData.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Xml.h"

namespace Vessa {
namespace {

MusicSetData::MusicSet ReadSet(const pugi::xml_node& element) {
    // A missing or unreadable `bpm` reads as 0 and is raised to 1, so the tempo is always
    // positive.
    MusicSetData::MusicSet set{.setName = element.attribute("name").value(),
                               .bpm = std::max(element.attribute("bpm").as_int(), 1),
                               .beats = element.attribute("beats").as_int(),
                               .startTime = element.attribute("startTime").as_float()};
    for (const std::string& name : Xml::Split(element.attribute("clips").value())) {
        // A missing clip keeps its place as null, because orders name clips by index: if the
        // second of three is missing, index 2 still means the third.
        AudioClip* clip = set.audioClips.emplace_back(Assets::FindClip(name));
        if (clip) clip->loadInBackground = true;
    }
    for (const pugi::xml_node& playthrough : element.children("playthrough")) {
        auto& stages = set.run.emplace_back().clipOrderSets;
        for (const pugi::xml_node& stage : playthrough.children("stage")) {
            const auto order = Xml::ParseNumbers(stage.attribute("order").value());
            stages.push_back({{order.begin(), order.end()}});
        }
    }
    return set;
}

}  // namespace

MusicSetData::MusicSetData() {
    for (const pugi::xml_node& set : Xml::Root("scenes/music.xml").children("set"))
        musicSets.push_back(ReadSet(set));
}

}  // namespace Vessa
