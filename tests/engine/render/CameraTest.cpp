/*
 * Checks the orthographic camera's mapping between world units and pixels, and the choice of the
 * main camera. The fixture fixes the screen at 1280x720, and the expected pixels in the table
 * depend on that size. Each test builds its cameras in a freshly reset runtime, since a leftover
 * one could be picked as the main camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(1280, 720);
    }
    void TearDown() override { Screen::Reset(); }

    // The scene keeps the object, so the returned pointer must not be used after the next
    // Runtime::Reset().
    Camera* MakeCamera(Vec3 position, float size, const char* tag = "MainCamera") {
        GameObject* object = CreateGameObject("Camera");
        object->tag = tag;
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

struct ScreenCase {
    Vec3 cameraPosition;
    float size;
    Vec2 world;
    Vec2 screen;
};

// 720 pixels show 2 * size world units; the camera's position is the screen's centre.
const ScreenCase kScreenCases[] = {
    {{0, 0, -10}, 5.0f, {0, 0}, {640, 360}},
    {{0, 0, -10}, 5.0f, {1, 1}, {712, 432}},
    {{0, 0, -10}, 5.0f, {0, -5}, {640, 0}},
    {{3, 4, -10}, 10.0f, {3, 14}, {640, 720}},
    {{3, 4, -10}, 10.0f, {-14.7778f, 4}, {0, 360}},
};

// At size 5 a unit is 720 / 10 = 72 pixels, so world (1, 1) lands at (640 + 72, 360 + 72) = (712,
// 432).
TEST_F(CameraTest, WorldAndScreenPointsMapBothWays) {
    for (const ScreenCase& c : kScreenCases) {
        Runtime::Reset();
        Camera* camera = MakeCamera(c.cameraPosition, c.size);
        const Vec3 screen = camera->WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f) << "world " << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f) << "world " << c.world.x << "," << c.world.y;
        // Screen z is the distance in front of the camera: 0 - (-10) = 10.
        EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
        const Vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3f);
        EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    }
}

TEST_F(CameraTest, ZoomingOutShowsMoreOfTheWorld) {
    Camera* camera = MakeCamera({0, 0, -10}, 5.0f);
    // 640 + 4 * 72 = 928 here; at size 10 a unit is 36 pixels and the same point moves in to 784.
    const float near = camera->WorldToScreenPoint({4, 0, 0}).x;
    camera->orthographicSize = 10.0f;
    EXPECT_LT(camera->WorldToScreenPoint({4, 0, 0}).x, near);
    EXPECT_NEAR(camera->pixelsPerUnit(), 36.0f, 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera* untagged = MakeCamera({}, 5.0f, "Untagged");
    EXPECT_EQ(Camera::main(), untagged);
    Camera* tagged = MakeCamera({}, 5.0f);
    EXPECT_EQ(Camera::main(), tagged);
    // Disabling the component and deactivating its object must both take a camera out of the
    // choice.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), untagged);
    untagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
