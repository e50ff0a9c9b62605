#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// DejaVu Sans (regular and bold) at the pixel sizes text is drawn at. A
// missing font file is reported once, with the package that provides it,
// and text is then left out rather than stopping the game.
class FontLibrary {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font cannot be opened (the reason is logged once).
    TTF_Font* Get(int pixelSize, bool bold);
    bool ok() const { return ok_; }

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ok_ = true;
    bool reported_ = false;
};

}  // namespace engine
