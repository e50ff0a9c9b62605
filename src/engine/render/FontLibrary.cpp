/*
 * Opens UI fonts on demand and keeps one handle per pixel size and weight. A process-wide user
 * count starts SDL_ttf with the first library and shuts it down with the last.
 */
#include "FontLibrary.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
int gTtfUsers = 0;
}

FontLibrary::FontLibrary() {
    if (gTtfUsers++ == 0 && TTF_Init() != 0) {
        Log::Error(std::string("cannot start the font renderer (SDL_ttf): ") + TTF_GetError());
        ok_ = false;
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, which may follow below.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (--gTtfUsers == 0) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!ok_) return nullptr;
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const char* path = bold ? kBoldPath : kRegularPath;
    TTF_Font* font = TTF_OpenFont(path, pixelSize);
    if (!font && !reported_) {
        reported_ = true;
        std::error_code ec;
        const bool exists = std::filesystem::exists(path, ec);
        Log::Error(std::string("cannot open the UI font ") + path + ": " +
                   (exists ? TTF_GetError() : "file not found (install the fonts-dejavu-core package)") +
                   "; text is not drawn");
    }
    // A failed open is stored as null too, so later requests for that size and weight do not touch
    // the disk again.
    fonts_[key] = font;
    return font;
}

}  // namespace engine
