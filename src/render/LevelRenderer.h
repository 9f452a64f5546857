#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "foundation/Vector2I.h"

namespace Vessa {
class AdRevivePanel;
}

namespace Vessa::Core {
struct Floor;
struct Level;
struct Run;
}  // namespace Vessa::Core

namespace Vessa::UI {
class AbilitiesList;
class AchievementCompletedPopupContent;
class ChronosTimer;
class DebugLayer;
class DebugLoadPanel;
class DebugSavePanel;
class DeckRenderer;
class EndTurnbutton;
class GameOverPanel;
class HealthBar;
class InfoPanel;
class MapUI;
class PopupRenderer;
class PortalHealthBar;
class PortalModeProgressionScreen;
class PowerGainPopupContent;
class ProfileListScreen;
class RerollButton;
class RewardsPanel;
class SelectGameModeScreen;
class SimpleCounter;
class TitleScreen;
class TutorialMessagePanel;
class UIManager;
}  // namespace Vessa::UI

namespace Vessa::Renderer {

class BoardRenderer;
class HandRenderer;
class MainCamera;
class MapRenderer;
class VessaRenderer;

/// The door to every view and widget of the game scene, and the one gate for the player's input.
/// The scene's builders fill its fields, whose targets live as long as it does.
class LevelRenderer : public Component {
public:
    static inline LevelRenderer* Instance = nullptr;

    LevelRenderer() { Instance = this; }
    ~LevelRenderer() override {
        if (Instance == this) Instance = nullptr;
    }

    /// Opens or closes the hand, the board and the reroll button; `openTopUI` moves the top bar along.
    void SetInteractionPermitted(bool permitted, bool openTopUI = true);
    bool IsInteractionPermitted() const { return interactionPermitted; }

    void InitRun(const Core::Run& run, bool initHandRenderer);
    void InitHandRenderer();
    /// Builds the board and dresses the floor.
    Task<bool> InitLevel(const Core::Level* level, const Core::Run* run);
    Task<bool> InitMapRenderer(bool openMap);
    /// Drops the views of a run that is left.
    void Clean();

    void SetFloorFxEnabled(bool enabled);
    void SetWorldEnabled(bool isEnabled);
    void RefreshCinematicHideScreen(bool isPlaying);

    // The world.
    BoardRenderer* boardRenderer = nullptr;
    VessaRenderer* vessaRenderer = nullptr;
    MainCamera* mainCamera = nullptr;
    std::vector<SpriteRenderer*> backgroundRenderers;
    /// Shown only while the world is enabled and no cinematic hides it.
    std::vector<Node*> activeObjectsWhenVisible;
    Handle<Node> floorFx;

    // The map.
    Handle<MapRenderer> mapRenderer;
    UI::MapUI* mapUI = nullptr;
    /// Used, once, by the next `InitMapRenderer`.
    const Template* preloadedMap = nullptr;

    // The HUD.
    Node* gameUI = nullptr;
    UI::UIManager* uiManager = nullptr;
    HandRenderer* handRenderer = nullptr;
    UI::InfoPanel* infoPanel = nullptr;
    Vec2 infoPanelLessThan5ColumnsPosition{0};
    Vec2 infoPanel5ColumnsPosition{0};
    UI::SimpleCounter* xpCounter = nullptr;
    UI::SimpleCounter* coinCounter = nullptr;
    UI::HealthBar* healthBar = nullptr;
    UI::PortalHealthBar* portalHealthBar = nullptr;
    UI::DeckRenderer* deckRenderer = nullptr;
    UI::EndTurnbutton* endTurnButton = nullptr;
    UI::RerollButton* rerollButton = nullptr;
    UI::AbilitiesList* abilitiesList = nullptr;
    UI::ChronosTimer* chronosTimer = nullptr;
    Text* floorNameText = nullptr;
    Image* modeIndicator = nullptr;
    /// Easy, Normal, Nightmare.
    std::array<const Sprite*, 3> modeSprites{};

    // Popups, panels and screens.
    UI::PopupRenderer* popupRenderer = nullptr;
    UI::PowerGainPopupContent* powerGainPopupContent = nullptr;
    UI::AchievementCompletedPopupContent* achievementCompletedPopupContent = nullptr;
    UI::GameOverPanel* gameOverPanel = nullptr;
    AdRevivePanel* adRevivePanel = nullptr;
    UI::RewardsPanel* rewardsPanel = nullptr;
    UI::TutorialMessagePanel* tutorialMessagePanel = nullptr;
    UI::PortalModeProgressionScreen* portalModeProgressionScreen = nullptr;
    UI::TitleScreen* titleScreen = nullptr;
    UI::ProfileListScreen* profileListScreen = nullptr;
    UI::SelectGameModeScreen* selectGameModeScreen = nullptr;
    Node* statsScreen = nullptr;
    Node* nightmareModeUnlockedScreen = nullptr;

    // Developer tools; null without the debug flag.
    UI::DebugLayer* debugLayer = nullptr;
    UI::DebugSavePanel* debugSavePanel = nullptr;
    UI::DebugLoadPanel* debugLoadPanel = nullptr;

    /// The cell from which the cards of the next chest fly.
    Vector2I nextChestOpeningCoords;

private:
    Routine LoadBackground(const Core::Floor* floor);
    Routine LoadFloorFx(const Core::Floor* floor);
    void DestroyMap();
    void UpdateModeIndicator();
    void UpdateWorldVisibility();

    bool interactionPermitted = false;
    bool isWorldEnabled = false;
    bool isCinematicPlaying = false;
};

}  // namespace Vessa::Renderer
