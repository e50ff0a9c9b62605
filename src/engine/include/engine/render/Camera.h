#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

// The orthographic 2D camera. It looks along +z from its transform's position;
// orthographicSize is half the height of the view in world units, so a larger
// size shows more of the arena. The view's width follows the screen's aspect.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    const char* TypeName() const override { return "Camera"; }

    float orthographicSize = 5.0f;
    Color backgroundColor{0.16f, 0.18f, 0.24f, 1.0f};

    // The camera the game and the renderer use: the first enabled camera on an
    // active object tagged "MainCamera", else the first enabled one; null if none.
    static Camera* main();
    static const std::vector<Camera*>& All();

    // Screen points are pixels from the bottom-left corner, y up; z passes through
    // (a world point's z comes back as its distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // 0..1 across the view, (0,0) bottom-left.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit at the current size.
    float pixelsPerUnit() const;
    // World to screen pixels for the given screen size (the render system's view).
    Affine2 WorldToScreenMatrix(Vec2 screenSize) const;
};

}  // namespace engine
