/*
 * Runs a two-fighter duel on one screen, from the first touch to a winner. Awake borrows the match
 * manager that outlives the scene, lending it the duel's aim stick, and the manager is given back
 * on leaving. Update waits for input to start the fight, and from then on OnStrike lowers the
 * health of the struck side until Defeat sets the winner. A winner other than 0 stops further
 * strikes, so the result cannot change.
 */
#include "weapons/DuelMatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "state/StoreKeys.h"
#include "weapons/EpeDoublePlayer.h"

namespace Tumblekin {
namespace {

// The kept manager shows its menu again once the menu scene has been rebuilt around it.
engine::Routine ShowMenuAfterLoad(int loadsBefore) {
    co_await engine::WaitUntil([loadsBefore] { return engine::Runtime::Get().SceneLoadCount() > loadsBefore; });
    // Looked up again after the wait, because the manager seen before the load may be gone by now.
    if (CustomGameManager* manager = CustomGameManager::Existing()) manager->ShowMainMenu();
}

void ShowObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Before any fighter or sword starts, so that they take the duel's aim stick from the manager.
void DuelMatch::Awake() {
    TakeOverManager();
    // The bars are filled images whatever the scene says: their fill is the health.
    for (auto* bar : {blueHealth.Get(), redHealth.Get()})
        if (bar) bar->type = engine::UIImage::Type::Filled;
}

void DuelMatch::TakeOverManager() {
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager) return;
    managerTaken_ = true;
    // Saved before the next line replaces it; GiveBackManager puts this stick back.
    menuStick_ = manager->rightJoystick;
    if (RightJoystick* stick = rightJoystick.Get()) manager->rightJoystick = stick;
    // The duel has no menu phase of its own in the manager: the sticks stay still until touched.
    manager->gameStarted = true;
    manager->isGameOver = false;
    engine::Transform& root = manager->transform();
    if (root.childCount() > 0) root.GetChild(0)->gameObject().SetActive(false);
}

void DuelMatch::GiveBackManager() {
    // Leaving by the home button gives the manager back at once, and OnDestroy calls here again;
    // the flag makes the second call do nothing, so it cannot disturb a menu already shown.
    if (!managerTaken_) return;
    managerTaken_ = false;
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager) return;
    manager->rightJoystick = menuStick_;
    manager->gameStarted = false;
    engine::Transform& root = manager->transform();
    if (root.childCount() > 0) root.GetChild(0)->gameObject().SetActive(true);
}

void DuelMatch::OnDestroy() {
    engine::Input::ClearSecondVirtualStick();
    GiveBackManager();
}

void DuelMatch::Update() {
    PlaceSecondStick();
    RefreshKeyHints();
    if (engine::Input::BackPressed()) {
        OnClickHome();
        return;
    }
    if (!fightStarted && AnyInput()) StartFight();
}

// WASD and the second pad drive the left stick as a finger on its centre, like the aim stick.
void DuelMatch::PlaceSecondStick() const {
    engine::RectTransform* area = leftStickArea.Get();
    if (!area) return;
    const engine::Rect screen = area->GetScreenRect();
    // Set anew each frame, so the stick follows its area when the layout changes.
    engine::Input::SetSecondVirtualStick(screen.Center(), screen.width * RightJoystick::kMaxInput);
}

bool DuelMatch::AnyInput() const { return engine::Input::touchCount() > 0; }

void DuelMatch::StartFight() {
    fightStarted = true;
    ShowObject(prompt, false);
    ShowHealth();
    ArmSwords();
}

void DuelMatch::ArmSwords() const {
    // Either fighter may be missing. Swords on inactive children are activated too.
    for (const Player* fighter : {blueFighter.Get(), redFighter.Get()})
        if (fighter)
            for (EpeDoublePlayer* sword : fighter->GetComponentsInChildren<EpeDoublePlayer>(true)) sword->Activate();
}

bool DuelMatch::Recovering(int side) const {
    // Sides are numbered 1 and 2, the array from 0. Each side recovers on its own, so both
    // fighters can be hurt at the same moment.
    return engine::Time::time() - lastStrikeAt_[side - 1] < strikeRecoverySeconds;
}

void DuelMatch::OnStrike(const Player* fighter, float strength) {
    if (!fightStarted || winner != 0 || !fighter || strength <= 0.0f) return;
    // A fighter that is neither blue nor red gives side 0 and is ignored on the next line, before
    // side - 1 could index outside the array.
    const int side = fighter == blueFighter.Get() ? 1 : fighter == redFighter.Get() ? 2 : 0;
    if (side == 0 || Recovering(side)) return;
    // Only accepted strikes restart the recovery; ignored ones do not prolong it.
    lastStrikeAt_[side - 1] = engine::Time::time();
    float& hp = side == 1 ? blueHp : redHp;
    // hp refers to the member itself, so this changes blueHp or redHp. The floor at 0 keeps the
    // bar's fill from going negative.
    hp = std::max(0.0f, hp - strength * damagePerStrength);
    if (hp <= 0.0f) Defeat(side);
    ShowHealth();
}

void DuelMatch::Defeat(int loserSide) {
    winner = loserSide == 1 ? 2 : 1;
    // Stored in the preferences, so later duels start without the key hints once one duel has been
    // fought to its end.
    engine::Prefs::SetInt(StoreKeys::DuelControlsShown, 1);
    RefreshKeyHints();
    ShowObject(blueWins, winner == 1);
    ShowObject(redWins, winner == 2);
}

void DuelMatch::RefreshKeyHints() const {
    engine::GameObject* hints = keyHints.Get();
    if (!hints) return;
    const bool shown = winner == 0 && engine::Prefs::GetInt(StoreKeys::DuelControlsShown, 0) == 0;
    // Runs every frame, so the object is switched only when its state really differs.
    if (hints->activeSelf() != shown) hints->SetActive(shown);
    const bool padShown = engine::Input::gamepadCount() > 0;
    for (const auto& pad : padHints)
        if (engine::GameObject* line = pad.Get(); line && line->activeSelf() != padShown) line->SetActive(padShown);
}

void DuelMatch::ShowHealth() const {
    if (engine::UIImage* bar = blueHealth.Get()) bar->fillAmount = blueHp;
    if (engine::UIImage* bar = redHealth.Get()) bar->fillAmount = redHp;
}

void DuelMatch::OnClickHome() {
    engine::Runtime& runtime = engine::Runtime::Get();
    // Read before the load is requested, so the waiting routine compares against the count from
    // before the menu scene.
    const int loadsBefore = runtime.SceneLoadCount();
    CustomGameManager* manager = CustomGameManager::Existing();
    GiveBackManager();
    runtime.LoadScene(kMenuScene);
    // Runs on the manager because it must go on after the duel scene, and this object with it, is
    // gone.
    if (manager) manager->StartCoroutine(ShowMenuAfterLoad(loadsBefore));
}

void DuelMatch::OnClickRematch() { engine::Runtime::Get().LoadScene(kDuelScene); }

}  // namespace Tumblekin
