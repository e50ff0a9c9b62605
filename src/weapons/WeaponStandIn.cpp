#include "weapons/WeaponStandIn.h"

#include <set>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "weapons/WeaponFields.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<WeaponStandIn> kWeaponStandIn("WeaponStandIn", [](auto& f) {
    DescribeWeaponFields<WeaponStandIn>(f);
    f.Field("weaponClass", &WeaponStandIn::weaponClass)
        .Field("dash", &WeaponStandIn::dash)
        .Field("specialCooldown", &WeaponStandIn::specialCooldown)
        .Field("gated", &WeaponStandIn::gated);
});

}  // namespace

void WeaponStandIn::Start() {
    WeaponBase::Start();
    // Said once per weapon kind, so a long run does not repeat it for every match.
    static std::set<std::string> told;
    // The insert succeeds only for a name not yet in the set, which all instances share.
    if (told.insert(weaponClass).second)
        engine::Log::Info(weaponClass + " fights as a plain swinging weapon until its own special is in the game");
}

void WeaponStandIn::PerformSpecial() {
    // An impulse acts at once, so a Power of length 1 gives a push of 12 with the default dash.
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce(Power * dash, engine::ForceMode2D::Impulse);
}

}  // namespace Tumblekin
