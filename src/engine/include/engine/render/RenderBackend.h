#pragma once

#include "engine/core/Math.h"

namespace engine {

class DrawList;

// Where a frame's draw list goes: the window's SDL renderer, an offscreen
// picture, or nowhere (headless).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False for the null backend: the render system then skips building the list.
    virtual bool wantsDrawList() const { return true; }
    // Current target size in pixels (the render system publishes it as Screen).
    virtual Vec2 outputSize() const = 0;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace engine
