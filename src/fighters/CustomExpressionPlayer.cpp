#include "fighters/CustomExpressionPlayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "fighters/FighterRegistration.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<CustomExpressionPlayer> kCustomExpressionPlayer(
    "CustomExpressionPlayer", [](auto& f) { DescribeRagdollStateFields<CustomExpressionPlayer>(f); });

}  // namespace

void CustomExpressionPlayer::Awake() { instance = this; }

}  // namespace Tumblekin
