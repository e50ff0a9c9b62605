/*
 * Two function templates feed a describer's list with pairs of a name and a member pointer. The
 * first covers the standard weapon members; the second runs the first and then adds the charge
 * sword's own. A component's describer calls one of them before adding names of its own, so a name
 * changed here changes for every class that goes through the template.
 */
#pragma once

// The field list of the standard weapon cycle, shared by every registered weapon class: the
// content files name the inherited fields on each member.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "weapons/WeaponBase.h"

namespace Tumblekin {

template <class T, class List> void DescribeWeaponFields(List& f) {
    // For a member declared in a base class, `&T::Power` has the base's pointer type, not `T`'s.
    // The cast makes it a pointer to a member of `T`, so each pair reaches `Field` typed for the
    // class being registered.
    f.Field("rightJoystick", static_cast<decltype(T::rightJoystick) T::*>(&T::rightJoystick))
        .Field("PlayerOneOrTwo", static_cast<decltype(T::PlayerOneOrTwo) T::*>(&T::PlayerOneOrTwo))
        .Field("DirPlayer", static_cast<decltype(T::DirPlayer) T::*>(&T::DirPlayer))
        .Field("direction", static_cast<decltype(T::direction) T::*>(&T::direction))
        .Field("Power", static_cast<decltype(T::Power) T::*>(&T::Power))
        .Field("maniment", static_cast<decltype(T::maniment) T::*>(&T::maniment))
        .Field("rb", static_cast<decltype(T::rb) T::*>(&T::rb))
        .Field("source", static_cast<decltype(T::source) T::*>(&T::source))
        .Field("PowerAbility", static_cast<decltype(T::PowerAbility) T::*>(&T::PowerAbility))
        .Field("isBlue", static_cast<decltype(T::isBlue) T::*>(&T::isBlue))
        .Field("symboleUlt", static_cast<decltype(T::symboleUlt) T::*>(&T::symboleUlt));
}

}  // namespace Tumblekin

#include "engine/render/LineRenderer.h"
#include "weapons/Sword.h"

namespace Tumblekin {

template <class T, class List> void DescribeChargeSwordFields(List& f) {
    // The 11 standard names go in first and the 8 below follow, which makes 19 for `Sword`.
    DescribeWeaponFields<T>(f);
    f.Field("Powerhit", static_cast<decltype(T::Powerhit) T::*>(&T::Powerhit))
        .Field("speed", static_cast<decltype(T::speed) T::*>(&T::speed))
        .Field("speed2", static_cast<decltype(T::speed2) T::*>(&T::speed2))
        .Field("rbSword", static_cast<decltype(T::rbSword) T::*>(&T::rbSword))
        .Field("Propulsion", static_cast<decltype(T::Propulsion) T::*>(&T::Propulsion))
        .Field("Gaz", static_cast<decltype(T::Gaz) T::*>(&T::Gaz))
        .Field("chargeBar", static_cast<decltype(T::chargeBar) T::*>(&T::chargeBar))
        .Field("Base", static_cast<decltype(T::Base) T::*>(&T::Base));
}

}  // namespace Tumblekin
