/*
 * Writes a report as one line of JSON, escaping its strings by hand.
 */
#include "autoplay/driver/Report.h"

#include <array>

#include <fmt/core.h>

namespace Vessa::Autoplay {
namespace {

/// In the order of `Outcome`.
constexpr std::array OUTCOME_NAMES{"won", "lost", "stopped", "stalled", "error"};

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        if (static_cast<unsigned char>(letter) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

}  // namespace

std::string Report::ToJson() const {
    std::string errorList;
    for (const std::string& error : errors) errorList += (errorList.empty() ? "" : ",") + Quoted(error);
    // Doubled braces are fmt's way to print a single one. An empty cause gives a bare null,
    // without quotes.
    return fmt::format(
        R"({{"seed":{},"outcome":"{}","cause":{},"floor":{},"floorName":{},"turns":{},"frames":{},"errors":[{}]}})",
        seed, OUTCOME_NAMES.at(static_cast<std::size_t>(outcome)), cause.empty() ? "null" : Quoted(cause),
        floor, Quoted(floorName), turns, frames, errorList);
}

}  // namespace Vessa::Autoplay
