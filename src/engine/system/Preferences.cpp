/*
 * Keeps integer and text settings in a map that is loaded from an XML file when the store is made.
 * Setters change only the map and mark it as changed; `Save` turns it into text and hands that to
 * the write queue. A failed write comes back through the main thread and marks the store as
 * changed again.
 */
#include "engine/system/Preferences.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/system/Host.h"
#include "engine/system/System.h"
#include "engine/system/WriteQueue.h"

namespace Vessa::Engine {

PreferenceStore::PreferenceStore() : _file(System::DataDirectory() / "preferences.xml") {
    // A write queued by an earlier store has to reach the disk before the file is read.
    WriteQueue::Finish();
    const auto text = System::ReadFile(_file);
    // A missing or unreadable file simply means no settings yet. `Parse` fails before it stores
    // anything, so a damaged file leaves the map empty too.
    if (!text || Parse(*text)) return;
    const std::string aside = _file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(_file, aside, ignored);
    Log::Warning("The preferences were damaged and have been set aside as {}", aside);
}

// `Save` only queues the write, so the queue has to be finished as well.
PreferenceStore::~PreferenceStore() {
    Save();
    WriteQueue::Finish();
}

bool PreferenceStore::Parse(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.child("preferences")) return false;
    for (const pugi::xml_node& entry : document.child("preferences").children()) {
        // If a key occurs twice in the file, the later entry wins.
        auto& value = values[entry.attribute("key").value()];
        if (std::string_view(entry.name()) == "int") {
            value = entry.attribute("value").as_int();
        } else {
            value = entry.attribute("value").value();
        }
    }
    return true;
}

void PreferenceStore::Save() {
    if (!changed) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("preferences");
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        pugi::xml_node entry = root.append_child(number ? "int" : "text");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") =
            (number ? std::to_string(*number) : *std::get_if<std::string>(&value)).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    // Cleared before the job is posted, so that a failure it reports cannot be wiped out here. The
    // job holds its own copies and never touches the map.
    changed = false;
    WriteQueue::Post([file = _file, text = std::move(text).str()] {
        if (Guarded("saving the preferences", [&] { System::WriteFileAtomically(file, text); })) return true;
        // Written again at the next save, even if nothing more has changed by then.
        System::PostToMainThread([] {
            // The store may be gone by the time this runs, hence `Find` and the null test.
            if (PreferenceStore* store = PreferenceStore::Find()) store->changed = true;
        });
        return false;
    });
}

namespace Preferences {
namespace {

// Null both for an absent key and for a value of the other type: after `SetString("volume", "5")`,
// `GetInt("volume", 3)` returns 3.
template <class T>
const T* Find(std::string_view key) {
    return std::get_if<T>(Lookup(PreferenceStore::Get().values, key));
}

template <class T>
void Set(std::string_view key, T value) {
    // Setting an equal value leaves `changed` alone and so causes no write. A value of the other
    // type is replaced.
    if (const T* present = Find<T>(key); present && *present == value) return;
    PreferenceStore::Get().values[std::string(key)] = std::move(value);
    PreferenceStore::Get().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return PreferenceStore::Get().values.contains(key);
}

void DeleteKey(std::string_view key) {
    PreferenceStore& store = PreferenceStore::Get();
    // Or-ed in, so that erasing an absent key does not cancel an earlier change.
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void Save() {
    PreferenceStore::Get().Save();
}

}  // namespace Preferences
}  // namespace Vessa::Engine
