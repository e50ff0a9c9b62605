#pragma once

#include <vector>

namespace engine {

class DrawList;

// Something drawn over the world after it (the UI's canvases). Sources are
// drawn in increasing overlayOrder(), ties in registration order.
class OverlayDrawSource {
public:
    OverlayDrawSource();
    virtual ~OverlayDrawSource();
    OverlayDrawSource(const OverlayDrawSource&) = delete;
    OverlayDrawSource& operator=(const OverlayDrawSource&) = delete;

    virtual int overlayOrder() const = 0;
    virtual void AppendOverlayDraws(DrawList& list) = 0;

    static const std::vector<OverlayDrawSource*>& All();
};

}  // namespace engine
