#include "weapons/Lancier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Lancier::Start() {
    WeaponBase::Start();
    if (Player* fighter = Wielder()) {
        Bras = fighter->Hand1;
        AutreBras = fighter->Hand2;
        Corps = fighter->Torso2;
        GripWithBothHands(*fighter);
    }
    EffectObjects::MakeSibling(Montagne.Get(), transform());
}

void Lancier::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry())
        MeleeSpecials::TakeFromRegistry(Montagne, registry->ElectricSphereLance);
}

// The free rods of the spear take the second hand, and that hand may then turn freely.
void Lancier::GripWithBothHands(Player& fighter) {
    for (auto* rod : gameObject().GetComponents<engine::DistanceJoint2D>())
        if (!rod->connectedBody) rod->connectedBody = fighter.Hand2;
    if (engine::Rigidbody2D* hand = fighter.Hand2.Get())
        if (auto* wrist = hand->GetComponent<engine::HingeJoint2D>()) wrist->useLimits = false;
}

// The second hand pulls back against the first, so the spear levels along the aim.
void Lancier::ExtraCounters() {
    if (engine::Rigidbody2D* hand = AutreBras.Get())
        hand->AddForce(direction * (-ReculLance * engine::Time::kFixedDeltaTime));
}

void Lancier::PerformSpecial() {
    MeleeSpecials::Paint(symboleUlt.Get(), {0, 0, 0, 1});
    engine::GameObject* sphere = Montagne.Get();
    if (!sphere) return;
    MeleeSpecials::FireFrom(sphere, transform());
    MeleeSpecials::StopBody(sphere);
    MeleeSpecials::Impulse(sphere, Power * kThrowImpulse);
}

}  // namespace Tumblekin
