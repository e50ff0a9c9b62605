/*
 * Carries the player from the menu into a match, through its result and on to the next round, and
 * outlives the scene reloads in between. A mode button passes StartMode, EnterMode and StartGame
 * to a coroutine that reloads the scene, waits for the new arena and starts it; StartGamePlay then
 * marks the match as running. OnGameOver pays at once and schedules the result panel and the
 * follow-up. currentGameMode, gameStarted and isGameOver steer these steps, while levels, cash and
 * rotations live in CustomConstants.
 */
#include "match/CustomGameManager.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>

#include "audio/GlobalAudioPlayer.h"
#include "audio/Vibration.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shop/CustomBuyMenu.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UINavigator.h"
#include "engine/ui/UIText.h"
#include "engine/ui/Tween.h"
#include "fighters/RightJoystick.h"
#include "match/GameBegin.h"
#include "match/Payouts.h"
#include "match/ProgressionTuning.h"
#include "match/ProgressionRules.h"
#include "match/SurvivalManager.h"
#include "audio/SettingsManager.h"
#include "presentation/CashCountAnimator.h"
#include "presentation/TransitionMove.h"
#include "presentation/TransitionScale.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdServices.h"
#include "services/IAdNetwork.h"
#include "services/GameAnalyticsManager.h"
#include "services/PluginCallBacksManager.h"
#include "services/VelmoAnalysisManager.h"
#include "state/CustomConstants.h"
#include "state/SaturatingCounter.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;

// A handle that resolves to nothing is passed over, so callers can list panels without testing
// them first.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T> void ShowObjectOf(const engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject().SetActive(shown);
}

// Reads the object's own flag, not its parents': a panel switched on under a hidden parent still
// counts as shown.
bool IsShown(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

void SetText(const engine::Handle<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* t = text.Get()) t->SetText(value);
}

// "templates/maps/DuelSnowPeak" reads "SNOW PEAK" in the map chooser.
std::string MapDisplayName(const std::string& templateName) {
    const size_t slash = templateName.find_last_of('/');
    std::string base = slash == std::string::npos ? templateName : templateName.substr(slash + 1);
    for (const char* prefix : {"Duel", "Brawl", "Boss"}) {
        const std::string p(prefix);
        // A prefix goes just when a capital follows it: "DuelSnowPeak" becomes "SnowPeak", while
        // "Dueling" stays whole. The loop goes on after a cut, so "DuelBossCave" loses both
        // prefixes and ends as "Cave".
        if (base.size() > p.size() && base.compare(0, p.size(), p) == 0 && std::isupper(static_cast<unsigned char>(base[p.size()])))
            base.erase(0, p.size());
    }
    std::string shown;
    for (size_t i = 0; i < base.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(base[i]);
        // A space is put before a capital that does not follow another capital, so "SnowPeak"
        // reads "SNOW PEAK" but "ABCave" stays one word, "ABCAVE".
        if (i > 0 && std::isupper(c) && !std::isupper(static_cast<unsigned char>(base[i - 1]))) shown += ' ';
        shown += static_cast<char>(c == '_' ? ' ' : std::toupper(c));
    }
    return shown.empty() ? "ARENA" : shown;
}

std::string Plus(int value) { return "+" + std::to_string(value); }

bool RemoteAllows(size_t position, bool fallback) { return VelmoAnalysisManager::RemoteBoolean(position, fallback); }

void RandomEnemyColour() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    const float g = engine::Random::Range(0.0f, 1.0f);
    const float b = engine::Random::Range(0.0f, 1.0f);
    C::skinColorEnemy = engine::Color{r, g, b, 1.0f};
}

// The menu's card of each mode that unlocks, in the order the menu refreshes them.
struct ModeCard {
    // The fields are pointers to members, so one constant table serves whichever manager instance
    // applies them with this->*.
    Constants mode;
    engine::Handle<engine::UIImage> CustomGameManager::*button;
    engine::Handle<engine::UIText> CustomGameManager::*unlockText;
};

// The two-player duel has no row because StartMode lets it through without an unlock test;
// ModeButton returns null for it.
const ModeCard kModeCards[] = {
    {Constants::ThreePlayerMode, &CustomGameManager::threePlayersMode, &CustomGameManager::threePlayersModeTxt},
    {Constants::FourPlayerMode, &CustomGameManager::fourPlayersMode, &CustomGameManager::fourPlayersModeTxt},
    {Constants::BossMode, &CustomGameManager::bossMode, &CustomGameManager::bossModeTxt},
    {Constants::SurvivalMode, &CustomGameManager::survivalMode, &CustomGameManager::survivalModeTxt},
    {Constants::SquidGame, &CustomGameManager::survivalModeSquidGame, &CustomGameManager::survivalModeTxtSquidGame},
    {Constants::Sprunki, &CustomGameManager::survivalModeSprunki, &CustomGameManager::survivalModeTxtSprunki},
};

}  // namespace

// ------------------------------------------------------------------ start-up and the menu

// Every reloaded main scene brings a copy of the manager with its whole interface; the copy
// goes at the end of the frame, but it must not be drawn over the real one until then.
void CustomGameManager::Awake() {
    GenericSingletonClass<CustomGameManager>::Awake();
    if (isDuplicate()) gameObject().SetActive(false);
}

void CustomGameManager::Start() {
    Vibration::Init();
    // The level bar is a filled image whatever the scene says: its fill is the experience.
    if (engine::UIImage* fill = playerEXPFill.Get()) fill->type = engine::UIImage::Type::Filled;
    // Remembers where the stick rests in the layout, because ShowGameStart puts it back there
    // before a new round.
    if (RightJoystick* stick = rightJoystick.Get()) {
        if (auto* rect = stick->GetComponent<engine::RectTransform>()) {
            const engine::Vec2 anchored = rect->anchoredPosition;
            initialJoystickposition = {anchored.x, anchored.y, 0.0f};
        }
    }
    // Despite its name, this key is set to 1 by StartGame, so the pointing finger appears on
    // start-up until a mode has been started once.
    if (engine::Prefs::GetInt(StoreKeys::OpenAdOnStart, 0) == 0) Show(TutFinger, true);
    if (engine::GameObject* shop = customBuyMenu.Get())
        if (auto* menu = shop->GetComponent<CustomBuyMenu>()) menu->RestoreChosenColor();
    // The callbacks hold a handle instead of a bare pointer, so an event that arrives after the
    // manager is gone finds null and does nothing.
    engine::Handle<CustomGameManager> self(this);
    focusSubscription_ = engine::AppLifecycleSubscription(engine::AppLifecycle::OnFocus([self](bool focused) {
        if (CustomGameManager* manager = self.Get(); manager && !focused) manager->PauseForLostFocus();
    }));
    // Losing focus and being paused may both be reported for one interruption; the second report
    // finds the resume button shown and PauseForLostFocus returns early.
    pauseSubscription_ = engine::AppLifecycleSubscription(engine::AppLifecycle::OnApplicationPause([self](bool paused) {
        if (CustomGameManager* manager = self.Get(); manager && paused) manager->PauseForLostFocus();
    }));
    ShowMainMenu();
}

void CustomGameManager::Update() {
    // While the aim stick is up the arrows steer the fighter; everywhere else they move the focus.
    engine::UINavigator::SetArrowNavigation(InterfaceShown() && !IsShown(joystick));
    if (engine::Input::BackPressed()) OnBack();
    RefreshKeyHints();
}

void CustomGameManager::ShowMainMenu() {
    // The steps a match scheduled (the next level, the replay, its advert) belong to the match
    // the player just left; run later they would pull the menu back into a fight.
    CancelInvoke();
    // The game may arrive here paused or frozen by the survival result, so speed and volume go
    // back to 1 first.
    SetGameSpeedAndVolume(1.0f);
    GameBegin* arena = GameBegin::instance.Get();
    // Leaving a match, even one whose first touch never came, rebuilds the scene so that no
    // fighter, banner or prompt of it stays behind the menu.
    const bool leavingMatch = currentGameMode != Constants::MainMenu || (arena && arena->Player1);
    // Has to follow the leavingMatch test, which reads the old mode, and to come before
    // ShowMenuMap, which does nothing in another mode.
    currentGameMode = Constants::MainMenu;
    SetText(playerLevelText, std::to_string(C::playerLevel));

    for (auto* panel : {&win, &lose, &Survival, &YouWinImg, &YouLoseImg, &FightImage, &tutorialFinger, &DialogQuit,
                        &loadingScreen})
        Show(*panel, false);
    // Every way back to the menu passes here, the shop's back button included.
    Show(customBuyMenu, false);
    Show(mainMenu, true);
    Show(mapDisplay, true);
    if (engine::GameObject* content = Content.Get()) content->transform().SetLocalPosition(kContentRestPosition);
    Show(header, true);
    for (auto* panel : {&joystick, &pause, &resume, &restart, &home, &DialogReturnToMain}) Show(*panel, false);
    ShowObjectOf(skipLevel, false);

    isGameOver = false;
    gameStarted = false;
    if (engine::GameObject* panel = CoinPanel()) panel->SetActive(true);
    UpdateCash();

    if (arena) arena->CleanGameplay();
    SetPlayerLevel();
    // The chosen map stands behind the menu; after a match the scene is rebuilt first.
    if (leavingMatch) {
        // The current arena is about to be replaced, so the map is left to a coroutine that waits
        // for the new one; set up here, it would go away with the old scene.
        ReloadMainScene();
        StartCoroutine(ShowMenuMapOnNewArena());
    } else {
        ShowMenuMap();
    }
}

// Checks the mode again because ShowMenuMapOnNewArena calls it some frames later, when the player
// may already have started a match. An empty map list leaves the menu without a map.
void CustomGameManager::ShowMenuMap() {
    GameBegin* arena = GameBegin::instance.Get();
    if (!arena || currentGameMode != Constants::MainMenu) return;
    const int n = static_cast<int>(arena->CurrentMapList().size());
    if (n == 0) return;
    ShowChosenMap(*arena);
}

void CustomGameManager::ShowChosenMap(GameBegin& arena) {
    const GameBegin::MapList& maps = arena.CurrentMapList();
    Show(randomMap, C::mapSelected == 0);
    // The sequence advances with wins and skipped levels without regard to the list's length, so
    // it is wrapped to this list before the index is asked for. The index is still checked against
    // the list before a name is read.
    GameBegin::WrapMapSequence(static_cast<int>(maps.size()));
    const int index = GameBegin::ChosenMapIndex();
    arena.SetupMap(index);
    if (index >= 0 && index < static_cast<int>(maps.size()) && maps[static_cast<size_t>(index)])
        SetText(mapName, MapDisplayName(maps[static_cast<size_t>(index)]->name()));
}

engine::Routine CustomGameManager::ShowMenuMapOnNewArena() {
    // The wait ends when the load count passes the value read here, so the requested reload must
    // not have been counted yet when this coroutine starts.
    const int loadsBefore = engine::Runtime::Get().SceneLoadCount();
    co_await engine::NextFrame();
    co_await engine::WaitUntil([loadsBefore] { return engine::Runtime::Get().SceneLoadCount() > loadsBefore; });
    ShowMenuMap();
}

void CustomGameManager::UpdateCash() {
    engine::UIText* text = cash.Get();
    if (!text) return;
    // A hidden counter cannot count; it simply shows the amount.
    auto* counter = text->GetComponent<CashCountAnimator>();
    if (counter && text->gameObject().activeInHierarchy()) {
        counter->UpdateText(C::cash);
    } else {
        text->SetText(std::to_string(C::cash));
    }
}

// The coin panel is found as the parent of the cash text, so moving that text in the hierarchy
// changes what gets shown and hidden. Null without a cash text; callers test for it.
engine::GameObject* CustomGameManager::CoinPanel() const {
    engine::UIText* text = cash.Get();
    return text ? text->gameObject().ParentObject() : nullptr;
}

// ------------------------------------------------------------------ starting a mode

void CustomGameManager::StartGameTwoPlayers() { StartMode(Constants::TwoPlayerMode); }
void CustomGameManager::StartGameThreePlayers() { StartMode(Constants::ThreePlayerMode); }
void CustomGameManager::StartGameFourPlayers() { StartMode(Constants::FourPlayerMode); }
void CustomGameManager::StartBossMode() { StartMode(Constants::BossMode); }
void CustomGameManager::StartSurvival() { StartMode(Constants::SurvivalMode); }
void CustomGameManager::StartSurvivalSquidGame() { StartMode(Constants::SquidGame); }
void CustomGameManager::StartSurvivalSprunki() { StartMode(Constants::Sprunki); }

void CustomGameManager::StartMode(Constants mode) {
    const Constants before = currentGameMode;
    // Set before the unlock test, so a refusal has to undo it. When the call comes from
    // ShowGameStart the old and new mode are the same and there is nothing to undo.
    currentGameMode = mode;
    if (mode == Constants::TwoPlayerMode) Show(TutFinger, false);
    if (mode != Constants::TwoPlayerMode && !PassesUnlockTest(mode, ModeButton(mode))) {
        // A refused card leaves the menu as it was: no skip offer over it, no other mode's maps.
        if (before == Constants::MainMenu) currentGameMode = before;
        return;
    }
    // The skip is offered in versus modes because it moves the ladder through
    // AdvanceVersusCounters, which leaves the other kinds of mode untouched.
    if (ProgressionRules::IsVersus(mode)) ShowObjectOf(skipLevel, true);
    EnterMode(mode);
}

// The mode's table row supplies the number of opponents and the survival and boss flags, so a new
// mode needs a row and not another branch here. The menu's row starts nothing.
void CustomGameManager::EnterMode(Constants mode) {
    const ModeRow& row = ModeTable::Row(mode);
    if (row.kind == ModeKind::Menu) return;
    StartGame(row.enemies, row.kind == ModeKind::Survival, row.kind == ModeKind::Boss);
}

// Reaching the unlock level is enough: with an unlock level of 5, level 5 passes and level 4 is
// refused. A refusal vibrates and shakes the card; a null button skips the shake.
bool CustomGameManager::PassesUnlockTest(Constants mode, engine::UIImage* button) {
    if (C::playerLevel >= C::UnlockLevel[mode]) return true;
    Vibration::VibratePop();
    Shake(button, kLockedShakeSeconds, kLockedShakeMagnitude);
    return false;
}

engine::UIImage* CustomGameManager::ModeButton(Constants mode) const {
    for (const ModeCard& card : kModeCards)
        if (card.mode == mode) return (this->*card.button).Get();
    return nullptr;
}

// The choices go into shared state before the coroutine reloads the scene, because objects of the
// new scene read them while waking: BossLevelPropManager picks its rotation from IsBossLevel in
// Awake.
void CustomGameManager::StartGame(int enemies, bool survival, bool isBossLevel) {
    engine::Prefs::SetInt(StoreKeys::OpenAdOnStart, 1);
    GlobalAudioPlayer::PlaySFX("FightBtn");
    C::VSEnemies = enemies;
    C::survivalMode = survival;
    C::IsBossLevel = isBossLevel;
    StartCoroutine(LoadSceneAndStartPlaying());
}

engine::Routine CustomGameManager::LoadSceneAndStartPlaying() {
    Show(mainMenu, false);
    Show(loadingScreen, true);
    // Read before the reload is requested, so the wait below ends even if the load is counted
    // straight away.
    const int loadsBefore = engine::Runtime::Get().SceneLoadCount();
    ReloadMainScene();
    co_await engine::NextFrame();
    // The arena of the reloaded scene, never the one that is going away.
    co_await engine::WaitUntil([loadsBefore] { return engine::Runtime::Get().SceneLoadCount() > loadsBefore; });

    // Bosses get level 2 and the opponents of other modes level 1. It is set before StartArena so
    // that the value is in place when the arena sets up its fighters.
    C::AILevel = currentGameMode == Constants::BossMode ? 2 : 1;
    if (GameBegin* arena = GameBegin::instance.Get()) StartArena(*arena);
    Show(joystick, true);
    Show(tutorialFinger, true);
    // The fight prompt comes back with every new attempt; the first touch hides it again.
    Show(FightImage, true);
    Show(home, true);
    Show(loadingScreen, false);
}

// Maps the kind of mode to the arena's entry point. Just the survival kind passes a map along; the
// menu's kind starts nothing.
void CustomGameManager::StartArena(GameBegin& arena) const {
    const ModeRow& row = ModeTable::Row(currentGameMode);
    switch (row.kind) {
        case ModeKind::Versus: arena.StartPlaying(); break;
        case ModeKind::Boss: arena.StartPlayingBoss(); break;
        case ModeKind::Survival: arena.StartPlayingSurvival(row.survivalMap); break;
        case ModeKind::Menu: break;
    }
}

void CustomGameManager::StartGamePlay() {
    Show(FightImage, false);
    // Set before the arena is told, so code called from OnGameStart already sees a running match.
    // In the boss and two-player modes the match camera also waits for this flag.
    gameStarted = true;
    if (GameBegin* arena = GameBegin::instance.Get()) arena->OnGameStart();
    Show(mainMenu, false);
    for (auto* button : {&pause, &restart, &home}) Show(*button, true);
    Show(tutorialFinger, false);
    if (engine::GameObject* panel = CoinPanel()) panel->SetActive(false);
    Show(header, false);
    Show(mapDisplay, false);
    GameAnalyticsManager::LevelsAnalytics(GameAnalyticsManager::LevelStates::started, currentGameMode);
}

// Prepares another round of the current mode: it clears the result panels, puts the stick back and
// goes through StartMode like a menu button. Counters must be moved before this call, since the
// new round is built from them.
void CustomGameManager::ShowGameStart() {
    for (auto* panel : {&win, &lose, &Survival, &YouWinImg, &YouLoseImg, &pause, &resume, &restart, &mainMenu})
        Show(*panel, false);
    // StartMode below shows the button again if the mode is a versus mode.
    ShowObjectOf(skipLevel, false);
    Show(joystick, true);
    if (RightJoystick* stick = rightJoystick.Get()) {
        if (auto* rect = stick->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({initialJoystickposition.x, initialJoystickposition.y});
        // The stick starts a round fully transparent. The search for its canvas group includes
        // inactive parents, as the joystick panel may still be hidden.
        if (auto* group = stick->GetComponentInParent<engine::CanvasGroup>(true)) group->alpha = 0.0f;
    }
    if (engine::GameObject* panel = CoinPanel()) panel->SetActive(false);
    Show(header, true);
    StartMode(currentGameMode);
    // With both flags down the round counts as prepared but not running: Back opens the leave
    // dialog instead of pausing, until StartGamePlay raises gameStarted.
    isGameOver = false;
    gameStarted = false;
}

void CustomGameManager::ReloadMainScene() const {
    engine::Runtime& runtime = engine::Runtime::Get();
    runtime.LoadScene(runtime.ActiveSceneName());
}

// One value drives both: 0 freezes and mutes, 1 restores both. Callers that want the sound to go
// on under a dialog use SetGameSpeed alone.
void CustomGameManager::SetGameSpeedAndVolume(float value) const {
    SetGameSpeed(value);
    engine::AudioSystem::SetMasterVolume(value);
}

// A full-screen advert holds the game paused under it; what the game asks for meanwhile is the
// speed it goes back to when the advert closes.
void CustomGameManager::SetGameSpeed(float value) {
    IAdNetwork& adverts = AdServices::Mediation();
    if (adverts.HoldsGamePaused()) {
        adverts.SetGameSpeedAfterAdvert(value);
        return;
    }
    engine::Time::SetTimeScale(value);
}

// ------------------------------------------------------------------ the end of a match

void CustomGameManager::OnGameOver(bool isWin) {
    // From the first finished match on, RefreshKeyHints no longer shows the control hints.
    engine::Prefs::SetInt(StoreKeys::ControlsShown, 1);
    for (auto* button : {&pause, &restart, &home}) Show(*button, false);
    ShowObjectOf(skipLevel, false);
    GlobalAudioPlayer::PlaySFX("CrowdCheer");
    GlobalAudioPlayer::PlaySFX("KO");
    Show(joystick, false);
    if (engine::GameObject* panel = CoinPanel()) panel->SetActive(true);

    // Survival is tested first because its run is paid by kills, whatever isWin says.
    if (ProgressionRules::IsSurvival(currentGameMode)) {
        // Payment happens at once and the panels follow after kResultDelay. Leaving for the menu
        // cancels the scheduled steps but keeps what was earned.
        PaySurvivalResult();
        Invoke([this] { ShowSurvivalMenu(); }, kResultDelay);
    } else if (!isWin) {
        PayLoss();
        Show(YouLoseImg, true);
        Invoke([this] { ShowLoseMenu(); }, kResultDelay);
    } else {
        PayWin();
        Invoke([this] { ShowWinMenu(); }, kResultDelay);
        Show(YouWinImg, true);
    }
    // Runs after the payout because it reads levelCount, which PayWin raises: a win that takes it
    // from 2 to 3 already schedules the advert.
    ApplyCommonTail(isWin);
}

void CustomGameManager::PayCoinsAndExperience(int coins, int xp) {
    C::cash = SaturatingCounter::Add(C::cash, coins);
    // The coin count and the bar's bounce have to be on screen.
    Show(header, true);
    UpdateCash();
    GainExp(xp);
}

void CustomGameManager::PaySurvivalResult() {
    SurvivalManager* survival = SurvivalManager::instance.Get();
    // Without a survival manager the run is paid as one with 0 kills.
    const int kills = survival ? survival->deathCounter : 0;
    const Payouts::Payout payout = Payouts::SurvivalRun(currentGameMode, kills);
    SetText(SurvivalCash, Plus(payout.coins));
    SetText(SurvivalExperience, Plus(payout.experience));
    SetText(Kills, std::to_string(kills));
    PayCoinsAndExperience(payout.coins, payout.experience);
    SaturatingCounter::Increment(C::LevelCounterOf(currentGameMode));
}

// Pays by the current tuning, not by mode, and moves no level counter, so the replay that follows
// meets the same level.
void CustomGameManager::PayLoss() {
    const Payouts::Payout payout = Payouts::Loss(ProgressionTuning::Current());
    SetText(gameOverLoseCash, Plus(payout.coins));
    SetText(gameOverLoseXpPoints, Plus(payout.experience));
    PayCoinsAndExperience(payout.coins, payout.experience);
    GameAnalyticsManager::LevelsAnalytics(GameAnalyticsManager::LevelStates::lost, currentGameMode);
}

void CustomGameManager::PayWin() {
    const int skin = engine::Prefs::GetInt(StoreKeys::SpecailSkin, 0);
    // Flips with each win: 0 becomes 1, and any other value becomes 0.
    engine::Prefs::SetInt(StoreKeys::SpecailSkin, skin == 0 ? 1 : 0);

    // Worked out before the counters below move on, so it belongs to the level just won.
    const Payouts::Payout payout = Payouts::Win(currentGameMode);
    SetText(gameOverWinCash, Plus(payout.coins));
    SetText(gameOverWinXpPoints, Plus(payout.experience));
    PayCoinsAndExperience(payout.coins, payout.experience);

    AdvanceVersusCounters();
    if (C::IsBossLevel) AdvanceBossMode();
    SaturatingCounter::Increment(C::levelCount);
    RotateEnemyWeapon();
    RandomEnemyColour();
    GameAnalyticsManager::LevelsAnalytics(GameAnalyticsManager::LevelStates::win, currentGameMode);
}

// The duel ladder's every fifth level is a boss level; winning or skipping it moves its boss on.
void CustomGameManager::AdvanceVersusCounters() {
    const ModeRow& row = ModeTable::Row(currentGameMode);
    if (row.kind != ModeKind::Versus) return;
    StoredInt& counter = C::LevelCounterOf(currentGameMode);
    // The boss test needs the number of the level just finished, so it is copied before the
    // increment; the reference would already show the next level.
    const int before = counter;
    SaturatingCounter::Increment(counter);
    if (row.bossEveryFifthLevel && ProgressionRules::IsBossLevelOfDuel(before)) {
        C::bossCountTwoPlayer = ProgressionRules::NextBossIndex(C::bossCountTwoPlayer, EnemyListLength());
        // Grows without a wrap here; BossLevelPropManager puts it back to 0 once it passes its
        // list. With three decorations the indices used are 0, 1, 2 and then 0 again.
        SaturatingCounter::Increment(C::BossPropTwoPlayer);
    }
}

// The boss mode keeps its own boss, decoration and level counters, apart from the duel ladder's,
// so progress in one does not move the other.
void CustomGameManager::AdvanceBossMode() {
    C::bossCount = ProgressionRules::NextBossIndex(C::bossCount, EnemyListLength());
    SaturatingCounter::Increment(C::BossLevelProp);
    SaturatingCounter::Increment(C::levelCountBoss);
}

void CustomGameManager::RotateEnemyWeapon() {
    C::weaponR = ProgressionRules::NextEnemyWeapon(C::weaponR);
}

int CustomGameManager::EnemyListLength() const {
    GameBegin* arena = GameBegin::instance.Get();
    return arena ? static_cast<int>(arena->Enemies.size()) : 0;
}

void CustomGameManager::ApplyCommonTail(bool isWin) {
    // The map sequence moves just for a win with mapSelected at 0; a map picked by hand leaves it
    // where it is.
    if (C::mapSelected == 0 && isWin) SaturatingCounter::Increment(C::mapSequence);
    isGameOver = true;
    if (C::levelCount >= 3) Invoke([this] { ShowInterstitialAD(); }, kInterstitialDelay);
    if (engine::Prefs::GetInt(StoreKeys::OpenAdShown, 0) == 0) engine::Prefs::SetInt(StoreKeys::OpenAdShown, 1);
}

void CustomGameManager::ShowWinMenu() {
    Show(win, true);
    // The next level starts by itself, kNextLevelDelay after the panel appears. It is a scheduled
    // call, so ShowMainMenu can still cancel it.
    Invoke([this] { NextLevel(); }, kNextLevelDelay);
}

void CustomGameManager::NextLevel() {
    SetGameSpeedAndVolume(1.0f);
    ReloadMainScene();
    // Starts the same mode again, now with the counters PayWin advanced. The rating prompt comes
    // after it, over the round being prepared.
    ShowGameStart();
    if (Payouts::OffersRatingPrompt(C::levelCount, ProgressionTuning::Current()) && AdConstants::shouldDisplayRateMenu()) {
        engine::Log::Info("Rate Us called");
        if (AdController* ads = AdController::instance.Get()) ads->PromptRateMenu(false);
    }
}

// Puts up no panel, since OnGameOver already showed YouLoseImg. The replay follows after a second
// wait, so the two delays add up from the moment of defeat.
void CustomGameManager::ShowLoseMenu() { Invoke([this] { OnLose(); }, kReplayDelay); }

void CustomGameManager::OnLose() {
    SetGameSpeedAndVolume(1.0f);
    ReloadMainScene();
    ShowGameStart();
}

void CustomGameManager::ShowSurvivalMenu() {
    if (SurvivalManager* survival = SurvivalManager::instance.Get()) {
        // The running counter's panel gives way to the result, which shows the same kills in its
        // own text.
        if (engine::UIText* counter = survival->DeathCounter.Get())
            if (engine::GameObject* panel = counter->gameObject().ParentObject()) panel->SetActive(false);
    }
    Show(Survival, true);
    // No next round is scheduled after a survival run, so the game is frozen while the result
    // waits for the player. The volume is left alone, and the experience bar still moves because
    // it counts real time.
    engine::Time::SetTimeScale(0.0f);
}

void CustomGameManager::ShowInterstitialAD() {
    engine::Log::Info("Showing Interstitial AD");
    if (!RemoteAllows(VelmoAnalysisManager::kInterstitialsAllowed, true)) return;
    if (AdController* ads = AdController::instance.Get()) ads->ShowAd(AdType::INTERSTITIAL);
}

// ------------------------------------------------------------------ the rewarded level skip

void CustomGameManager::OnClickWatchAdSkipLevel() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    // Blocks a second request while the first is under way.
    if (engine::Button* button = skipLevel.Get()) button->interactable = false;
    // The three callbacks are set before ShowAd, so an answer that comes immediately already finds
    // them. Each new click replaces the previous ones.
    PluginCallBacksManager::OnRewardRecieved = [this] { OnAdWatchedSkipLevel(); };
    PluginCallBacksManager::OnRewardCancelled = [this] { EnableSkipAdButton(); };
    PluginCallBacksManager::OnNoVideoAvailable = [this] { EnableSkipAdButton(); };
    if (!RemoteAllows(VelmoAnalysisManager::kRewardedAllowed, true)) return;
    if (AdController* ads = AdController::instance.Get()) ads->ShowAd(AdType::REWARDED);
    // A fallback that frees the button after the delay even if none of the callbacks is called.
    Invoke([this] { EnableSkipAdButton(); }, kSkipButtonReenableDelay);
}

void CustomGameManager::EnableSkipAdButton() {
    if (engine::Button* button = skipLevel.Get()) button->interactable = true;
}

void CustomGameManager::OnAdWatchedSkipLevel() {
    for (auto* button : {&restart, &pause, &resume}) Show(*button, false);
    SetGameSpeedAndVolume(1.0f);
    // A skip moves the ladder on like a win, without coins or experience. Its counters are
    // saved like every counter: the player paid with an advert.
    AdvanceVersusCounters();
    // Moves whatever map is chosen, unlike a win, which advances it just while mapSelected is 0.
    // The counters, weapon and colour are changed before the reload so that the new round starts
    // from them.
    SaturatingCounter::Increment(C::mapSequence);
    RotateEnemyWeapon();
    RandomEnemyColour();
    ReloadMainScene();
    ShowGameStart();
    isGameOver = false;
    EnableSkipAdButton();
    GameAnalyticsManager::LevelSkipOnReward(currentGameMode);
}

// ------------------------------------------------------------------ in-match buttons

void CustomGameManager::OnClickPause() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    SetGameSpeedAndVolume(0.0f);
    Show(pause, false);
    // The resume button doubles as the record that the match is paused: OnBack, OnClickNo,
    // PauseForLostFocus and RefreshKeyHints all test whether it is shown. Hiding it elsewhere
    // would change what they do.
    Show(resume, true);
    // With the stick hidden, Update hands the arrow keys to menu navigation, so they can reach the
    // resume button.
    Show(joystick, false);
}

void CustomGameManager::OnClickResume() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    SetGameSpeedAndVolume(1.0f);
    Show(pause, true);
    Show(resume, false);
    Show(joystick, true);
}

// Neither pays nor moves a counter, so the same level begins again.
void CustomGameManager::OnClickRestart() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    SetGameSpeedAndVolume(1.0f);
    ReloadMainScene();
    ShowGameStart();
}

void CustomGameManager::MainMenuDialog() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    // Freezes the game but leaves the sound on, unlike a pause.
    SetGameSpeed(0.0f);
    Show(DialogReturnToMain, true);
}

void CustomGameManager::OnClickNo() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    // If the match was paused before the dialog opened, answering no returns to that pause instead
    // of setting the game running.
    if (!IsShown(resume)) SetGameSpeed(1.0f);
    Show(DialogReturnToMain, false);
}

void CustomGameManager::OnClickYes() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    SetGameSpeed(1.0f);
    // An advert on leaving needs both remote switches. The second falls back to false, so without
    // a remote value none is shown.
    const bool leaveAdvert = RemoteAllows(VelmoAnalysisManager::kInterstitialsAllowed, true) &&
                             RemoteAllows(VelmoAnalysisManager::kInterstitialOnLeaveMatch, false);
    if (AdController* ads = AdController::instance.Get(); ads && leaveAdvert) ads->ShowAd(AdType::INTERSTITIAL);
    Show(Mark, false);
    ShowMainMenu();
}

// ------------------------------------------------------------------ back, quit and focus

// The panel on top goes first; a match pauses or resumes; the menu asks before quitting.
void CustomGameManager::OnBack() {
    // Ignored while the duel has hidden this interface, because the duel answers Back itself, and
    // while an advert holds the game.
    if (!InterfaceShown() || AdServices::Mediation().HoldsGamePaused()) return;
    if (CloseSettingsMenu()) return;
    if (IsShown(DialogQuit)) {
        // The order of these tests is the order of the layers. The quit dialog lies over the menu,
        // so it has to be tested before the menu branch, which would open it again.
        OnClickQuitNo();
    } else if (IsShown(DialogReturnToMain)) {
        OnClickNo();
    } else if (ShopShown()) {
        // ShopShown has just resolved this handle, so it is used directly.
        if (auto* menu = customBuyMenu->GetComponent<CustomBuyMenu>()) menu->OnCloseBuyMenu();
    } else if (IsShown(Survival)) {
        // Tested before isGameOver, which is also true after a survival run and would swallow the
        // press; this result has no automatic follow-up, so Back has to offer a way out.
        MainMenuDialog();
    } else if (currentGameMode == Constants::MainMenu) {
        if (IsShown(mainMenu)) {
            GlobalAudioPlayer::PlaySFX("UIClick");
            Show(DialogQuit, true);
        }
    } else if (isGameOver || IsShown(loadingScreen)) {
        // The result is on its way; the next level or the replay follows by itself.
    } else if (!gameStarted) {
        // Before the first touch there is nothing to pause, so Back asks about leaving.
        MainMenuDialog();
    } else if (IsShown(resume)) {
        OnClickResume();
    } else {
        OnClickPause();
    }
}

void CustomGameManager::OnClickQuitYes() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    engine::Application::Quit();
}

void CustomGameManager::OnClickQuitNo() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    Show(DialogQuit, false);
}

void CustomGameManager::PauseForLostFocus() {
    // Acts just on a running, unpaused match. Regaining focus does not resume it; the player does
    // that with the button.
    if (!InterfaceShown() || !gameStarted || isGameOver || IsShown(resume)) return;
    OnClickPause();
}

// The duel borrows the manager and hides its interface; then the duel answers Back itself.
bool CustomGameManager::InterfaceShown() const {
    // The first child is taken as the root of the interface, so the order of the manager's
    // children matters. A manager without children counts as hidden.
    const engine::Transform& root = transform();
    return root.childCount() > 0 && root.GetChild(0)->gameObject().activeSelf();
}

bool CustomGameManager::ShopShown() const { return IsShown(customBuyMenu); }

// Returns true when the press has been used up, which stops OnBack from also acting on what lies
// beneath.
bool CustomGameManager::CloseSettingsMenu() {
    engine::GameObject* menu = settingsMenu.Get();
    if (!menu || !menu->activeSelf()) return false;
    auto* settings = menu->GetComponent<SettingsManager>();
    // A panel already closing has hidden its close button; Back then has nothing more to do.
    if (settings && settings->closeBtn && !settings->closeBtn->activeSelf()) return true;
    // The settings component closes the panel its own way; a panel without one is simply switched
    // off.
    if (settings) settings->OnClickCloseMenu();
    else menu->SetActive(false);
    return true;
}

// The controls stand by the fight until the first match is over; the pad's line shows while a
// pad is connected.
void CustomGameManager::RefreshKeyHints() {
    engine::GameObject* hints = keyHints.Get();
    if (!hints) return;
    const bool inMatch = currentGameMode != Constants::MainMenu && !isGameOver && !IsShown(loadingScreen) &&
                         !IsShown(resume) && IsShown(joystick);
    const bool shown = inMatch && engine::Prefs::GetInt(StoreKeys::ControlsShown, 0) == 0;
    // Update calls this each frame, so the flag is written just when it changes.
    if (hints->activeSelf() != shown) hints->SetActive(shown);
    if (engine::GameObject* pad = padHints.Get()) {
        const bool padShown = engine::Input::gamepadCount() > 0;
        if (pad->activeSelf() != padShown) pad->SetActive(padShown);
    }
}

// ------------------------------------------------------------------ other menu operations

void CustomGameManager::OnClickBuyMenu() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    Show(TutFinger, false);
    ShowObjectOf(skipLevel, false);
    Show(customBuyMenu, true);
    // The cards read their stored prices and bind their buttons each time the shop opens.
    if (engine::GameObject* shop = customBuyMenu.Get())
        if (auto* menu = shop->GetComponent<CustomBuyMenu>()) menu->UpdateCustomizationCards();
    // The way back to the menu is ShowMainMenu, which hides the shop and shows this panel again.
    Show(mainMenu, false);
}

void CustomGameManager::OpenSettingsMenu() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    engine::GameObject* menu = settingsMenu.Get();
    if (!menu) return;
    // Switched on before the transitions are looked up and played, so that they run on an active
    // panel.
    menu->SetActive(true);
    for (auto* move : menu->GetComponentsInChildren<TransitionMove>()) move->playForward();
    for (auto* scale : menu->GetComponentsInChildren<TransitionScale>()) scale->playForward();
}

void CustomGameManager::ChangeLevel(int iteration) {
    GlobalAudioPlayer::PlaySFX("UIClick");
    GameBegin* arena = GameBegin::instance.Get();
    if (!arena) return;
    const int n = static_cast<int>(arena->CurrentMapList().size());
    if (n == 0) return;
    // The added n keeps a step back from going negative, as % keeps the sign in C++: with 5 maps,
    // from 0 by -1, the result is (-1 + 5) % 5 = 4. The empty list was turned away above because %
    // 0 is undefined.
    C::mapSelected = ((C::mapSelected + iteration) % n + n) % n;
    ShowChosenMap(*arena);
}

void CustomGameManager::Shake(engine::UIImage* target, float duration, float magnitude) {
    if (!target) return;
    StartCoroutine(ShakeRoutine(target, duration, magnitude));
}

engine::Routine CustomGameManager::ShakeRoutine(engine::Handle<engine::UIImage> target, float duration, float magnitude) {
    engine::UIImage* image = target.Get();
    auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    // Held as a handle because the card may be destroyed between two frames of the shake.
    engine::Handle<engine::RectTransform> handle = rect;
    const engine::Vec2 rest = rect->anchoredPosition;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float u = engine::Random::Of(engine::Random::Stream::Ui).Range(-1.0f, 1.0f);
        const float v = engine::Random::Of(engine::Random::Stream::Ui).Range(-1.0f, 1.0f);
        // Each offset starts from the resting place and not from the last position, so the card
        // cannot drift; the line after the loop sets it back exactly.
        if (engine::RectTransform* r = handle.Get()) r->SetAnchoredPosition({rest.x + u * magnitude, rest.y + v * magnitude});
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    if (engine::RectTransform* r = handle.Get()) r->SetAnchoredPosition(rest);
}

// ------------------------------------------------------------------ developer hooks

bool CustomGameManager::ParseDeveloperNumber(const std::string& input, int low, int high, int& value) const {
    int parsed = 0;
    const char* end = input.data() + input.size();
    auto [ptr, error] = std::from_chars(input.data(), end, parsed);
    // The whole text has to be one number in range: an empty text, "12a", a leading plus sign or a
    // number too large for int is refused, and value then stays as it was.
    if (error != std::errc() || ptr != end || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

void CustomGameManager::RestartLevel() {
    Show(restart, false);
    Show(pause, false);
    SetGameSpeedAndVolume(1.0f);
    RandomEnemyColour();
    ReloadMainScene();
    ShowGameStart();
    isGameOver = false;
}

void CustomGameManager::OnTestingLevel(const std::string& input) {
    int map = 0;
    // Typed numbers count from 1 and the stored choice from 0, so 45 selects 44.
    if (!ParseDeveloperNumber(input, 1, 45, map)) return;
    // The jump is a developer's look at one map: it is not the player's saved map choice.
    C::mapSelected.SetInMemory(map - 1);
    engine::Prefs::SetInt(StoreKeys::LevelsPlayed, C::mapSelected);
    RestartLevel();
    EnableSkipAdButton();
}

void CustomGameManager::OnTestingWeapon(const std::string& input) {
    int weapon = 0;
    if (!ParseDeveloperNumber(input, 0, 31, weapon)) return;
    C::weaponR = weapon;
    RestartLevel();
}

// ------------------------------------------------------------------ experience and mode buttons

void CustomGameManager::GainExp() { GainExp(C::XPGained[currentGameMode]); }

void CustomGameManager::GainExp(int xp) {
    const ProgressionRules::Experience gained = ProgressionRules::GainExp(C::playerLevel, C::currentExp, xp);
    if (gained.levelledUp) {
        C::playerLevel = gained.level;
    }
    // Stored as the fraction the bar shows; SetPlayerLevel copies it straight into fillAmount.
    C::currentExp = gained.exp;
    UpdatePlayerLevel();
}

// The animated refresh after a gain. Modes are checked here too, so a level-up unlocks its cards
// without a return to the menu.
void CustomGameManager::UpdatePlayerLevel() {
    SetText(playerLevelText, std::to_string(C::playerLevel));
    StartCoroutine(AnimateExperienceBar());
    CheckAvailableModes();
}

// The refresh for the menu sets the bar at once, without the bounce or the gradual fill.
void CustomGameManager::SetPlayerLevel() {
    SetText(playerLevelText, std::to_string(C::playerLevel));
    if (engine::UIImage* fill = playerEXPFill.Get()) fill->fillAmount = C::currentExp;
    CheckAvailableModes();
}

// A bounce of the bar and a fill to the new experience; a level-up that lands exactly on 0
// first runs the bar full, then empties it. Real time: the survival result freezes the game.
engine::Routine CustomGameManager::AnimateExperienceBar() {
    engine::UIImage* fill = playerEXPFill.Get();
    if (!fill) co_return;
    const bool landedOnZero = C::currentExp == 0.0f;
    // Runs as a coroutine of its own, so the fill and the bounce play side by side and a bar
    // without a parent still fills.
    StartCoroutine(AnimateFill(landedOnZero ? 1.0f : C::currentExp, landedOnZero));
    engine::Transform* bar = fill->transform().parent();
    if (!bar) co_return;
    engine::Handle<engine::Transform> barHandle = bar;
    const float rest = bar->localScale().x;
    constexpr float kBounceScale = 0.7f;
    constexpr float kRestScale = 0.56691f;
    constexpr float kLegSeconds = 0.4f;
    // The first leg grows from the current scale to 0.7, the second shrinks to the fixed 0.56691.
    // Ending on a constant means that a bounce begun during another still finishes at the same
    // size.
    for (int leg = 0; leg < 2; ++leg) {
        const float from = leg == 0 ? rest : kBounceScale;
        const float to = leg == 0 ? kBounceScale : kRestScale;
        float t = 0.0f;
        while (true) {
            // Capped at 1, so a long frame cannot overrun: at t = 0.5 of 0.4 seconds k is 1. The
            // loop ends after the scale is written, which makes the last frame land on the leg's
            // end value.
            const float k = std::min(t / kLegSeconds, 1.0f);
            const float eased = engine::Evaluate(leg == 0 ? engine::Ease::OutBack : engine::Ease::InBack, k);
            const float s = from + (to - from) * eased;
            engine::Transform* b = barHandle.Get();
            if (!b) co_return;
            b->SetLocalScale({s, s, 1.0f});
            if (k >= 1.0f) break;
            co_await engine::NextFrame();
            t += engine::Time::unscaledDeltaTime();
        }
    }
}

// Each leg takes half a second of real time. With thenEmpty a bar at 0.8 goes to 1 and then from 1
// to 0; otherwise one leg runs to the target, so 0.2 to 0.5 stands at 0.35 halfway.
engine::Routine CustomGameManager::AnimateFill(float to, bool thenEmpty) {
    constexpr float seconds = 0.5f;
    engine::Handle<engine::UIImage> handle = playerEXPFill;
    engine::UIImage* fill = handle.Get();
    if (!fill) co_return;
    const float from = fill->fillAmount;
    for (int leg = 0; leg < (thenEmpty ? 2 : 1); ++leg) {
        const float a = leg == 0 ? from : 1.0f;
        const float b = leg == 0 ? to : 0.0f;
        float t = 0.0f;
        while (true) {
            const float k = std::min(t / seconds, 1.0f);
            // Resolved again on each pass, as the image may be gone after a frame's wait.
            engine::UIImage* image = handle.Get();
            if (!image) co_return;
            image->fillAmount = a + (b - a) * k;
            if (k >= 1.0f) break;
            co_await engine::NextFrame();
            t += engine::Time::unscaledDeltaTime();
        }
    }
}

void CustomGameManager::CheckAvailableModes() {
    for (const ModeCard& card : kModeCards)
        SetupGameMode((this->*card.button).Get(), (this->*card.unlockText).Get(), ModeTable::Row(card.mode).unlockedKey,
                      C::UnlockLevel[card.mode]);
}

void CustomGameManager::SetupGameMode(engine::UIImage* mode, engine::UIText* modeTxt, std::string_view playerPrefKey,
                                      int unlockLevel) {
    const bool locked = C::playerLevel < unlockLevel;
    // The card's second child is the cover shown while the mode is locked, so the order of the
    // card's children matters. The count is tested first because index 1 needs at least two.
    if (mode && mode->gameObject().ChildCount() > 1) mode->gameObject().ChildObject(1)->SetActive(locked);
    if (modeTxt) modeTxt->SetText(std::to_string(unlockLevel));
    // The stored key makes the news mark appear once per mode: the first check after the unlock
    // finds 0, writes 1 and shows the mark, and later checks leave it alone. OnClickYes hides it.
    if (!locked && engine::Prefs::GetInt(playerPrefKey, 0) == 0) {
        engine::Prefs::SetInt(playerPrefKey, 1);
        Show(Mark, true);
    }
}

}  // namespace Tumblekin
