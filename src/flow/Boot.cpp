/*
 * Runs the start of the program as two coroutines: one fades the pictures, the other loads the
 * content and builds the game scene meanwhile. The second waits for the first before it shows the
 * scene, then fetches the intro, starts the icon loads and reads the save. The icon lists need the
 * loaded database, and the map to fetch is known only once the save is read. Damaged content ends
 * the sequence early.
 */
#include "flow/Boot.h"

#include <algorithm>
#include <array>

#include "content/DataManager.h"
#include "core/PlayerCardsController.h"
#include "core/rules/MonsterUtil.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"

namespace Vessa {
namespace {

using Core::DataManager;

constexpr std::array PICTURES{"start_splash", "start_advice", "start_title"};
// An index into PICTURES, so it has to change with the order there.
constexpr std::size_t ADVICE_PICTURE = 1;
/// The darkness between two pictures, as a share of the time that one shows.
constexpr float GAP_SHARE = 1.0f / 6;

struct Icon {
    std::string name;
    std::string address;
};

// Loads one list in sequence, so `icons` fills up gradually after the clear. The list is taken by
// value because the coroutine goes on after its caller's vectors are gone; `icons` is only a
// pointer and has to outlive the task.
Routine Preload(DataManager::Icons* icons, std::vector<Icon> wanted) {
    icons->clear();
    for (const Icon& icon : wanted) {
        const Sprite* sprite = co_await AssetBundleSystem::Load<Sprite>(icon.address);
        icons->emplace(icon.name, sprite);
    }
}

/// The loads belong to `owner`, since they may outlast the start scene.
std::array<Job, 4> PreloadIcons(Component& owner) {
    DataManager& data = *DataManager::Instance;
    std::vector<Icon> monsters, friends, powers, cards;
    for (const Core::Monster& monster : data.database.monstersByName) {
        if (Core::MonsterUtil::UseInStats(monster)) monsters.push_back({monster.name, monster.name});
    }
    for (const Core::Friend& companion : data.database.friends) {
        friends.push_back({companion.name, AssetBundleSystem::GetFriendPath(companion.name)});
    }
    for (const std::string& name : data.database.GetPowerNames()) {
        powers.push_back({name, AssetBundleSystem::GetPowerPath(name)});
    }
    for (const std::string& name : data.database.GetCardNames()) {
        // These two have no picture of their own.
        if (name == "words" || name == "reflect") continue;
        // Card faces ask by address, since a power can change a card's picture.
        const std::string address = "c_" + Core::PlayerCardsController::GetCardImageName(name, true);
        cards.push_back({address, address});
    }
    return {owner.StartTask(Preload(&data.preloadedMonstersDict, std::move(monsters))),
            owner.StartTask(Preload(&data.preloadedFriendsDict, std::move(friends))),
            owner.StartTask(Preload(&data.preloadedPowersDict, std::move(powers))),
            owner.StartTask(Preload(&data.preloadedCardsDict, std::move(cards)))};
}

// The picture starts transparent over a black backdrop, so its fades run from and to black.
Image& AddPicture(Node& canvas) {
    UI::AddBackdrop(canvas, BLACK);
    Node& picture = canvas.AddChild("picture").Stretched();
    picture.alpha = 0;
    return picture.Add<Image>();
}

}  // namespace

void FailOnDamagedFiles(const std::exception& problem) {
    System::Fail(fmt::format("The game's files are damaged: {}", problem.what()));
}

// Members are built in the order of their declaration, and each widget here needs the one before:
// the canvas holds the picture, whose node holds the advice label.
Boot::Boot(std::function<void(Node&)> buildGameScene, float showTime)
    : _buildGameScene(std::move(buildGameScene)),
      _showTime(showTime),
      _canvas(UI::AddCanvas(node, "startUp", UI::Theme::Order::START_UP)),
      _image(AddPicture(_canvas)),
      _advice(UI::AddLabel(_image.node, "Start_advice",
                           {.box = {900, 220}, .size = 28, .color = UI::Theme::IVORY, .outlined = true})) {
    _advice.node.At(0, -160).Hidden();
}

void Boot::OnStart() {
    StartRoutine(Run());
}

Routine Boot::ShowPictures() {
    // Fade in, hold and fade out take a third each. With a show time of 3 s that is 1 s apiece and
    // a gap of 0.5 s, so the three pictures take 3 * 3 + 2 * 0.5 = 10 s.
    const float third = _showTime / 3;
    const Tween show = Tweens::Sequence(*this);
    for (std::size_t i = 0; i < PICTURES.size(); ++i) {
        if (i > 0) show.AppendInterval(_showTime * GAP_SHARE);
        // The picture and the label change while the image is transparent. `i` is captured by
        // value, since the callback runs after the loop has moved on.
        show.AppendCallback([this, i] {
                _image.sprite = Assets::Get<Sprite>(PICTURES[i]);
                _advice.node.SetActive(i == ADVICE_PICTURE);
            })
            .Append(Tweens::Fade(_image.node, 1, third).Eased(Ease::linear))
            .AppendInterval(third)
            .Append(Tweens::Fade(_image.node, 0, third).Eased(Ease::linear));
    }
    co_await show;
}

Routine Boot::Run() {
    const Job pictures = StartRoutine(ShowPictures());
    Node* gameScene = nullptr;
    try {
        DataManager::Instance->LoadGameData();
        gameScene = &Scene::LoadHeld("game", _buildGameScene);
    } catch (const std::exception& problem) {
        FailOnDamagedFiles(problem);
        co_return;
    }
    co_await pictures;
    gameScene->SetActive(true);
    co_await NextFrame();

    Core::Game& game = *Core::Game::Instance;
    // Null when the intro cannot be loaded; LaunchGame() passes that on, and the controller goes
    // straight to the title screen.
    Core::Cinematic* intro = co_await game.cinematicController->GetCinematic(Core::CinematicName::INTRO);
    const std::array preloads = PreloadIcons(game);
    game.LoadSave();
    if (game.run) {
        const Template* map = co_await AssetBundleSystem::Load<Template>(game.run->chapter->mapName);
        Renderer::LevelRenderer::Instance->preloadedMap = map;
    }
    co_await Until([&preloads] { return std::ranges::any_of(preloads, &Job::Done); });

    node.Destroy();
    game.LaunchGame(intro);
}

}  // namespace Vessa
