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

    engine::Handle<engine::GameObject> AutrePortal;
    engine::Handle<engine::GameObject> ParentStick;
    engine::Vec2 DistanceToTeleport;
    int TimeRecup = 0;
    int time = 0;
    int timeToDesactive = 400;
    // Not reset when enabled: a fighter on its way through is always let go.
    int TimeUndoRotation = 0;
    engine::RigidbodyConstraints2D ContraitePortail = engine::RigidbodyConstraints2D::None;
    engine::Handle<engine::GameObject> PortalFermer;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerAbility1;

    static inline const Tuned<int> kFighterRecovery{"weapons", "Portal", "fighterRecovery", 50};
    static inline const Tuned<int> kObjectRecovery{"weapons", "Portal", "objectRecovery", 15};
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
