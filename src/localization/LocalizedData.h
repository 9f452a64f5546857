#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "localization/LocalizationManager.h"

namespace Vessa::Localization {

/// Where a tool that collects keys finds those of one category. The running game does not read it.
struct LocalizedData {
    TranslationCateg translationCateg{};
    std::vector<std::string> templateFolderPaths;
    bool searchSubfoldersOnly = false;
    bool excludeSubfolders = false;
    std::vector<std::string> manuallySetKeys;
};

/// All such sources, and the keys of the interface.
struct LocalizedDataList : Component {
    std::vector<LocalizedData> datas;
    std::vector<std::string> autoDetectedUIKeys;
    std::vector<std::string> manuallyEnteredUIKeys;
};

}  // namespace Vessa::Localization
