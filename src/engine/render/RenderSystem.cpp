/*
 * Turns the scene into a DrawList and sends it to a backend, for the running game or for a single
 * picture. Render syncs Screen with the backend's output, builds the list and draws it.
 * BuildDrawList puts sorted world items first and overlays after them. RenderPicture runs the same
 * builder against an offscreen backend, and TakeScreenshot saves that result as a PNG.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "Backends.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayDrawSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::CreateForWindow(Window& window, std::string& error) {
    auto backend = WindowRenderBackend::Create(window, error);
    if (!backend) return nullptr;
    return std::make_unique<RenderSystem>(std::move(backend));
}

std::unique_ptr<RenderSystem> RenderSystem::CreateHeadless() {
    return std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>());
}

void RenderSystem::BeginFrame() {
    const Vec2 output = backend_->outputSize();
    Screen::SetSize(static_cast<int>(output.x), static_cast<int>(output.y));
}

void RenderSystem::Render() {
    // Must come before the list is built, because the list is laid out for Screen's size; it also
    // runs when nothing is drawn.
    BeginFrame();
    if (!drawing_ || !backend_->wantsDrawList()) return;
    BuildDrawList(list_, Screen::size());
    backend_->Draw(list_);
    ++framesDrawn_;
}

void RenderSystem::BuildDrawList(DrawList& list, Vec2 screenSize) {
    list.Clear();
    list.screenSize = screenSize;
    list.clearColor = Color::Black();
    // Without a usable camera the world is left out, but overlays are still added over black.
    if (const Camera* camera = Camera::main()) {
        list.clearColor = camera->backgroundColor;
        RenderView view;
        view.worldToScreen = camera->WorldToScreenMatrix(screenSize);
        // Must match the scale inside WorldToScreenMatrix, including its lower limit, or line
        // widths would disagree with positions.
        view.pixelsPerUnit = screenSize.y / (2.0f * std::max(camera->orthographicSize, 1e-4f));
        view.screenSize = screenSize;
        for (const Renderer* renderer : Renderer::All())
            if (renderer->isVisible() && !renderer->IsDestroying()) renderer->AppendDraws(list, view);
        list.SortItems(0, list.items.size());
    }
    // Marks the boundary: items below this index belong to the world, later ones to overlays. It
    // is set after sorting, so overlays keep the order in which they are appended.
    list.worldItemCount = list.items.size();

    static thread_local std::vector<OverlayDrawSource*> overlays;
    // Works on a copy so that sorting leaves the registry in creation order; the static vector
    // keeps its capacity between frames.
    overlays.assign(OverlayDrawSource::All().begin(), OverlayDrawSource::All().end());
    // Stable, so overlays with equal order stay in creation order, the later one on top.
    std::stable_sort(overlays.begin(), overlays.end(), [](const OverlayDrawSource* a, const OverlayDrawSource* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (OverlayDrawSource* overlay : overlays) overlay->AppendOverlayDraws(list);
}

Color Picture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Rows are stored from the top while y counts from the bottom: with height 100, y = 0 reads
    // row 99.
    const size_t index = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    return {rgba[index] / 255.0f, rgba[index + 1] / 255.0f, rgba[index + 2] / 255.0f, rgba[index + 3] / 255.0f};
}

bool RenderPicture(Picture& out, std::string& error, int width, int height) {
    auto backend = OffscreenRenderBackend::Create(width, height, error);
    if (!backend) return false;
    // Cameras and overlays may read Screen while the list is built, so it takes the picture's size
    // for that time and is then put back.
    const int savedWidth = Screen::width(), savedHeight = Screen::height();
    Screen::SetSize(width, height);
    DrawList list;
    RenderSystem::BuildDrawList(list, Screen::size());
    backend->Draw(list);
    Screen::SetSize(savedWidth, savedHeight);
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char pixel[4];
            // ReadPixel counts y from the bottom, so the flip makes y = 0 fetch the top row, which
            // rgba stores first.
            backend->ReadPixel(x, height - 1 - y, pixel);
            std::copy(pixel, pixel + 4, out.rgba.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u));
        }
    }
    return true;
}

bool TakeScreenshot(const std::filesystem::path& file, std::string& error, int width, int height) {
    Picture picture;
    if (!RenderPicture(picture, error, width, height)) {
        error = "cannot save " + file.string() + ": " + error;
        return false;
    }
    // The surface uses picture.rgba in place without copying, so the picture must outlive it;
    // SDL_FreeSurface does not free those pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = "cannot save " + file.string() + ": " + SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) error = "cannot write " + file.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    if (saved) Log::Info("screenshot written to " + file.string());
    return saved;
}

}  // namespace engine
