#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// The common root of the five menu tweens, so a menu can find "any tween" on an object.
class BaseTween : public engine::Component {};

}  // namespace Tumblekin
