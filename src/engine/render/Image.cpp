/*
 * Loads PNG files from the content folder into tightly packed RGBA pixels and shares them by asset
 * name. Image::Load looks in the cache, resolves and checks the path, then has ReadPng decode the
 * file. The same loader is registered with AssetTypes, so images requested by type go through this
 * cache as well.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Image>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Image>, std::less<>> cache;
    return cache;
}

// The initializer runs for its side effect: it registers the loader during static initialization.
const bool kRegistered = [] {
    AssetTypes::Register(typeid(Image), "Image",
                         [](const std::string& name, std::string& error) -> std::shared_ptr<void> {
                             return Image::Load(name, error);
                         });
    return true;
}();

std::shared_ptr<Image> ReadPng(const std::string& assetName, const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = "cannot read image " + Assets::DisplayPath(file) + ": " + IMG_GetError();
        return nullptr;
    }
    // Files may decode to palette, RGB or other layouts; converting gives four bytes per pixel in
    // R, G, B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert image " + Assets::DisplayPath(file) + ": " + SDL_GetError();
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4u);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Copied row by row because the surface's pitch may include padding, while the target has
        // exactly w * 4 bytes per row.
        std::memcpy(pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4u);
    }
    SDL_UnlockSurface(rgba);
    auto image = std::make_shared<Image>(assetName, rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return image;
}
}  // namespace

Image::Image(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

void Image::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    rgba_ = std::move(rgba);
    // The number moves on with each replacement, so comparing it with a remembered one shows that
    // the pixels have changed.
    ++version_;
}

std::shared_ptr<Image> Image::Load(const std::string& assetName, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    const std::filesystem::path file = Assets::PathOf(assetName, ".png");
    if (file.empty()) {
        error = "image name \"" + assetName + "\" is not a name inside the content folder";
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "image \"" + assetName + "\" not found: " + Assets::DisplayPath(file) + " does not exist";
        return nullptr;
    }
    auto image = ReadPng(assetName, file, error);
    // Only successes are cached, so a missing or unreadable file is tried again on the next Load.
    if (image) cache.emplace(assetName, image);
    return image;
}

// Drops the cache's own references: images held elsewhere stay alive, but the next Load of such a
// name creates a separate Image.
void Image::ClearCache() { Cache().clear(); }

}  // namespace engine
