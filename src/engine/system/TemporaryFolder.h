#pragma once

#include <filesystem>

#include "engine/core/Namespace.h"

namespace Vessa::Engine {

/// A fresh folder that is removed, with all it holds, together with this object.
class TemporaryFolder {
public:
    /// Throws when the folder cannot be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

}  // namespace Vessa::Engine
