/*
 * Registers the game's content by handing one registry to each folder's own registration function
 * in turn; the content checks need no registry and are set up before any component type.
 */
#include "app/GameRegistrations.h"

#include "audio/AudioRegistrations.h"
#include "fighters/FighterRegistrations.h"
#include "match/MatchRegistrations.h"
#include "presentation/PresentationRegistrations.h"
#include "services/ServiceRegistrations.h"
#include "shop/ShopRegistrations.h"
#include "state/Tuning.h"
#include "weapons/WeaponRegistrations.h"

namespace Tumblekin {

void RegisterGameContent(engine::ComponentRegistry& registry) {
    Tuning::RegisterContentChecks();
    RegisterPresentationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterServiceComponents(registry);
    RegisterShopComponents(registry);
    RegisterFighterComponents(registry);
    RegisterWeaponComponents(registry);
    RegisterMatchComponents(registry);
}

}  // namespace Tumblekin
