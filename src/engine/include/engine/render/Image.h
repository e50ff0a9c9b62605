#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture asset: "images/coin" is assets/images/coin.png. Content fields of
// type std::shared_ptr<Image> load by that name. The pixels are kept in memory
// (RGBA, 8 bits each, top row first) so every backend, the offscreen one
// included, can make its own texture from them.
class Image {
public:
    Image(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    // Changes whenever the pixels are replaced, so textures made from them are refreshed.
    unsigned version() const { return version_; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);

    // Loads (or returns the cached) image by asset name below the content
    // folder (engine::Assets::Root()). Null, with `error` naming the file and
    // the fault, when the name is unsafe or the file is missing or not a picture.
    static std::shared_ptr<Image> Load(const std::string& assetName, std::string& error);
    static void ClearCache();

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    unsigned version_ = 1;
};

}  // namespace engine
