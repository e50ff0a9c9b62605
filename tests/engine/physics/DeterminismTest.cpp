/*
 * Runs one crowded scene twice, each time in a fresh runtime, and demands that the final poses
 * agree bit for bit. Hinges, limits, rotations, an impulse and many contacts are mixed so that a
 * dependence on leftover state or varying order has a chance to show.
 */
#include <cstring>

#include "PhysicsTestScene.h"
#include "engine/physics/HingeJoint2D.h"

using namespace engine;

class DeterminismTest : public PhysicsTest {
protected:
    // A pile of chained balls and boxes falling on the ground and each other.
    std::vector<float> RunScene() {
        Ground({0, 0}, {30, 1});
        std::vector<Rigidbody2D*> bodies;
        Rigidbody2D* previous = nullptr;
        for (int i = 0; i < 12; ++i) {
            Vec2 at{static_cast<float>(i % 4) * 0.7f - 1.0f, 2.0f + static_cast<float>(i) * 0.6f};
            Rigidbody2D* body = Ball("Part" + std::to_string(i), at, 0.25f);
            body->transform().SetRotation(static_cast<float>(i) * 17.0f);
            // Every third part starts a new chain, giving 0-1-2, 3-4-5 and so on, so separate
            // chains can also collide.
            if (previous && i % 3 != 0) {
                auto* hinge = body->gameObject().AddComponent<HingeJoint2D>();
                hinge->connectedBody = previous;
                hinge->useLimits = true;
                hinge->limits = {-45.0f, 45.0f};
            }
            if (i == 5) body->AddForce({30, 0}, ForceMode2D::Impulse);
            bodies.push_back(body);
            previous = body;
        }
        Steps(1000);
        std::vector<float> state;
        for (Rigidbody2D* body : bodies) {
            state.push_back(body->position().x);
            state.push_back(body->position().y);
            state.push_back(body->rotation());
        }
        return state;
    }
};

TEST_F(DeterminismTest, SameSceneTwiceGivesBitIdenticalPoses) {
    std::vector<float> first = RunScene();
    // Resets the runtime; otherwise the second run would share its world with the first pile.
    SetUp();
    std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Index 1 is the y of part 0, which started at 2.0 + 0 * 0.6.
    EXPECT_NE(first[1], 2.0f);  // it did move
}
