/*
 * Makes the match's components known to the engine by name, so that they can be created and filled
 * in by name, and makes methods of three of them callable from buttons. RegisterMatchComponents is
 * the single way in: it installs the referee and the progression content check, then runs one
 * small helper per component. A helper builds a registration from a type name, the registry and,
 * where there are any, pairs of field names and member pointers. The helpers keep no state of
 * their own; their results live in the registry and in UIActions.
 */
#include "match/MatchRegistrations.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UINavigator.h"
#include "engine/ui/UIText.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "fighters/cameraDualJoystick.h"
#include "match/BossLevelPropManager.h"
#include "match/Createrrain.h"
#include "match/CustomGameManager.h"
#include "match/CustomObjectDropper.h"
#include "match/DuelLauncher.h"
#include "match/DuelMatch.h"
#include "match/GameBegin.h"
#include "match/GareManager.h"
#include "match/LoadSceneManager.h"
#include "match/LoadingFirst.h"
#include "match/MatchReferee.h"
#include "match/MatchStarted.h"
#include "match/MovibleObject.h"
#include "match/Parralax.h"
#include "match/Payouts.h"
#include "match/ProgressionRules.h"
#include "match/ProgressionTuning.h"
#include "match/SuddenDeath.h"
#include "match/SurvivalAttacker.h"
#include "match/SurvivalManager.h"
#include "match/SurvivorMapGeneration.h"
#include "match/TimerText.h"
#include "match/TransisionScene.h"
#include "match/appTimeOrCol.h"
#include "match/chutebloc.h"
#include "match/endgame.h"
#include "match/makeview.h"
#include "match/meteore.h"
#include "match/roundGo.h"
#include "match/transitionInScene.h"
#include "match/waveModulation.h"

namespace Tumblekin {
namespace {

// The pattern for the helpers below: the const local is never read again, because constructing it
// is what enters the type in the registry. In the field list the string is the name a value goes
// by, and the member pointer says where it is written. Renaming the C++ member therefore leaves
// the name as it was, while changing the string cuts off data that uses the old one.
void RegisterAppTimeOrCol(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<appTimeOrCol> k_appTimeOrCol("appTimeOrCol", registry, [](auto& f) {
        f.Field("ObjectApparaitre", &appTimeOrCol::ObjectApparaitre).Field("time", &appTimeOrCol::time);
    });
}

void RegisterBossLevelPropManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<BossLevelPropManager> k_BossLevelPropManager(
        "BossLevelPropManager", registry, [](auto& f) { f.Field("props", &BossLevelPropManager::props); });
}

// The name "time" is also used by appTimeOrCol and roundGo. Each list belongs to its own
// registration, so the name binds to a different member in each and they do not clash.
void RegisterChutebloc(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<chutebloc> k_chutebloc("chutebloc", registry,
                                                               [](auto& f) { f.Field("time", &chutebloc::time); });
}

void RegisterCreaterrain(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Createrrain> k_Createrrain("Createrrain", registry, [](auto& f) {
        using C = Createrrain;
        // Names follow the members' exact spelling and mixed case, such as MinPosition beside
        // xpos, because "minPosition" would be a different string.
        f.Field("blocPoolPosition", &C::blocPoolPosition)
            .Field("fireTime", &C::fireTime)
            .Field("bloc", &C::bloc)
            .Field("MinPosition", &C::MinPosition)
            .Field("MaxPosition", &C::MaxPosition)
            .Field("maxEnemies", &C::maxEnemies)
            .Field("xpos", &C::xpos)
            .Field("ypos", &C::ypos)
            .Field("hauteurObjectmin", &C::hauteurObjectmin)
            .Field("hauteurObjectmax", &C::hauteurObjectmax)
            .Field("TimeDepartBloc", &C::TimeDepartBloc);
    });
}

// Works in two parts for two kinds of caller: the field list fills in the manager's members, and
// the actions after it let buttons call its methods. The match state that the referee reads,
// gameStarted, isGameOver and currentGameMode, is not on the list, so it gets no value this way.
void RegisterCustomGameManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomGameManager> k_CustomGameManager(
        "CustomGameManager", registry, [](auto& f) {
            using M = CustomGameManager;
            // Two of these handles matter beyond the manager: MatchReferee::Shop looks for the
            // ShopScreen on customBuyMenu, and AimStick returns rightJoystick. If either is left
            // empty, the referee answers null. Also, tutorialFinger and TutFinger are separate
            // members, as are Survival and survivalMode, so a value given to one does not reach
            // the other.
            f.Field("playerEXPFill", &M::playerEXPFill)
                .Field("playerLevelText", &M::playerLevelText)
                .Field("loadingScreen", &M::loadingScreen)
                .Field("mainMenu", &M::mainMenu)
                .Field("Content", &M::Content)
                .Field("customBuyMenu", &M::customBuyMenu)
                .Field("settingsMenu", &M::settingsMenu)
                .Field("rateusMenu", &M::rateusMenu)
                .Field("DialogReturnToMain", &M::DialogReturnToMain)
                .Field("DialogQuit", &M::DialogQuit)
                .Field("lose", &M::lose)
                .Field("win", &M::win)
                .Field("Survival", &M::Survival)
                .Field("threePlayersMode", &M::threePlayersMode)
                .Field("threePlayersModeTxt", &M::threePlayersModeTxt)
                .Field("fourPlayersMode", &M::fourPlayersMode)
                .Field("fourPlayersModeTxt", &M::fourPlayersModeTxt)
                .Field("bossMode", &M::bossMode)
                .Field("bossModeTxt", &M::bossModeTxt)
                .Field("survivalMode", &M::survivalMode)
                .Field("survivalModeTxt", &M::survivalModeTxt)
                .Field("survivalModeSquidGame", &M::survivalModeSquidGame)
                .Field("survivalModeTxtSquidGame", &M::survivalModeTxtSquidGame)
                .Field("survivalModeSprunki", &M::survivalModeSprunki)
                .Field("survivalModeTxtSprunki", &M::survivalModeTxtSprunki)
                .Field("header", &M::header)
                .Field("pause", &M::pause)
                .Field("resume", &M::resume)
                .Field("restart", &M::restart)
                .Field("home", &M::home)
                .Field("skipLevel", &M::skipLevel)
                .Field("tutorialFinger", &M::tutorialFinger)
                .Field("TutFinger", &M::TutFinger)
                .Field("FightImage", &M::FightImage)
                .Field("YouLoseImg", &M::YouLoseImg)
                .Field("YouWinImg", &M::YouWinImg)
                .Field("cash", &M::cash)
                .Field("mapDisplay", &M::mapDisplay)
                .Field("randomMap", &M::randomMap)
                .Field("mapName", &M::mapName)
                .Field("playerDisplay", &M::playerDisplay)
                .Field("Mark", &M::Mark)
                .Field("joystick", &M::joystick)
                .Field("rightJoystick", &M::rightJoystick)
                .Field("keyHints", &M::keyHints)
                .Field("padHints", &M::padHints)
                .Field("gameOverWinCash", &M::gameOverWinCash)
                .Field("gameOverWinXpPoints", &M::gameOverWinXpPoints)
                .Field("gameOverLoseCash", &M::gameOverLoseCash)
                .Field("gameOverLoseXpPoints", &M::gameOverLoseXpPoints)
                .Field("SurvivalCash", &M::SurvivalCash)
                .Field("SurvivalExperience", &M::SurvivalExperience)
                .Field("Kills", &M::Kills)
                .Field("currentWeapon", &M::currentWeapon)
                .Field("currentSkin", &M::currentSkin);
        });
    // The operations the scene's buttons call by name.
    using M = CustomGameManager;
    using engine::UIActions;
    // An action pairs a text name with a method pointer, and the name is what a button refers to.
    // When a method is renamed, only the pointer has to change; the string must stay unless the
    // buttons change too. Register is a static call that takes no registry, so these actions do
    // not depend on which registry the helper was given.
    UIActions::Register<M>("StartGameTwoPlayers", &M::StartGameTwoPlayers);
    UIActions::Register<M>("StartGameThreePlayers", &M::StartGameThreePlayers);
    UIActions::Register<M>("StartGameFourPlayers", &M::StartGameFourPlayers);
    UIActions::Register<M>("StartBossMode", &M::StartBossMode);
    UIActions::Register<M>("StartSurvival", &M::StartSurvival);
    UIActions::Register<M>("StartSurvivalSquidGame", &M::StartSurvivalSquidGame);
    UIActions::Register<M>("StartSurvivalSprunki", &M::StartSurvivalSprunki);
    UIActions::Register<M>("OnClickPause", &M::OnClickPause);
    UIActions::Register<M>("OnClickResume", &M::OnClickResume);
    UIActions::Register<M>("OnClickRestart", &M::OnClickRestart);
    UIActions::Register<M>("OnClickWatchAdSkipLevel", &M::OnClickWatchAdSkipLevel);
    UIActions::Register<M>("OnClickBuyMenu", &M::OnClickBuyMenu);
    UIActions::Register<M>("OpenSettingsMenu", &M::OpenSettingsMenu);
    UIActions::Register<M>("MainMenuDialog", &M::MainMenuDialog);
    // There are two yes/no pairs, and each name leads to its own method. A button wired to
    // OnClickYes does not reach OnClickQuitYes, so check which pair a dialog uses before copying
    // its buttons.
    UIActions::Register<M>("OnClickYes", &M::OnClickYes);
    UIActions::Register<M>("OnClickNo", &M::OnClickNo);
    UIActions::Register<M>("OnBack", &M::OnBack);
    UIActions::Register<M>("OnClickQuitYes", &M::OnClickQuitYes);
    UIActions::Register<M>("OnClickQuitNo", &M::OnClickQuitNo);
    UIActions::Register<M>("ChangeLevel", &M::ChangeLevel);
    UIActions::Register<M>("OnTestingLevel", &M::OnTestingLevel);
    UIActions::Register<M>("OnTestingWeapon", &M::OnTestingWeapon);
    UIActions::Register<M>("ShowMainMenu", &M::ShowMainMenu);
}

void RegisterCustomObjectDropper(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<CustomObjectDropper> k_CustomObjectDropper(
        "CustomObjectDropper", registry, [](auto& f) {
            using D = CustomObjectDropper;
            f.Field("startPoint", &D::startPoint)
                .Field("endPoint", &D::endPoint)
                .Field("objectToDrop", &D::objectToDrop)
                .Field("startingDelay", &D::startingDelay)
                .Field("delay", &D::delay)
                .Field("activeTimeInSeconds", &D::activeTimeInSeconds);
        });
}

// The empty field list means that DuelLauncher takes no values by name; beyond its type name, it
// offers only the OpenDuel action.
void RegisterDuelLauncher(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<DuelLauncher> k_DuelLauncher("DuelLauncher", registry, [](auto&) {});
    engine::UIActions::Register<DuelLauncher>("OpenDuel", &DuelLauncher::OpenDuel);
}

void RegisterDuelMatch(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<DuelMatch> k_DuelMatch("DuelMatch", registry, [](auto& f) {
        // The duel has its own rightJoystick, keyHints and padHints, apart from the game manager's
        // members of the same names. MatchReferee::AimStick reads only the manager's stick, so
        // setting the one here does not change its answer. Strikes need no handle from this list:
        // MatchReferee::OnDuelStrike looks the DuelMatch up each time.
        f.Field("blueFighter", &DuelMatch::blueFighter)
            .Field("redFighter", &DuelMatch::redFighter)
            .Field("blueHealth", &DuelMatch::blueHealth)
            .Field("redHealth", &DuelMatch::redHealth)
            .Field("blueWins", &DuelMatch::blueWins)
            .Field("redWins", &DuelMatch::redWins)
            .Field("prompt", &DuelMatch::prompt)
            .Field("keyHints", &DuelMatch::keyHints)
            .Field("padHints", &DuelMatch::padHints)
            .Field("leftStickArea", &DuelMatch::leftStickArea)
            .Field("rightJoystick", &DuelMatch::rightJoystick)
            .Field("damagePerStrength", &DuelMatch::damagePerStrength)
            .Field("strikeRecoverySeconds", &DuelMatch::strikeRecoverySeconds);
    });
    engine::UIActions::Register<DuelMatch>("OnClickHome", &DuelMatch::OnClickHome);
    engine::UIActions::Register<DuelMatch>("OnClickRematch", &DuelMatch::OnClickRematch);
}

void RegisterEndgame(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<endgame> k_endgame("endgame", registry, [](auto& f) {
        // STOP is not listed: the referee sets it on the zones it finds once the match is decided,
        // so it is match state and not a value to fill in.
        f.Field("timeToReset", &endgame::timeToReset)
            .Field("doubleObject", &endgame::doubleObject)
            .Field("Bomb", &endgame::Bomb);
    });
}

void RegisterGameBegin(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<GameBegin> k_GameBegin("GameBegin", registry, [](auto& f) {
        // MatchReferee::Camera and ArenaAudio pass on mainCamera and gameAudioSource, and return
        // null if these are left empty. Player1, activeEnemies and activeStickmanEnemies, which
        // the referee also reads, get no value through this list.
        f.Field("Map", &GameBegin::Map)
            .Field("SurvivalMap", &GameBegin::SurvivalMap)
            .Field("BossMap", &GameBegin::BossMap)
            .Field("ThreePlayerMaps", &GameBegin::ThreePlayerMaps)
            .Field("FourPlayerMaps", &GameBegin::FourPlayerMaps)
            .Field("Players", &GameBegin::Players)
            .Field("Enemies", &GameBegin::Enemies)
            .Field("EnemyWithSkins", &GameBegin::EnemyWithSkins)
            .Field("EnemyPositions", &GameBegin::EnemyPositions)
            .Field("mainCamera", &GameBegin::mainCamera)
            .Field("winner", &GameBegin::winner)
            .Field("gameAudioSource", &GameBegin::gameAudioSource);
    });
}

void RegisterGareManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<GareManager> k_GareManager("GareManager", registry, [](auto& f) {
        // Keep each train with its light: GareManager::Update pairs Train1 with AlarmeHaut and
        // Train2 with AlarmeBas, so swapping two handles makes a light warn of the wrong train. An
        // empty handle only leaves that pair's light unchanged. The warning distance and the two
        // colours are static members shared by all instances, so they have no place in a
        // per-object list.
        f.Field("Train1", &GareManager::Train1)
            .Field("Train2", &GareManager::Train2)
            .Field("AlarmeHaut", &GareManager::AlarmeHaut)
            .Field("AlarmeBas", &GareManager::AlarmeBas);
    });
}

void RegisterLoadingFirst(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<LoadingFirst> k_LoadingFirst("LoadingFirst", registry, [](auto& f) {
        // Both handles may stay empty: without loadingBar no percentage is shown, and without
        // fadeOut the load is never held back for the fade. Since loadOnStart is false by default,
        // a loader that should run by itself has to set it; otherwise nothing happens until
        // LoadingScene() is called. With the other defaults, it then waits 3 game seconds and
        // loads "Stickman".
        f.Field("loadingBar", &LoadingFirst::loadingBar)
            .Field("scene", &LoadingFirst::scene)
            .Field("delay", &LoadingFirst::delay)
            .Field("loadOnStart", &LoadingFirst::loadOnStart)
            .Field("fadeOut", &LoadingFirst::fadeOut);
    });
}

void RegisterLoadSceneManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<LoadSceneManager> k_LoadSceneManager("LoadSceneManager", registry, [](auto& f) {
        // Where no value is given, the member initialisers apply: a pause of 3 game seconds, then
        // "MainMenu". The delay here is unrelated to the fields of that name in LoadingFirst and
        // CustomObjectDropper.
        f.Field("delay", &LoadSceneManager::delay).Field("sceneName", &LoadSceneManager::sceneName);
    });
}

void RegisterMakeview(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<makeview> k_makeview("makeview", registry, [](auto& f) {
        using M = makeview;
        f.Field("taille", &M::taille)
            .Field("normaltaille", &M::normaltaille)
            .Field("Maxtaille", &M::Maxtaille)
            .Field("Mintaille", &M::Mintaille)
            .Field("newButtonGrwo", &M::newButtonGrwo);
    });
}

// Even without fields the registration is needed, because it is what makes the type name known to
// the registry.
void RegisterMeteore(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<meteore> k_meteore("meteore", registry, [](auto&) {});
}

void RegisterMovibleObject(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<MovibleObject> k_MovibleObject("MovibleObject", registry, [](auto& f) {
        using M = MovibleObject;
        f.Field("Moove1", &M::Moove1)
            .Field("time1Max", &M::time1Max)
            .Field("Moove2", &M::Moove2)
            .Field("time2Max", &M::time2Max)
            .Field("timePauseMax", &M::timePauseMax)
            .Field("state", &M::state);
    });
}

void RegisterParralax(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Parralax> k_Parralax("Parralax", registry, [](auto& f) {
        // Camera is the member Parralax::Camera; the qualified pointer keeps it apart from the
        // engine's camera class.
        f.Field("Camera", &Parralax::Camera)
            .Field("Background", &Parralax::Background)
            .Field("Speed", &Parralax::Speed)
            .Field("AdaptColor", &Parralax::AdaptColor);
    });
}

void RegisterRoundGo(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<roundGo> k_roundGo("roundGo", registry, [](auto& f) {
        f.Field("rb", &roundGo::rb)
            .Field("turnSpeed", &roundGo::turnSpeed)
            .Field("time", &roundGo::time)
            .Field("sens", &roundGo::sens);
    });
}

void RegisterSuddenDeath(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SuddenDeath> k_SuddenDeath("SuddenDeath", registry, [](auto& f) {
        f.Field("startSeconds", &SuddenDeath::startSeconds)
            .Field("drainPerSecond", &SuddenDeath::drainPerSecond)
            .Field("banner", &SuddenDeath::banner);
    });
}

void RegisterSurvivalAttacker(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SurvivalAttacker> k_SurvivalAttacker(
        "SurvivalAttacker", registry, [](auto& f) { f.Field("corpseSeconds", &SurvivalAttacker::corpseSeconds); });
}

// The static handle SurvivalManager::instance, through which the referee reports kills, is not
// listed, because a field list binds members of a single object.
void RegisterSurvivalManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SurvivalManager> k_SurvivalManager("SurvivalManager", registry, [](auto& f) {
        f.Field("DeathCounter", &SurvivalManager::DeathCounter)
            .Field("DeathCounterGlowIcon", &SurvivalManager::DeathCounterGlowIcon);
    });
}

void RegisterSurvivorMapGeneration(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SurvivorMapGeneration> k_SurvivorMapGeneration(
        "SurvivorMapGeneration", registry, [](auto& f) {
            using G = SurvivorMapGeneration;
            // Copy escalieStablerHauteur exactly, as it does not follow the spelling of
            // escalierHauteur. The three separationHauteurElement values are separate members and
            // not one list, so a fourth would need a new member and a line of its own.
            f.Field("EscalierMonte", &G::EscalierMonte)
                .Field("EscalierDescend", &G::EscalierDescend)
                .Field("EscalierStable", &G::EscalierStable)
                .Field("Propulseur", &G::Propulseur)
                .Field("Plateform", &G::Plateform)
                .Field("TypeObject", &G::TypeObject)
                .Field("profond", &G::profond)
                .Field("escalierHauteur", &G::escalierHauteur)
                .Field("escalieStablerHauteur", &G::escalieStablerHauteur)
                .Field("separationEntreElement", &G::separationEntreElement)
                .Field("separationHauteurElement1", &G::separationHauteurElement1)
                .Field("separationHauteurElement2", &G::separationHauteurElement2)
                .Field("separationHauteurElement3", &G::separationHauteurElement3)
                .Field("NumberReset", &G::NumberReset);
        });
}

void RegisterTimerText(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TimerText> k_TimerText("TimerText", registry, [](auto& f) {
        f.Field("startingText", &TimerText::startingText)
            .Field("totalTime", &TimerText::totalTime)
            .Field("timeText", &TimerText::timeText);
    });
}

void RegisterTransisionScene(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TransisionScene> k_TransisionScene("TransisionScene", registry, [](auto& f) {
        f.Field("Transparent", &TransisionScene::Transparent)
            .Field("SpeedTrans", &TransisionScene::SpeedTrans)
            .Field("Transition", &TransisionScene::Transition);
    });
}

// Easily confused with TransisionScene, which shares the field names Transparent, SpeedTrans and
// Transition. They are separate types: LoadingFirst::fadeOut accepts only a transitionInScene, and
// OneTime is registered only here.
void RegisterTransitionInScene(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<transitionInScene> k_transitionInScene(
        "transitionInScene", registry, [](auto& f) {
            f.Field("Transparent", &transitionInScene::Transparent)
                .Field("SpeedTrans", &transitionInScene::SpeedTrans)
                .Field("Transition", &transitionInScene::Transition)
                .Field("OneTime", &transitionInScene::OneTime);
        });
}

// Uses the constructor that takes no field list, where DuelLauncher and meteore pass an empty one.
// In all three cases no field can be set by name.
void RegisterWaveModulation(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<waveModulation> k_waveModulation("waveModulation", registry);
}

}  // namespace

// Has to run before any scene is loaded, since a type must be registered by the time something
// asks for it by name. A new component needs both a helper above and a call here; a helper without
// its call registers nothing.
void RegisterMatchComponents(engine::ComponentRegistry& registry) {
    // Fighters and weapons report to the match from their first step on.
    MatchReferee::Install();
    ProgressionTuning::RegisterContentCheck();
    // No helper below uses what another has registered, so their order carries no meaning and a
    // new call can go where it is easiest to find.
    RegisterAppTimeOrCol(registry);
    RegisterBossLevelPropManager(registry);
    RegisterChutebloc(registry);
    RegisterCreaterrain(registry);
    RegisterCustomGameManager(registry);
    RegisterCustomObjectDropper(registry);
    RegisterDuelLauncher(registry);
    RegisterDuelMatch(registry);
    RegisterEndgame(registry);
    RegisterGameBegin(registry);
    RegisterGareManager(registry);
    RegisterLoadingFirst(registry);
    RegisterLoadSceneManager(registry);
    RegisterMakeview(registry);
    RegisterMeteore(registry);
    RegisterMovibleObject(registry);
    RegisterParralax(registry);
    RegisterRoundGo(registry);
    RegisterSuddenDeath(registry);
    RegisterSurvivalAttacker(registry);
    RegisterSurvivalManager(registry);
    RegisterSurvivorMapGeneration(registry);
    RegisterTimerText(registry);
    RegisterTransisionScene(registry);
    RegisterTransitionInScene(registry);
    RegisterWaveModulation(registry);
}

}  // namespace Tumblekin
