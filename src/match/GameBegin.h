#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Template;
class TextRenderer;
class Transform;
}  // namespace engine

namespace Tumblekin {

class Player;
class cameraDualJoystick;

// The arena of the main scene: for each match it spawns the player's fighter and the opponents,
// labels and arms them, builds the map and hands the heads to the camera. Fighters stand frozen
// until the game manager releases them. The main scene is reloaded for every match, so each
// match gets a fresh arena, which reloads the saved state when it is created.
class GameBegin : public engine::Component {
public:
    using MapList = std::vector<std::shared_ptr<engine::Template>>;

    const char* TypeName() const override { return "GameBegin"; }

    // The arena of the current scene; empty between scenes.
    static inline engine::Handle<GameBegin> instance;

    // Map lists. Entry 0 of the mode lists stands for "follow the map sequence" and is never built.
    MapList Map;              // TwoPlayerMode and every mode without a list of its own
    MapList SurvivalMap;      // 0 SurvivalMode, 1 SquidGame, 2 Sprunki
    MapList BossMap;  // BossMode
    MapList ThreePlayerMaps;  // ThreePlayerMode
    MapList FourPlayerMaps;  // FourPlayerMode

    std::vector<std::shared_ptr<engine::Template>> Players;  // playable characters, by PlayerSelected
    // Entry 0: the ordinary enemy, an inactive fighter that is copied. Entries 1 and on: the
    // bosses, inactive fighters of the scene that are used as they are.
    // The opponents (see above): index 0 is copied, the bosses are used in place.
    std::vector<engine::Handle<engine::GameObject>> Enemies;
    // The ordinary enemy wearing accessories.
    std::shared_ptr<engine::Template> EnemyWithSkins;
    // Spawn points of the computer fighters, in order.
    std::vector<engine::Handle<engine::Transform>> EnemyPositions;
    // The match camera; its targets are the heads it keeps in view.
    engine::Handle<cameraDualJoystick> mainCamera;
    // Kept for the scene files; nothing reads it.
    engine::Handle<engine::Rigidbody2D> winner;
    // Shared audio source for fighters, weapons and map objects that have none of their own.
    engine::Handle<engine::AudioSource> gameAudioSource;

    engine::Handle<Player> Player1;  // the human fighter of the current match
    int activeEnemies = 1;           // opponents still fighting
    // Created empty and never filled; the camera keeps its own list.
    std::vector<engine::Handle<engine::Transform>> cameraTargets;
    // The computer fighters of the match, in set-up order.
    std::vector<engine::Handle<Player>> activeStickmanEnemies;
    // The "1P", "2P", ... labels over the fighters before the match starts.
    std::vector<engine::Handle<engine::TextRenderer>> playerCountTexts;
    // The fighters' header icons, dimmed when the match starts.
    std::vector<engine::Handle<engine::SpriteRenderer>> playerArrowIcons;
    // The map built for the current match.
    engine::Handle<engine::GameObject> activeMap;

    // The crowded modes' opponents start with a short, narrow bar.
    // Starting health of the crowded modes' opponents. Units: health-bar fraction.
    static inline const Tuned<float> kCrowdedHp{"match", "GameBegin", "crowdedHp", 0.3f};
    // Width of the frame of their narrow bar. Units: scale factor.
    static inline const Tuned<float> kCrowdedBarWidth{"match", "GameBegin", "crowdedBarWidth", 10.0f};
    // Header icons fade to this once the fight starts.
    static inline const Tuned<float> kReleasedIconAlpha{"match", "GameBegin", "releasedIconAlpha", 0.44f};
    // The highest weapon the last opponent of a crowd may carry before falling back to 0.
    static constexpr int kLastEnemyWeaponLimit = 30;

    void Awake() override;
    void OnDestroy() override;

    void StartPlaying();
    void StartPlayingBoss();
    void StartPlayingSurvival(int MapNumber);
    void OnGameStart();
    void CleanGameplay();

    void PlayerSetup();
    void SetupEnemies();
    void SetupBosses();
    void SetupCamera();
    void SetupRegularMap();
    void SetupMap(int mapIndex);
    void SetupMap(const std::shared_ptr<engine::Template>& map);
    void SetupSurvivalMap(int index);
    void DestroyAllPlayers();
    void DestroyMap();

    // The map list of the game manager's current mode, and the index the menu choice or the
    // map sequence picks in it.
    const MapList& CurrentMapList() const;
    static int ChosenMapIndex();
    // The entry of a list of `listLength` maps that a chosen index builds (-1 for an empty list).
    static int MapIndexInList(int mapIndex, int listLength);
    // The survival map entry a run builds: the survival mode's turn over its maps by run counter.
    static int SurvivalMapIndex(int index, int listLength, int runCounter);
    // Puts the map sequence back to 1 once it has run past the end of a list of n maps.
    static void WrapMapSequence(int n);

    // The weapon each opponent was given at set-up (-1 for a boss, which keeps its own).
    int WeaponGivenTo(const Player* fighter) const;
    // The chooser row (`weaponChoose::ChooseWeapon`) that equips weapon number `weaponNumber`.
    static int ChooserRowOf(int weaponNumber);

private:
    Player* SpawnFighter(engine::GameObject* copy);
    Player* SpawnEnemyCopy(const engine::GameObject& original, int position);
    Player* SpawnEnemyFromTemplate(const std::shared_ptr<engine::Template>& source, int position);
    bool IsPlayable(int index) const;
    bool IsBoss(int index) const;
    Player* ActivateBoss(int index);
    void SetupCrowdedEnemy(Player& enemy, int weapon, int labelNumber);
    void RegisterFighter(Player& fighter, int labelNumber);
    void Freeze(Player& fighter) const;
    void Release(Player* fighter) const;
    void SetCrowdedHealthBar(Player& enemy) const;
    // Gives an opponent its weapon through its weapon chooser, and records the number.
    void EquipWeapon(Player& enemy, int weaponNumber);
    engine::Vec2 SpawnPoint(int position) const;

    std::vector<std::pair<engine::Handle<Player>, int>> givenWeapons_;
};

}  // namespace Tumblekin
