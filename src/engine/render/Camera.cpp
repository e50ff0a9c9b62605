/*
 * Converts between world, screen and viewport coordinates for an orthographic camera, and keeps
 * the list of existing cameras. The constructor and destructor maintain that list, and main()
 * picks the camera to draw with from it. The point conversions all rest on WorldToScreenMatrix and
 * the current Screen size, so their results change when the screen does.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    // Never destroyed: cameras still unregister while the runtime tears down at exit.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

const ComponentRegistration<Camera> kCamera("Camera", [](auto& f) {
    f.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
});

// A size of zero would put the whole world on one pixel row; keep it tiny instead.
float SafeSize(float size) { return std::max(size, 1e-4f); }
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
    auto& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

const std::vector<Camera*>& Camera::All() { return Cameras(); }

Camera* Camera::main() {
    Camera* firstEnabled = nullptr;
    // A tagged camera wins at once; otherwise the earliest created usable one is returned, or null
    // if there is none.
    for (Camera* camera : Cameras()) {
        if (!camera->isActiveAndEnabled() || camera->IsDestroying()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!firstEnabled) firstEnabled = camera;
    }
    return firstEnabled;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.0f * SafeSize(orthographicSize)); }

Affine2 Camera::WorldToScreenMatrix(Vec2 screenSize) const {
    // orthographicSize is half the visible height in world units: size 5 on a screen 600 high
    // gives 600 / 10 = 60 pixels per unit.
    const float ppu = screenSize.y / (2.0f * SafeSize(orthographicSize));
    const Vec3 eye = transform().position();
    // Read from right to left: move the eye to the origin, undo the camera's rotation, scale to
    // pixels, then shift the origin to the screen centre. Another order would rotate or scale
    // about the wrong point.
    return Affine2::Translation(screenSize * 0.5f) * Affine2::Scaling({ppu, ppu}) *
           Affine2::Rotation(-transform().rotation()) * Affine2::Translation({-eye.x, -eye.y});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 p = WorldToScreenMatrix(Screen::size()).Apply(world.xy());
    // The z result is the distance from the camera along z, not a screen measure;
    // ScreenToWorldPoint adds the camera's z back.
    return {p.x, p.y, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Affine2 inverse;
    WorldToScreenMatrix(Screen::size()).Inverse(inverse);
    Vec2 p = inverse.Apply(screen.xy());
    return {p.x, p.y, screen.z + transform().position().z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 screen = WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()), screen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(
        {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()), viewport.z});
}

}  // namespace engine
