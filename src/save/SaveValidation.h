#pragma once

#include <string>
#include <string_view>

#include "core/Level.h"
#include "core/Run.h"
#include "save/SaveManager.h"

namespace google::protobuf {
class Message;
}

/// What a loaded save must satisfy, so that the rules and views can index and count with it unchecked.
/// Each of these throws a `SaveError` that says what is wrong.
namespace Vessa::Core::DataManagement {

inline void Require(bool condition, const char* problem) {
    if (!condition) throw SaveError(problem);
}

template <class T>
const T& RequireKnown(const T* found, std::string_view kind, std::string_view name) {
    if (!found) throw SaveError("there is no " + std::string(kind) + " \"" + std::string(name) + '"');
    return *found;
}

/// No number or list anywhere in the message is larger than play could have made it.
void RequireSaneSizes(const google::protobuf::Message& message);

void RequirePlayable(const Profile& profile);
void RequirePlayable(const Run& run, const Level& level);

}  // namespace Vessa::Core::DataManagement
