#include "fighters/CustomExpressionEnemy.h"

#include "engine/assets/ComponentRegistry.h"
#include "fighters/FighterRegistration.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<CustomExpressionEnemy> kCustomExpressionEnemy(
    "CustomExpressionEnemy", [](auto& f) { DescribeRagdollStateFields<CustomExpressionEnemy>(f); });

}  // namespace

void CustomExpressionEnemy::Awake() { instance = this; }

}  // namespace Tumblekin
