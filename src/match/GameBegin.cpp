#include "match/GameBegin.h"

#include <algorithm>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "fighters/cameraDualJoystick.h"
#include "match/CustomGameManager.h"
#include "match/ProgressionRules.h"
#include "state/CustomConstants.h"
#include "state/SaturatingCounter.h"
#include "state/StoreKeys.h"
#include "weapons/weaponChoose.h"
#include "engine/storage/Prefs.h"

namespace Tumblekin {
namespace {

std::string Label(int number) { return std::to_string(number) + "P"; }

void SetLabelText(engine::TextRenderer* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetIconAlpha(engine::SpriteRenderer* icon, float alpha) {
    if (!icon) return;
    engine::Color color = icon->color;
    color.a = alpha;
    icon->color = color;
}

}  // namespace

void GameBegin::Awake() {
    instance = this;
    CustomConstants::LoadAtSceneStart();
}

void GameBegin::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// ------------------------------------------------------------------ the three set-ups

void GameBegin::StartPlaying() {
    PlayerSetup();
    SetupEnemies();
    SetupRegularMap();
    SetupCamera();
}

void GameBegin::StartPlayingBoss() {
    PlayerSetup();
    SetupBosses();
    SetupRegularMap();
    SetupCamera();
}

// The survival map brings its own opponents.
void GameBegin::StartPlayingSurvival(int MapNumber) {
    PlayerSetup();
    SetupSurvivalMap(MapNumber);
    SetupCamera();
}

void GameBegin::PlayerSetup() {
    activeEnemies = CustomConstants::VSEnemies;
    int selected = CustomConstants::PlayerSelected;
    if (!IsPlayable(selected)) {
        // An edited or damaged save: play the first character rather than leave the match without
        // a fighter to steer (a match that could never end).
        engine::Log::Warning("GameBegin: the saved character " + std::to_string(selected) + " is not in Players (" +
                             std::to_string(Players.size()) + " entries); playing character 0");
        selected = 0;
        if (!IsPlayable(selected)) {
            engine::Log::Error("GameBegin: Players has no character 0");
            return;
        }
    }
    engine::GameObject* copy = engine::Instantiate(*Players[static_cast<size_t>(selected)]);
    Player* fighter = SpawnFighter(copy);
    if (!fighter) return;
    Player1 = fighter;
    if (cameraDualJoystick* camera = mainCamera.Get(); camera && fighter->Head)
        camera->targets.push_back(&fighter->Head->transform());
    RegisterFighter(*fighter, 1);
}

void GameBegin::SetupEnemies() {
    if (activeEnemies == 1) {
        if (ProgressionRules::IsBossLevelOfDuel(CustomConstants::levelCount2P)) {
            if (Player* boss = ActivateBoss(CustomConstants::bossCountTwoPlayer)) RegisterFighter(*boss, 2);
            return;
        }
        const bool skinned = engine::Prefs::GetInt(StoreKeys::SpecailSkin, 0) != 0;
        Player* enemy = skinned ? SpawnEnemyFromTemplate(EnemyWithSkins, 0)
                                : (Enemies.empty() || !Enemies[0] ? nullptr : SpawnEnemyCopy(*Enemies[0], 0));
        if (!enemy) return;
        EquipWeapon(*enemy, CustomConstants::weaponR);
        RegisterFighter(*enemy, 2);
        return;
    }
    int w = CustomConstants::weaponR;
    for (int j = 0; j < activeEnemies; ++j) {
        Player* enemy = Enemies.empty() || !Enemies[0] ? nullptr : SpawnEnemyCopy(*Enemies[0], j);
        const bool last = j + 1 == activeEnemies;
        if (enemy) SetupCrowdedEnemy(*enemy, w > kLastEnemyWeaponLimit && last ? 0 : w, j + 2);
        w += 1;
        // The three-fighter brawl pairs the ordinary enemy with a skinned one.
        if (activeEnemies == 2) {
            if (Player* skinned = SpawnEnemyFromTemplate(EnemyWithSkins, j + 1))
                SetupCrowdedEnemy(*skinned, w, j + 3);
            w += 1;
            j += 1;
        }
    }
}

void GameBegin::SetupBosses() {
    Player* boss = ActivateBoss(CustomConstants::bossCount);
    // In memory only: the next match start puts the saved weapon back.
    CustomConstants::weaponR.SetInMemory(SaturatingCounter::Add(CustomConstants::weaponR, 1));
    if (boss) RegisterFighter(*boss, 2);
}

void GameBegin::SetupCamera() {
    cameraDualJoystick* camera = mainCamera.Get();
    if (!camera) return;
    for (auto& handle : activeStickmanEnemies)
        if (Player* enemy = handle.Get(); enemy && enemy->Head) camera->targets.push_back(&enemy->Head->transform());
}

void GameBegin::OnGameStart() {
    Release(Player1.Get());
    for (auto& handle : activeStickmanEnemies) Release(handle.Get());
    for (auto& label : playerCountTexts) SetLabelText(label.Get(), "");
    for (auto& icon : playerArrowIcons) SetIconAlpha(icon.Get(), kReleasedIconAlpha);
}

void GameBegin::CleanGameplay() {
    DestroyAllPlayers();
    DestroyMap();
}

// ------------------------------------------------------------------ maps

const GameBegin::MapList& GameBegin::CurrentMapList() const {
    CustomGameManager* manager = CustomGameManager::Existing();
    const Constants mode = manager ? manager->currentGameMode : Constants::MainMenu;
    switch (mode) {
        case Constants::FourPlayerMode: return FourPlayerMaps;
        case Constants::ThreePlayerMode: return ThreePlayerMaps;
        case Constants::BossMode: return BossMap;
        default: return Map;
    }
}

int GameBegin::ChosenMapIndex() {
    return CustomConstants::mapSelected != 0 ? CustomConstants::mapSelected : CustomConstants::mapSequence;
}

void GameBegin::WrapMapSequence(int n) {
    if (CustomConstants::mapSequence < n) return;
    CustomConstants::mapSequence = 1;
}

void GameBegin::SetupRegularMap() {
    WrapMapSequence(static_cast<int>(CurrentMapList().size()));
    SetupMap(ChosenMapIndex());
}

// The chooser's index belongs to whichever mode's list was on the menu when it was picked, and the
// modes' lists differ in length; a choice past the end of this mode's list stands for one of its
// own maps (entry 0 is the sequence marker, so the choice wraps over entries 1..n-1) rather than
// leaving the match without ground.
int GameBegin::MapIndexInList(int mapIndex, int listLength) {
    if (listLength <= 0) return -1;
    if (listLength == 1) return 0;
    if (mapIndex >= 0 && mapIndex < listLength) return mapIndex;
    const int playable = listLength - 1;
    return 1 + ((mapIndex - 1) % playable + playable) % playable;
}

void GameBegin::SetupMap(int mapIndex) {
    const MapList& maps = CurrentMapList();
    const int index = MapIndexInList(mapIndex, static_cast<int>(maps.size()));
    if (index < 0) {
        engine::Log::Error("GameBegin: the mode has no maps to build map " + std::to_string(mapIndex));
        return;
    }
    SetupMap(maps[static_cast<size_t>(index)]);
}

void GameBegin::SetupMap(const std::shared_ptr<engine::Template>& map) {
    if (engine::GameObject* old = activeMap.Get()) engine::Destroy(old);
    activeMap = nullptr;
    if (!map) return;
    activeMap = engine::Instantiate(*map);
}

// Entries past the three modes' own maps belong to the survival mode: its runs take turns over
// its first map and these, so the quarry comes round every other run.
int GameBegin::SurvivalMapIndex(int index, int listLength, int runCounter) {
    constexpr int kModeMaps = 3;
    if (index != 0 || listLength <= kModeMaps) return index;
    const int choices = 1 + (listLength - kModeMaps);
    const int turn = ((runCounter - 1) % choices + choices) % choices;
    return turn == 0 ? 0 : kModeMaps + turn - 1;
}

void GameBegin::SetupSurvivalMap(int requested) {
    const int index = SurvivalMapIndex(requested, static_cast<int>(SurvivalMap.size()), CustomConstants::levelCountSurvival);
    if (index < 0 || index >= static_cast<int>(SurvivalMap.size())) {
        engine::Log::Error("GameBegin: no survival map " + std::to_string(index) + " (" +
                           std::to_string(SurvivalMap.size()) + " entries)");
        return;
    }
    SetupMap(SurvivalMap[static_cast<size_t>(index)]);
}

void GameBegin::DestroyAllPlayers() {
    if (Player* human = Player1.Get()) engine::Destroy(&human->transform().root()->gameObject());
    for (auto& handle : activeStickmanEnemies)
        if (Player* enemy = handle.Get()) engine::Destroy(&enemy->transform().root()->gameObject());
}

// A map built for a match leaves traces (effects, thrown objects) all over the scene, so the
// whole scene is rebuilt rather than the map alone.
void GameBegin::DestroyMap() {
    engine::GameObject* map = activeMap.Get();
    if (!map) return;
    engine::Destroy(map);
    engine::Runtime::Get().LoadScene(engine::Runtime::Get().ActiveSceneName());
}

// ------------------------------------------------------------------ fighters

int GameBegin::WeaponGivenTo(const Player* fighter) const {
    for (const auto& [handle, weapon] : givenWeapons_)
        if (handle.Get() == fighter) return weapon;
    return -1;
}

Player* GameBegin::SpawnFighter(engine::GameObject* copy) {
    if (!copy) return nullptr;
    copy->SetActive(true);
    Player* fighter = copy->GetComponent<Player>();
    if (!fighter) {
        engine::Log::Error("GameBegin: fighter \"" + copy->name + "\" has no Player component");
        engine::Destroy(copy);
        return nullptr;
    }
    Freeze(*fighter);
    return fighter;
}

engine::Vec2 GameBegin::SpawnPoint(int position) const {
    if (position < 0 || position >= static_cast<int>(EnemyPositions.size()) || !EnemyPositions[static_cast<size_t>(position)]) {
        engine::Log::Error("GameBegin: no enemy spawn point " + std::to_string(position) + " (" +
                           std::to_string(EnemyPositions.size()) + " entries)");
        return {};
    }
    const engine::Vec3 point = EnemyPositions[static_cast<size_t>(position)]->position();
    return {point.x, point.y};
}

Player* GameBegin::SpawnEnemyCopy(const engine::GameObject& original, int position) {
    Player* enemy = SpawnFighter(engine::Instantiate(original, SpawnPoint(position), 0.0f));
    if (enemy) activeStickmanEnemies.push_back(enemy);
    return enemy;
}

Player* GameBegin::SpawnEnemyFromTemplate(const std::shared_ptr<engine::Template>& source, int position) {
    if (!source) {
        engine::Log::Error("GameBegin: EnemyWithSkins is not set");
        return nullptr;
    }
    Player* enemy = SpawnFighter(engine::Instantiate(*source, SpawnPoint(position), 0.0f));
    if (enemy) activeStickmanEnemies.push_back(enemy);
    return enemy;
}

// Bosses stand in the scene already, armed with their own weapons.
bool GameBegin::IsPlayable(int index) const {
    return index >= 0 && index < static_cast<int>(Players.size()) && Players[static_cast<size_t>(index)];
}

bool GameBegin::IsBoss(int index) const {
    return index >= 1 && index < static_cast<int>(Enemies.size()) && Enemies[static_cast<size_t>(index)];
}

Player* GameBegin::ActivateBoss(int index) {
    if (!IsBoss(index)) {
        // A saved boss number out of the list (an edited save) falls back to the first boss:
        // without an opponent the match could never be won.
        engine::Log::Warning("GameBegin: the saved boss " + std::to_string(index) + " is not in Enemies (" +
                             std::to_string(Enemies.size()) + " entries); the first boss fights");
        index = 1;
        if (!IsBoss(index)) {
            engine::Log::Error("GameBegin: Enemies holds no boss");
            return nullptr;
        }
    }
    Player* boss = SpawnFighter(Enemies[static_cast<size_t>(index)].Get());
    if (boss) activeStickmanEnemies.push_back(boss);
    return boss;
}

void GameBegin::SetupCrowdedEnemy(Player& enemy, int weapon, int labelNumber) {
    EquipWeapon(enemy, weapon);
    SetCrowdedHealthBar(enemy);
    RegisterFighter(enemy, labelNumber);
}

void GameBegin::RegisterFighter(Player& fighter, int labelNumber) {
    SetLabelText(fighter.playerCountDisplay.Get(), Label(labelNumber));
    playerCountTexts.push_back(fighter.playerCountDisplay);
    playerArrowIcons.push_back(fighter.playerHeaderIcon);
}

void GameBegin::Freeze(Player& fighter) const {
    if (engine::Rigidbody2D* head = fighter.Head.Get()) head->bodyType = engine::BodyType::Static;
}

void GameBegin::Release(Player* fighter) const {
    if (!fighter) return;
    if (engine::Rigidbody2D* head = fighter->Head.Get()) head->bodyType = engine::BodyType::Dynamic;
}

// The health bar draws a narrow background of scale 0.3 its own way (see barre).
void GameBegin::SetCrowdedHealthBar(Player& enemy) const {
    barre* bar = enemy.healthBar.Get();
    if (!bar) return;
    bar->Hp = kCrowdedHp;
    engine::GameObject* red = bar->RedBar.Get();
    if (!red) return;
    red->transform().SetLocalScale({barre::kNarrowBar, 1.0f, 0.0f});
    if (engine::Transform* frame = red->transform().parent()) {
        const engine::Vec3 scale = frame->localScale();
        frame->SetLocalScale({kCrowdedBarWidth, scale.y, 0.0f});
    }
}

// The opponent templates carry their weapon set, switched off; the chooser switches one weapon on.
// The saved opponents' weapon is a weapon number (1 is the Sword), the chooser counts rows from 0:
// handing it the number as a row would serve the rotation's skipped weapons and skip others.
void GameBegin::EquipWeapon(Player& enemy, int weaponNumber) {
    givenWeapons_.emplace_back(&enemy, weaponNumber);
    if (weaponChoose* chooser = enemy.GetComponentInChildren<weaponChoose>(true))
        chooser->ChooseWeapon(ChooserRowOf(weaponNumber));
}

int GameBegin::ChooserRowOf(int weaponNumber) {
    // 0 keeps its meaning for the chooser: the saved opponents' weapon.
    return weaponNumber == 0 ? 0 : weaponNumber - 1;
}

}  // namespace Tumblekin
