#pragma once

namespace engine {

// What a sprite or UI image draws: a filled shape, or its image asset.
// Capsule: a rounded bar along the longer side of its size.
enum class SpriteShape { Box, RoundedBox, Circle, Capsule, Polygon, Image };

}  // namespace engine
