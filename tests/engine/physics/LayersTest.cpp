/*
 * Checks the collision layers: names, the matrix of pairs that collide, changes while bodies are
 * in the world, and the refusal of faulty settings files. The fixture loads the game's own
 * layers.json before each test, so the numbers used here must match that file. Bodies that pass or
 * rest on each other show that the matrix reaches the simulation and not just the queries.
 */
#include <fstream>

#include "PhysicsTestScene.h"

using namespace engine;

class LayersTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        std::string error;
        // Loaded after the base set-up, which resets the runtime. A fatal failure here makes gtest
        // skip the test body.
        ASSERT_TRUE(Physics2D::LoadLayerSettings(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json", error)) << error;
    }
    static std::string WriteFile(const std::string& name, const std::string& text) {
        std::string path = std::string(TUMBLEKIN_BINARY_DIR) + "/" + name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(LayersTest, GameLayersHaveTheirNames) {
    EXPECT_EQ(Physics2D::NameToLayer("Player1Body"), 8);
    EXPECT_EQ(Physics2D::NameToLayer("Player2Weapon"), 12);
    EXPECT_EQ(Physics2D::NameToLayer("Ground"), 10);
    EXPECT_EQ(Physics2D::NameToLayer("PassThrough"), 20);
    EXPECT_EQ(Physics2D::LayerToName(5), "UI");
    // A layer without a name gives an empty text, while an unknown name gives -1.
    EXPECT_EQ(Physics2D::LayerToName(3), "");
    EXPECT_EQ(Physics2D::NameToLayer("Nowhere"), -1);
}

struct LayerPair {
    int a, b;
    bool collide;
};

TEST_F(LayersTest, MatrixKeepsSidesApartFromTheirOwnWeapons) {
    // Layer 8 passes through 9 but collides with 12. Pairs within one layer are set on their own:
    // 8 ignores itself, 0 does not.
    const LayerPair pairs[] = {
        {8, 9, false},   {11, 12, false}, {8, 12, true},  {11, 9, true},  {8, 11, true},  {9, 12, true},
        {8, 10, true},   {20, 8, false},  {20, 11, false}, {20, 10, true}, {18, 8, false}, {18, 11, true},
        {19, 11, false}, {19, 8, true},   {16, 8, true},  {5, 0, false},  {8, 8, false},  {0, 0, true},
    };
    for (const LayerPair& p : pairs) {
        // Both orders are asked, as the matrix must be symmetric.
        EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(p.a, p.b), p.collide) << p.a << " vs " << p.b;
        EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(p.b, p.a), p.collide) << p.b << " vs " << p.a;
    }
}

TEST_F(LayersTest, ShapesOnIgnoredLayersPassAndALayerChangeTakesEffect) {
    Ground({0, 0}, {20, 1}, 10);
    Rigidbody2D* body = Ball("Limb", {0, 1.0f}, 0.5f, 8);
    Rigidbody2D* weapon = Ball("OwnSword", {0, 2.2f}, 0.5f, 9);
    Steps(30);
    EXPECT_GT(body->position().y, 0.9f);
    // The weapon has to fall 2.2 - 1.0 = 1.2 units through the limb, and 30 steps are enough for
    // about 1.8.
    EXPECT_NEAR(weapon->position().y, 1.0f, 0.1f);  // fell into its own fighter's limb, rests on the ground
    // On the opponents' weapon layer it lands on the limb instead.
    weapon->gameObject().SetLayer(12);
    // Lifted clear of the limb first, since it was resting inside it. Lying on the limb its centre
    // would be near 1.0 + 0.5 + 0.5 = 2.0; on the ground it would be 1.0.
    weapon->SetPosition({0, 2.6f});
    Steps(60);
    EXPECT_GT(weapon->position().y, 1.8f);
}

TEST_F(LayersTest, IgnoreLayerCollisionAtRunTime) {
    Ground({0, 0}, {20, 1}, 10);
    Rigidbody2D* body = Ball("Limb", {0, 1.0f}, 0.5f, 8);
    Steps(5);
    // The ball already touches the ground here, so the change has to end an existing contact and
    // not just prevent new ones.
    Physics2D::IgnoreLayerCollision(8, 10);
    Steps(30);
    EXPECT_LT(body->position().y, 0.0f);
}

struct BadLayers {
    std::string text;
    std::string message;
};

TEST_F(LayersTest, BadFileNamesTheFileAndTheEntryAndChangesNothing) {
    // Both lists hold nine names and are filled up to 32. This one repeats "Default" at index 20
    // and is left open, so its case adds the closing bracket; good32 is complete and lets the
    // later cases fail on another entry.
    std::string names = R"(["Default","","","","","UI","","","Player1Body")";
    for (int i = 9; i < 32; ++i) names += i == 20 ? R"(,"Default")" : R"(,"")";
    std::string good32 = R"(["Default","","","","","UI","","","Player1Body")";
    for (int i = 9; i < 32; ++i) good32 += R"(,"")";
    good32 += "]";
    const BadLayers cases[] = {
        {"{", "not valid JSON"},
        {R"({"layers": ["Default"]})", "exactly 32 names"},
        {R"({"layers": [1)" + good32.substr(good32.find(',')) + "}", "layers[0]: must be a text"},
        {R"({"layers": )" + names + "]}", "layers[20]: the name \"Default\" is used twice"},
        {R"({"layers": )" + good32 + R"(, "ignore": [["UI", "Nowhere"]]})", "ignore[0]: unknown layer \"Nowhere\""},
        {R"({"layers": )" + good32 + R"(, "ignore": [["UI", "UI"], ["UI"]]})", "ignore[1]: must be a pair"},
        {R"({"layers": )" + good32 + R"(, "colours": []})", "unknown entry \"colours\""},
    };
    // Every message must name the file and the faulty entry. In the "ignore[1]" case the first
    // pair is valid, which proves that the index is counted.
    for (const BadLayers& bad : cases) {
        std::string path = WriteFile("bad_layers.json", bad.text);
        std::string error;
        EXPECT_FALSE(Physics2D::LoadLayerSettings(path, error)) << bad.text;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
        // Checked after each failure, so a load that applied part of a file before finding the
        // error would be caught.
        EXPECT_EQ(Physics2D::NameToLayer("Ground"), 10);  // the loaded settings stay
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    }
    std::string error;
    EXPECT_FALSE(Physics2D::LoadLayerSettings(std::string(TUMBLEKIN_BINARY_DIR) + "/no_such_layers.json", error));
    EXPECT_NE(error.find("no_such_layers.json: cannot be opened"), std::string::npos) << error;
}
