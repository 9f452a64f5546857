#pragma once

#include <SaveData.pb.h>
#include <google/protobuf/text_format.h>

#include "core/PlayerController.h"
#include "engine/system/WriteQueue.h"
#include "flow/Game.h"
#include "save/SaveManager.h"
#include "support/Catalogue.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {

namespace SaveManager = Core::DataManagement::SaveManager;
using Core::DataManagement::SaveError;

/// A game hub without views, over the fixture catalogue.
class SaveFixture : public EngineTest {
protected:
    SaveFixture() {
        manager.LoadGameData(Catalogue());
        game.playerController = &game.node.Add<Core::PlayerController>();
    }

    /// A run on a spirit track, with every field of the schema in use.
    static vessa::SaveData FullSave() {
        vessa::SaveData data;
        const std::string text = System::ReadFile(TestFile("fixtures/saves/portal.textproto")).value();
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &data));
        return data;
    }

    /// Puts bytes in a save's file, past the save manager.
    static void Plant(const std::string& name, const std::string& bytes) {
        WriteQueue::Finish();
        std::filesystem::create_directories(SaveManager::GetDirPath());
        System::WriteFileAtomically(SaveManager::GetSaveFilePath(name), bytes);
    }

    Core::DataManager manager;
    Core::Game& game = Scene::Create("game").Add<Core::Game>();
};

}  // namespace Vessa::Testing
