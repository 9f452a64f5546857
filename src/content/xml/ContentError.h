#pragma once

#include <stdexcept>

namespace Vessa::XML {

/// Content that cannot be loaded. The message is meant for whoever edits the file, for example:
/// `Cards.xml, line 12: <card> damage="lots" is not a whole number`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vessa::XML
