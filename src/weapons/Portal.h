#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tumblekin {

// One of a pair of portals. While its partner is open, a fighter that enters is sent through to
// the partner, passing through everything for a few steps, and neither portal takes it again for
// 50 steps; a teleportable object goes through whole and blocks the exit portal for 15 steps.
class Portal : public engine::Component {
public:
    const char* TypeName() const override { return "Portal"; }

    // The partner portal this one sends to ("the other portal"); does nothing while it is inactive.
    engine::Handle<engine::GameObject> AutrePortal;
    // The fighter on its way through, set at each entry ("parent stickman"). Run-time state.
    engine::Handle<engine::GameObject> ParentStick;
    // Offset from the partner portal where things come out. Units: world units.
    engine::Vec2 DistanceToTeleport;
    // Steps this portal takes nothing (50 after a fighter, 15 after an object). Units: physics steps.
    int TimeRecup = 0;
    // Steps since the portal opened; it closes at timeToDesactive. Units: physics steps.
    int time = 0;
    // How long a portal stays open. Units: physics steps (0.02 s).
    int timeToDesactive = 400;
    // Steps until a fighter sent through is solid and free again (10 at the send). Units: physics steps.
    // Not reset when enabled: a fighter on its way through is always let go.
    int TimeUndoRotation = 0;
    // A body's constraints saved while it goes through, restored after. Run-time state.
    engine::RigidbodyConstraints2D ContraitePortail = engine::RigidbodyConstraints2D::None;
    // The closed-portal sign, shown while the partner is inactive ("portail fermé").
    engine::Handle<engine::GameObject> PortalFermer;
    // Where the portal's sound plays.
    engine::Handle<engine::AudioSource> source;
    // The sound of each body sent through.
    std::shared_ptr<engine::AudioClip> PowerAbility1;

    // Steps both portals take nothing after sending a fighter. Units: physics steps.
    static inline const Tuned<int> kFighterRecovery{"weapons", "Portal", "fighterRecovery", 50};
    // Steps the exit portal takes nothing after an object came through. Units: physics steps.
    static inline const Tuned<int> kObjectRecovery{"weapons", "Portal", "objectRecovery", 15};
    // TimeUndoRotation set per body sent: steps until the fighter is solid again.
    static inline const Tuned<int> kPassThroughSteps{"weapons", "Portal", "passThroughSteps", 10};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool PartnerOpen() const;
    // Where this portal sends what enters it: beside its partner.
    engine::Vec2 Exit() const;

private:
    void SendObject(engine::Rigidbody2D& body);
    void SendFighter(engine::GameObject& part);
    void LetGo();
    Portal* Partner() const;
};

}  // namespace Tumblekin
