/*
 * Freezes the rotation of an opposing fighter's bodies on contact and lifts the freeze after a
 * timer. OnTriggerEnter2D hands the contact to Shock, which lists the bodies in stiffened_ and
 * sets Eletric; EndShock works through the same list and clears the flag. While Eletric is set,
 * further contacts are turned away, so the list belongs to one shock at a time.
 */
#include "weapons/disemblr.h"

#include <exception>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/EffectObjects.h"
#include "weapons/FighterParts.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

// A side-1 shock stiffens side-2 fighters and the other way round.
bool Opposing(int ownLayer, int otherLayer) {
    return (ownLayer == LayerByName::kSideOneWeapon && otherLayer == LayerByName::kSideTwoBody) ||
           (ownLayer == LayerByName::kSideTwoWeapon && otherLayer == LayerByName::kSideOneBody);
}

}  // namespace

void disemblr::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
}

void disemblr::OnEnable() {
    if (!source) source = EffectObjects::ArenaAudioSource();
}

void disemblr::OnTriggerEnter2D(engine::Collider2D& other) {
    // A fault is logged and ends this contact only.
    try {
        Shock(other);
    } catch (const std::exception& fault) {
        engine::Log::Error(std::string("disemblr: ") + fault.what());
    }
}

void disemblr::Shock(engine::Collider2D& other) {
    if (Eletric) return;
    engine::Log::Info("Electric force");
    engine::GameObject& part = other.gameObject();
    if (!Opposing(gameObject().layer(), part.layer())) return;
    engine::GameObject* fighter = FighterParts::FighterOf(part);
    ParentStick = fighter;
    if (engine::GameObject* effect = EffetLier.Get()) effect->SetActive(true);
    stiffened_.clear();
    for (engine::Rigidbody2D* body : FighterParts::Bodies(*fighter)) {
        body->AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
        // Handles are kept because a body may be gone by the time the timer fires.
        stiffened_.emplace_back(body);
    }
    Eletric = true;
    EffectObjects::PlaySound(source.Get(), PowerAbility);
    Invoke([this] { EndShock(); }, kShockSeconds);
}

void disemblr::EndShock() {
    // Skips bodies that no longer exist and those whose constraints are exactly FreezePosition,
    // which hold no rotation lock to lift.
    for (const auto& handle : stiffened_)
        if (engine::Rigidbody2D* body = handle.Get();
            body && body->constraints != engine::RigidbodyConstraints2D::FreezePosition)
            body->RemoveConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
    stiffened_.clear();
    Eletric = false;
}

}  // namespace Tumblekin
