#pragma once

#include <string>

#include "engine/core/GenericSingletonClass.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/AppLifecycle.h"
#include "state/Constants.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
class Button;
}  // namespace engine

namespace Tumblekin {

class RightJoystick;
class GameBegin;

// Drives everything the player sees around the fights: the start-up, the main menu with the
// player level and the mode buttons, the start of a match in each mode, the in-match buttons,
// the payout at the end of a match and the timed passage to the next level or the replay.
// One manager lives for the whole run: its object (with the interface as its first child) is
// kept across the scene reloads that rebuild the arena for every match.
class CustomGameManager : public engine::GenericSingletonClass<CustomGameManager> {
public:
    static constexpr const char* kSingletonName = "CustomGameManager";
    const char* TypeName() const override { return "CustomGameManager"; }

    // Level bar.
    engine::Handle<engine::UIImage> playerEXPFill;
    engine::Handle<engine::UIText> playerLevelText;

    // Panels.
    engine::Handle<engine::GameObject> loadingScreen;
    engine::Handle<engine::GameObject> mainMenu;
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::GameObject> customBuyMenu;
    engine::Handle<engine::GameObject> settingsMenu;
    engine::Handle<engine::GameObject> rateusMenu;
    engine::Handle<engine::GameObject> DialogReturnToMain;
    // Asks before the game closes when the player backs out of the main menu.
    engine::Handle<engine::GameObject> DialogQuit;
    engine::Handle<engine::GameObject> lose;
    engine::Handle<engine::GameObject> win;
    engine::Handle<engine::GameObject> Survival;

    // Mode buttons: the image carries the lock overlay as its second child, the text the unlock level.
    engine::Handle<engine::UIImage> threePlayersMode;
    engine::Handle<engine::UIText> threePlayersModeTxt;
    engine::Handle<engine::UIImage> fourPlayersMode;
    engine::Handle<engine::UIText> fourPlayersModeTxt;
    engine::Handle<engine::UIImage> bossMode;
    engine::Handle<engine::UIText> bossModeTxt;
    engine::Handle<engine::UIImage> survivalMode;
    engine::Handle<engine::UIText> survivalModeTxt;
    engine::Handle<engine::UIImage> survivalModeSquidGame;
    engine::Handle<engine::UIText> survivalModeTxtSquidGame;
    engine::Handle<engine::UIImage> survivalModeSprunki;
    engine::Handle<engine::UIText> survivalModeTxtSprunki;

    // Match display.
    engine::Handle<engine::GameObject> header;
    engine::Handle<engine::GameObject> pause;
    engine::Handle<engine::GameObject> resume;
    engine::Handle<engine::GameObject> restart;
    engine::Handle<engine::GameObject> home;
    engine::Handle<engine::Button> skipLevel;
    engine::Handle<engine::GameObject> tutorialFinger;
    engine::Handle<engine::GameObject> TutFinger;
    engine::Handle<engine::GameObject> FightImage;
    engine::Handle<engine::GameObject> YouLoseImg;
    engine::Handle<engine::GameObject> YouWinImg;
    engine::Handle<engine::UIText> cash;
    engine::Handle<engine::GameObject> mapDisplay;
    engine::Handle<engine::GameObject> randomMap;
    engine::Handle<engine::UIText> mapName;  // the chooser's caption: the name of the map behind the menu
    engine::Handle<engine::GameObject> playerDisplay;
    engine::Handle<engine::GameObject> Mark;
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<RightJoystick> rightJoystick;
    // The controls, shown until the first match is over; padHints is its part for a gamepad.
    engine::Handle<engine::GameObject> keyHints;
    engine::Handle<engine::GameObject> padHints;

    // Result texts.
    engine::Handle<engine::UIText> gameOverWinCash;
    engine::Handle<engine::UIText> gameOverWinXpPoints;
    engine::Handle<engine::UIText> gameOverLoseCash;
    engine::Handle<engine::UIText> gameOverLoseXpPoints;
    engine::Handle<engine::UIText> SurvivalCash;
    engine::Handle<engine::UIText> SurvivalExperience;
    engine::Handle<engine::UIText> Kills;

    // Objects of the shop's fighter preview, kept by the shop cards.
    engine::Handle<engine::GameObject> currentWeapon;
    engine::Handle<engine::GameObject> currentSkin;

    bool gameStarted = false;  // the fighters have been released and the match runs
    bool isGameOver = false;   // the current match has ended; health bars stop reporting
    Constants currentGameMode = Constants::MainMenu;
    engine::Vec3 initialJoystickposition{};

    // Timing of the passage after a match, in game seconds.
    static constexpr float kResultDelay = 1.0f;
    static constexpr float kInterstitialDelay = 2.0f;
    static constexpr float kNextLevelDelay = 2.0f;
    static constexpr float kReplayDelay = 1.0f;
    static constexpr float kSkipButtonReenableDelay = 2.0f;
    // A refused mode button shakes like this.
    static constexpr float kLockedShakeSeconds = 0.1f;
    static constexpr float kLockedShakeMagnitude = 10.0f;
    // Where the scrolling menu content rests when the menu opens.
    static constexpr engine::Vec3 kContentRestPosition{0.0f, -998.0f, 0.0f};

    void Awake() override;
    void Start() override;
    void Update() override;

    // Mode buttons.
    void StartGameTwoPlayers();
    void StartGameThreePlayers();
    void StartGameFourPlayers();
    void StartBossMode();
    void StartSurvival();
    void StartSurvivalSquidGame();
    void StartSurvivalSprunki();

    // In-match and menu buttons.
    void OnClickPause();
    void OnClickResume();
    void OnClickRestart();
    void OnClickWatchAdSkipLevel();
    void OnClickBuyMenu();
    void OpenSettingsMenu();
    void MainMenuDialog();
    void OnClickYes();
    void OnClickNo();
    // Escape, or a gamepad's Back: pause or resume a match, close the panel on top, or ask
    // whether to quit at the main menu.
    void OnBack();
    void OnClickQuitYes();
    void OnClickQuitNo();
    // A match in play pauses when the window loses focus or is minimised.
    void PauseForLostFocus();
    // Map chooser arrows of the main menu (usually -1 or +1).
    void ChangeLevel(int iteration);

    // Developer hooks of the shop's hidden test menu.
    void OnTestingLevel(const std::string& input);
    void OnTestingWeapon(const std::string& input);

    // Called by the health bars when a match is decided; isWin is true when the player won.
    void OnGameOver(bool isWin);
    // The aim stick's first press of a level.
    void StartGamePlay();
    // Shows the coins through the coin text's animated counter.
    void UpdateCash();
    void Shake(engine::UIImage* target, float duration, float magnitude);

    // Scheduled steps after a match.
    void ShowWinMenu();
    void ShowLoseMenu();
    void ShowSurvivalMenu();
    void ShowInterstitialAD();
    void NextLevel();
    void OnLose();
    void EnableSkipAdButton();
    void OnAdWatchedSkipLevel();

    void ShowMainMenu();
    void ShowGameStart();
    void StartGame(int enemies, bool survivalMode, bool isBossLevel);

    // Progression.
    void GainExp();
    void GainExp(int xp);
    void UpdatePlayerLevel();
    void SetPlayerLevel();
    void CheckAvailableModes();
    void SetupGameMode(engine::UIImage* mode, engine::UIText* modeTxt, std::string_view playerPrefKey, int unlockLevel);
    // The unlock test of a mode button; a refused press vibrates and shakes the button.
    bool PassesUnlockTest(Constants mode, engine::UIImage* button);

private:
    engine::Routine LoadSceneAndStartPlaying();
    engine::Routine ShakeRoutine(engine::Handle<engine::UIImage> target, float duration, float magnitude);
    engine::Routine ShowMenuMapOnNewArena();
    engine::Routine AnimateExperienceBar();
    engine::Routine AnimateFill(float to, bool thenEmpty);

    void StartMode(Constants mode);
    void EnterMode(Constants mode);
    void StartArena(GameBegin& arena) const;
    void ReloadMainScene() const;
    void RestartLevel();
    void ShowMenuMap();
    void ShowChosenMap(GameBegin& arena);
    void SetGameSpeedAndVolume(float value) const;
    static void SetGameSpeed(float value);
    bool InterfaceShown() const;
    bool ShopShown() const;
    bool CloseSettingsMenu();
    void RefreshKeyHints();

    void PaySurvivalResult();
    void PayLoss();
    void PayWin();
    void PayCoinsAndExperience(int coins, int xp);
    void AdvanceVersusCounters();
    void AdvanceBossMode();
    void RotateEnemyWeapon();
    void ApplyCommonTail(bool isWin);
    int EnemyListLength() const;

    engine::UIImage* ModeButton(Constants mode) const;
    engine::GameObject* CoinPanel() const;
    bool ParseDeveloperNumber(const std::string& input, int low, int high, int& value) const;

    engine::AppLifecycleSubscription focusSubscription_;
    engine::AppLifecycleSubscription pauseSubscription_;
};

}  // namespace Tumblekin
