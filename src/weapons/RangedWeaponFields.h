/*
 * Lists the fields of the auto-fire guns for registration, the standard weapon fields first and
 * then the guns' own, each under a string name.
 */
#pragma once

// The field list shared by the guns, on top of the standard weapon fields.

#include "weapons/AutoFireWeapon.h"
#include "weapons/WeaponFields.h"

namespace Tumblekin {

template <class T, class List> void DescribeAutoFireFields(List& f) {
    DescribeWeaponFields<T>(f);
    // A pointer to an inherited member has the declaring base class in its type; the casts turn it
    // into a member pointer of T.
    f.Field("arrow", static_cast<decltype(T::arrow) T::*>(&T::arrow))
        .Field("SuperBullet", static_cast<decltype(T::SuperBullet) T::*>(&T::SuperBullet))
        .Field("BulletSpeed", static_cast<decltype(T::BulletSpeed) T::*>(&T::BulletSpeed))
        .Field("Speed", static_cast<decltype(T::Speed) T::*>(&T::Speed))
        .Field("SpeedBull", static_cast<decltype(T::SpeedBull) T::*>(&T::SpeedBull))
        .Field("SpeedUltime", static_cast<decltype(T::SpeedUltime) T::*>(&T::SpeedUltime))
        .Field("speed", static_cast<decltype(T::speed) T::*>(&T::speed))
        .Field("gunsprite", static_cast<decltype(T::gunsprite) T::*>(&T::gunsprite))
        .Field("PowerAbilityBigShot", static_cast<decltype(T::PowerAbilityBigShot) T::*>(&T::PowerAbilityBigShot));
}

}  // namespace Tumblekin
