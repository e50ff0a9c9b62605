#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "weapons/EffectObjects.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class DistanceJoint2D;
class GameObject;
class LineRenderer;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Tumblekin {

class PlayerDirection;

// The brush's ink blob, drawn as a line from the brush. Hitting nothing for 30 steps it becomes a
// coloured falling box; stuck to the scenery it becomes a black steel bar to bounce on; on a
// fighter or weapon it ties the victim to the brush, and the wielder drags it with the stick.
class Encre : public engine::Component {
public:
    const char* TypeName() const override { return "Encre"; }

    // What the blob is doing.
    enum State { Flying = 0, Linked = 1, Bar = 2, Box = 3 };

    engine::Handle<engine::LineRenderer> TraitEncre;
    engine::Handle<engine::Transform> encreOrigin;
    engine::Handle<engine::Transform> traitFin;
    int state = Flying;
    int count = 0;
    engine::Handle<engine::GameObject> Pinceau;  // the brush
    EffectObjects::Pool Solid;
    bool Isblue = true;
    float angleRot = 0.0f;
    engine::Handle<engine::Rigidbody2D> CorpsGrab;
    float Dist = 0.0f;
    engine::Handle<PlayerDirection> Dir;
    bool Col = false;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerAbilityCaisse;
    std::shared_ptr<engine::AudioClip> PowerAbilitySolid;
    std::shared_ptr<engine::AudioClip> PowerAbilityLink;

    static inline const Tuned<int> kFallsAfter{"weapons", "Encre", "fallsAfter", 30};
    static inline const Tuned<int> kIgnoresFirst{"weapons", "Encre", "ignoresFirst", 4};
    static inline const Tuned<int> kBoxLife{"weapons", "Encre", "boxLife", -30};
    static inline const Tuned<int> kBarLife{"weapons", "Encre", "barLife", -80};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    engine::DistanceJoint2D* BrushJoint() const;
    void FreeBrushJoint() const;
    void ShowBlob(bool on) const;
    // Turns the first free piece into a box or a bar along the drawn line.
    engine::GameObject* MakePiece(bool bar) const;
    void Harden(int newState, bool bar, const std::shared_ptr<engine::AudioClip>& sound);
    void Tie(engine::Rigidbody2D& victim);
};

}  // namespace Tumblekin
