#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class DrawList;
struct RenderView;

// Base of everything drawn in the world (sprites, lines, trails, particles,
// labels). Visible while enabled and active in the hierarchy. Drawing order:
// sorting layer, then sortingOrder (higher on top), then depth (larger z
// farther, drawn first), then creation order.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    std::string sortingLayerName() const { return SortingLayerName(sortingLayer); }
    // Unknown names keep the current layer and log an error naming the object.
    void SetSortingLayerName(const std::string& name);
    bool isVisible() const { return isActiveAndEnabled(); }

    // Adds this renderer's draw items (in screen pixels) to the frame's list.
    virtual void AppendDraws(DrawList& list, const RenderView& view) const = 0;

    // Every renderer alive, in creation order (the render system's input).
    static const std::vector<Renderer*>& All();
    unsigned long creationIndex() const { return creationIndex_; }

private:
    unsigned long creationIndex_;
    size_t registrySlot_ = 0;  // where this renderer sits in the list of live renderers
};

}  // namespace engine
