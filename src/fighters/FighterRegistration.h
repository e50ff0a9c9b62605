/*
 * Adds named fields to a registration's field list for a type T that owns or inherits them. The
 * caller passes the type being registered, so one list serves both a base component and the types
 * built on it.
 */
#pragma once

// Field lists shared by a registered component and the classes that extend it: the content files
// name the inherited fields on the derived types too.

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "fighters/Jambe.h"
#include "fighters/PlayerDirection.h"
#include "fighters/barre.h"

namespace Tumblekin {

// The address of an inherited member has the base class as its owner type, so each cast turns it
// into a member pointer of T itself. decltype takes the field type from the class, so a changed
// member type needs no edit here, while the quoted names are what content uses and must stay the
// same.
template <class T, class List> void DescribePlayerFields(List& f) {
    f.Field("playerDirection", static_cast<decltype(T::playerDirection) T::*>(&T::playerDirection))
        .Field("healthBar", static_cast<decltype(T::healthBar) T::*>(&T::healthBar))
        .Field("playerCountDisplay", static_cast<decltype(T::playerCountDisplay) T::*>(&T::playerCountDisplay))
        .Field("playerHeaderIcon", static_cast<decltype(T::playerHeaderIcon) T::*>(&T::playerHeaderIcon))
        .Field("Head", static_cast<decltype(T::Head) T::*>(&T::Head))
        .Field("Hand1", static_cast<decltype(T::Hand1) T::*>(&T::Hand1))
        .Field("Hand2", static_cast<decltype(T::Hand2) T::*>(&T::Hand2))
        .Field("Arm1", static_cast<decltype(T::Arm1) T::*>(&T::Arm1))
        .Field("Arm2", static_cast<decltype(T::Arm2) T::*>(&T::Arm2))
        .Field("Foot1", static_cast<decltype(T::Foot1) T::*>(&T::Foot1))
        .Field("Foot2", static_cast<decltype(T::Foot2) T::*>(&T::Foot2))
        .Field("Torso1", static_cast<decltype(T::Torso1) T::*>(&T::Torso1))
        .Field("Torso2", static_cast<decltype(T::Torso2) T::*>(&T::Torso2))
        .Field("Thigh1", static_cast<decltype(T::Thigh1) T::*>(&T::Thigh1))
        .Field("Thigh2", static_cast<decltype(T::Thigh2) T::*>(&T::Thigh2));
}

// Works like DescribePlayerFields, for the two fields the ragdoll state types share.
template <class T, class List> void DescribeRagdollStateFields(List& f) {
    f.Field("expressions", static_cast<decltype(T::expressions) T::*>(&T::expressions))
        .Field("isEnemy", static_cast<decltype(T::isEnemy) T::*>(&T::isEnemy));
}

}  // namespace Tumblekin
