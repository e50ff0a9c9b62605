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
    // Name of the object made when no manager exists yet.
    static constexpr const char* kSingletonName = "CustomGameManager";
    const char* TypeName() const override { return "CustomGameManager"; }

    // Level bar.
    // The level bar's fill: the experience towards the next level (fill 0 to 1).
    engine::Handle<engine::UIImage> playerEXPFill;
    // The player level shown on the level bar.
    engine::Handle<engine::UIText> playerLevelText;

    // Panels.
    // Panel shown while a match loads.
    engine::Handle<engine::GameObject> loadingScreen;
    // The main menu panel.
    engine::Handle<engine::GameObject> mainMenu;
    // The scrolling content of the main menu; put back at its rest place when the menu opens.
    engine::Handle<engine::GameObject> Content;
    // The shop panel (carries CustomBuyMenu).
    engine::Handle<engine::GameObject> customBuyMenu;
    // The settings panel.
    engine::Handle<engine::GameObject> settingsMenu;
    // The rating prompt panel.
    engine::Handle<engine::GameObject> rateusMenu;
    // Asks whether to leave the match for the main menu.
    engine::Handle<engine::GameObject> DialogReturnToMain;
    // Asks before the game closes when the player backs out of the main menu.
    engine::Handle<engine::GameObject> DialogQuit;
    // The loss result panel.
    engine::Handle<engine::GameObject> lose;
    // The win result panel.
    engine::Handle<engine::GameObject> win;
    // The survival run's result panel.
    engine::Handle<engine::GameObject> Survival;

    // Mode buttons: the image carries the lock overlay as its second child, the text the unlock level.
    // Button of the three-fighter brawl; its second child is the lock overlay.
    engine::Handle<engine::UIImage> threePlayersMode;
    // Unlock level shown on the three-fighter button.
    engine::Handle<engine::UIText> threePlayersModeTxt;
    // Button of the four-fighter brawl.
    engine::Handle<engine::UIImage> fourPlayersMode;
    // Unlock level shown on the four-fighter button.
    engine::Handle<engine::UIText> fourPlayersModeTxt;
    // Button of the boss mode.
    engine::Handle<engine::UIImage> bossMode;
    // Unlock level shown on the boss mode button.
    engine::Handle<engine::UIText> bossModeTxt;
    // Button of the survival mode.
    engine::Handle<engine::UIImage> survivalMode;
    // Unlock level shown on the survival button.
    engine::Handle<engine::UIText> survivalModeTxt;
    // Button of the SquidGame survival variant.
    engine::Handle<engine::UIImage> survivalModeSquidGame;
    // Unlock level shown on the SquidGame button.
    engine::Handle<engine::UIText> survivalModeTxtSquidGame;
    // Button of the Sprunki survival variant.
    engine::Handle<engine::UIImage> survivalModeSprunki;
    // Unlock level shown on the Sprunki button.
    engine::Handle<engine::UIText> survivalModeTxtSprunki;

    // Match display.
    // The menu's top bar with the level bar and the coin panel; hidden while a match plays.
    engine::Handle<engine::GameObject> header;
    // The in-match pause button.
    engine::Handle<engine::GameObject> pause;
    // The resume button shown while paused.
    engine::Handle<engine::GameObject> resume;
    // The in-match restart button.
    engine::Handle<engine::GameObject> restart;
    // The in-match button back to the main menu.
    engine::Handle<engine::GameObject> home;
    // The button that skips a versus level for a watched advert.
    engine::Handle<engine::Button> skipLevel;
    // The finger over the aim stick before the first touch of a level.
    engine::Handle<engine::GameObject> tutorialFinger;
    // The finger that points a new player to the first mode button on the menu.
    engine::Handle<engine::GameObject> TutFinger;
    // The "fight" prompt shown until the first touch of each attempt.
    engine::Handle<engine::GameObject> FightImage;
    // The defeat banner.
    engine::Handle<engine::GameObject> YouLoseImg;
    // The victory banner.
    engine::Handle<engine::GameObject> YouWinImg;
    // The coin text of the menu, animated through its counter. Units: coins.
    engine::Handle<engine::UIText> cash;
    // The menu's map chooser.
    engine::Handle<engine::GameObject> mapDisplay;
    // The chooser's picture for "random map" (map choice 0).
    engine::Handle<engine::GameObject> randomMap;
    engine::Handle<engine::UIText> mapName;  // the chooser's caption: the name of the map behind the menu
    // The shop's fighter preview (carries PlayerPreview).
    engine::Handle<engine::GameObject> playerDisplay;
    // The "new" mark shown once a mode has just been unlocked.
    engine::Handle<engine::GameObject> Mark;
    // The aim stick's whole object, shown during a match.
    engine::Handle<engine::GameObject> joystick;
    // The aim stick the fighters read.
    engine::Handle<RightJoystick> rightJoystick;
    // The controls, shown until the first match is over; padHints is its part for a gamepad.
    // The controls help for keys and mouse; hidden after the first match.
    engine::Handle<engine::GameObject> keyHints;
    // The gamepad's part of the controls help.
    engine::Handle<engine::GameObject> padHints;

    // Result texts.
    engine::Handle<engine::UIText> gameOverWinCash;
    // Experience a win paid, "+N" on the win panel. Units: XP.
    engine::Handle<engine::UIText> gameOverWinXpPoints;
    // Coins a loss paid, "+N" on the loss panel. Units: coins.
    engine::Handle<engine::UIText> gameOverLoseCash;
    // Experience a loss paid, "+N" on the loss panel. Units: XP.
    engine::Handle<engine::UIText> gameOverLoseXpPoints;
    // Coins a survival run paid, "+N". Units: coins.
    engine::Handle<engine::UIText> SurvivalCash;
    // Experience a survival run paid, "+N". Units: XP.
    engine::Handle<engine::UIText> SurvivalExperience;
    // The run's kill count on the survival panel, without "+". Units: kills.
    engine::Handle<engine::UIText> Kills;

    // Objects of the shop's fighter preview, kept by the shop cards.
    // The weapon shown on the shop preview; the weapon cards swap it.
    engine::Handle<engine::GameObject> currentWeapon;
    // The accessory shown on the shop preview; the skin cards swap it.
    engine::Handle<engine::GameObject> currentSkin;

    bool gameStarted = false;  // the fighters have been released and the match runs
    bool isGameOver = false;   // the current match has ended; health bars stop reporting
    // Mode of the current or last match; MainMenu while the menu is shown.
    Constants currentGameMode = Constants::MainMenu;
    // The aim stick's anchored place at start-up (z is 0). Units: interface units.
    engine::Vec3 initialJoystickposition{};

    // Timing of the passage after a match, in game seconds.
    static constexpr float kResultDelay = 1.0f;
    // After a match, until the interstitial advert is asked for.
    static constexpr float kInterstitialDelay = 2.0f;
    // After a win, until the next level loads.
    static constexpr float kNextLevelDelay = 2.0f;
    // After a loss, until the replay loads.
    static constexpr float kReplayDelay = 1.0f;
    // Until a refused skip button may be pressed again.
    static constexpr float kSkipButtonReenableDelay = 2.0f;
    // A refused mode button shakes like this.
    static constexpr float kLockedShakeSeconds = 0.1f;
    // How far the refused button shakes. Units: interface units.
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
