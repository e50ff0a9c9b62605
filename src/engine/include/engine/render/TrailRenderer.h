#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind a moving object: its world position is sampled every
// frame (game time), and each point fades out over `time` seconds with width
// and colour going from the start to the end values over its life.
class TrailRenderer : public Renderer {
public:
    const char* TypeName() const override { return "TrailRenderer"; }

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float minVertexDistance = 0.05f;
    bool emitting = true;

    void Clear();
    int pointCount() const { return static_cast<int>(points_.size()); }

    void OnEnable() override;
    void LateUpdate() override;
    void AppendDraws(DrawList& list, const RenderView& view) const override;

private:
    struct Point {
        Vec2 position;
        float birth;
    };
    void Sample(float now);
    std::deque<Point> points_;
};

}  // namespace engine
