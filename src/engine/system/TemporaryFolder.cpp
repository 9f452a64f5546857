/*
 * Makes a uniquely named folder in the system's temporary directory on construction and deletes it
 * on destruction.
 */
#include "engine/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Vessa::Engine {
namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vessa-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's in place, so from here on `pattern` is the
    // real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code a failure is reported instead of thrown, and a throw from a destructor
    // would end the program.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Vessa::Engine
