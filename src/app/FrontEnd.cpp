#include "app/FrontEnd.h"

#include "engine/input/InputEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace Tumblekin {

bool FrontEnd::QuitRequested() const { return engine::InputEvents::quitRequested(); }

// Both front ends draw the picture offscreen, at the screen's size, so a screenshot never needs a display.
bool FrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return engine::TakeScreenshot(file, error, engine::Screen::width(), engine::Screen::height());
}

}  // namespace Tumblekin
