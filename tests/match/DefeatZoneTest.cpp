/*
 * Checks which falling bodies a defeat zone beats and when it stops beating them. A test makes a
 * zone at the origin and a fighter above it, runs the physics with Fall and then reads the
 * fighter's health bar, where STOP marks a defeat. The table of contacts varies the zone's kind
 * and the body's layer, name and owner; the two tests after it cover zones that have been stopped,
 * by hand or by a decided match. The manager made in SetUp stands for a duel already under way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "match/endgame.h"
#include "state/CustomConstants.h"
#include "weapons/Boot.h"

namespace Tumblekin {
namespace {

// A floor-level defeat zone and bare fighters (a root with its health bar and one body) that
// fall into it through the real physics step.
class DefeatZone : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        CustomConstants::ResetToStartValues();
        engine::Prefs::Use(nullptr);
        engine::Prefs::DeleteAll();
        manager_ = engine::CreateGameObject("CustomGameManager")->AddComponent<CustomGameManager>();
        // The manager gets its first frame before the mode and the started flag are set by hand,
        // so that its start-up work cannot overwrite them.
        engine::Runtime::Get().Frame(1.0 / 60.0);
        manager_->currentGameMode = Constants::TwoPlayerMode;
        manager_->gameStarted = true;
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Prefs::DeleteAll();
    }

    // A sensor zone reports an overlap and lets bodies through, a solid one is hit as a collision;
    // the rules are tested over both ways. The box is 20 wide around the origin, so the fighters
    // placed at x -3, 0 and 3 all come down on it.
    endgame* MakeZone(bool sensor, bool bomb = false) {
        engine::GameObject* object = engine::CreateGameObject("Lava");
        object->SetLayer(10);
        auto* shape = object->AddComponent<engine::BoxCollider2D>();
        shape->size = {20.0f, 1.0f};
        shape->isTrigger = sensor;
        auto* zone = object->AddComponent<endgame>();
        zone->Bomb = bomb;
        return zone;
    }

    struct Fighter {
        Player* player;
        barre* bar;
        engine::GameObject* body;
    };

    // humanFighter: the player's own fighter (tag "Player1", its bar is not an opponent's).
    Fighter MakeFighter(float x, int bodyLayer, const std::string& bodyName = "Torso1", bool boot = false,
                        bool humanFighter = false) {
        engine::GameObject* root = engine::CreateGameObject(humanFighter ? "Player" : "Enemy");
        if (humanFighter) root->tag = "Player1";
        auto* player = root->AddComponent<Player>();
        engine::GameObject* hud = engine::CreateGameObject("GreenBar", &root->transform());
        auto* bar = hud->AddComponent<barre>();
        // The flag is true on an opponent's bar and false on the bar of the player's own fighter.
        bar->playerOne = !humanFighter;
        player->healthBar = bar;
        engine::GameObject* body = engine::CreateGameObject(bodyName, &root->transform());
        body->SetLayer(bodyLayer);
        // The body's underside starts at 1.75 and the zone's top is at 0.5, which leaves a drop of
        // 1.25 and no contact at the start.
        body->transform().SetPosition({x, 2.0f, 0.0f});
        body->AddComponent<engine::Rigidbody2D>();
        body->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        // The boot only has to be there; its fighting cycle is not part of this.
        if (boot) body->AddComponent<Boot>()->SetEnabled(false);
        return {player, bar, body};
    }

    // Runs physics steps without whole frames, enough of them for the short drop to end in a
    // contact.
    static void Fall() {
        for (int i = 0; i < 60; ++i) engine::Runtime::Get().FixedStep();
    }
    static bool Defeated(const Fighter& fighter) { return fighter.bar->STOP; }

    CustomGameManager* manager_ = nullptr;
};

// The fields sensor and bomb describe the zone; layer, name, boot and humanFighter describe the
// body that falls on it; defeated is the expected outcome. The text in what is printed on failure.
struct ContactCase {
    const char* what;
    bool sensor;
    bool bomb;
    int layer;
    const char* name;
    bool boot;
    bool humanFighter;
    bool defeated;
};

class DefeatZoneRules : public DefeatZone, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(DefeatZoneRules, BeatsExactlyTheFightersItsRulesName) {
    const ContactCase& c = GetParam();
    MakeZone(c.sensor, c.bomb);
    const Fighter fighter = MakeFighter(0.0f, c.layer, c.name, c.boot, c.humanFighter);
    Fall();
    EXPECT_EQ(Defeated(fighter), c.defeated) << c.what;
}

// The last four rows belong together: a body in layer 20 is beaten only if the fighter is the
// player's, the zone is a sensor and Bomb is set, and the three rows after the first each break
// one of these. Tests are named by index because the descriptions hold spaces and commas, which
// gtest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Contacts, DefeatZoneRules,
    ::testing::Values(
        ContactCase{"computer body, solid zone", false, false, 11, "Torso1", false, false, true},
        ContactCase{"computer body, sensor zone", true, false, 11, "Torso1", false, false, true},
        ContactCase{"player body, sensor zone", true, false, 8, "Torso1", false, true, true},
        ContactCase{"the portal's slice is no fighter part", true, false, 11, "Slice Teleportation", false, false, false},
        ContactCase{"a boot in its own side's leap layer still counts", false, false, 18, "Boot", true, false, true},
        ContactCase{"a boot in a weapon layer counts", true, false, 9, "Boot", true, true, true},
        ContactCase{"a weapon without a boot does not", true, false, 12, "Sword", false, false, false},
        ContactCase{"scenery of a fighter's tree does not", false, false, 10, "Crate", false, false, false},
        ContactCase{"player passing through walls, bomb sensor", true, true, 20, "Torso1", false, true, true},
        ContactCase{"computer fighter passing through walls", true, true, 20, "Torso1", false, false, false},
        ContactCase{"pass-through against a solid bomb zone", false, true, 20, "Torso1", false, true, false},
        ContactCase{"pass-through against a sensor without Bomb", true, false, 20, "Torso1", false, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The same fighter and sensor zone as in the second row of the table, where the fighter loses;
// STOP is the one difference.
TEST_F(DefeatZone, AStoppedZoneKillsNobody) {
    endgame* zone = MakeZone(true);
    zone->STOP = true;
    const Fighter fighter = MakeFighter(0.0f, 11);
    Fall();
    EXPECT_FALSE(Defeated(fighter));
    EXPECT_FLOAT_EQ(fighter.bar->Hp, 1.0f);
}

// The match is decided by the first fall: the bar stands every zone down, and the fighter that
// lands in the lava afterwards keeps its health.
TEST_F(DefeatZone, TheFirstFallEndsTheMatchAndTheZonesStandDown) {
    endgame* zone = MakeZone(true);
    const Fighter human = MakeFighter(-3.0f, 8, "Torso1", false, true);
    Fall();
    ASSERT_TRUE(Defeated(human));
    EXPECT_TRUE(zone->STOP);
    // Standing down means both the flag and a disabled collider.
    EXPECT_FALSE(zone->GetComponent<engine::Collider2D>()->enabled());
    ASSERT_NE(CustomGameManager::Existing(), nullptr);
    EXPECT_TRUE(CustomGameManager::Existing()->isGameOver);

    // Made only now, after the match has been decided. Dropped together with the first fighter, it
    // would reach the zone at the same moment.
    const Fighter late = MakeFighter(3.0f, 11);
    Fall();
    EXPECT_FALSE(Defeated(late));
    EXPECT_FLOAT_EQ(late.bar->Hp, 1.0f);
}

}  // namespace
}  // namespace Tumblekin
