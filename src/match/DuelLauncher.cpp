#include "match/DuelLauncher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIActions.h"
#include "match/DuelMatch.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<DuelLauncher> kDuelLauncher("DuelLauncher", [](auto&) {});

const bool kDuelLauncherActions = [] {
    engine::UIActions::Register<DuelLauncher>("OpenDuel", &DuelLauncher::OpenDuel);
    return true;
}();

}  // namespace

void DuelLauncher::OpenDuel() { engine::Runtime::Get().LoadScene(DuelMatch::kDuelScene); }

}  // namespace Tumblekin
