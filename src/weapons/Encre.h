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

    // The blob's ink line, drawn from encreOrigin to traitFin after every frame.
    engine::Handle<engine::LineRenderer> TraitEncre;
    // Where the ink line starts: the brush itself.
    engine::Handle<engine::Transform> encreOrigin;
    // Where the ink line ends: the blob itself, or the body it is tied to ("fin du trait": line end).
    engine::Handle<engine::Transform> traitFin;
    // What the blob is doing (Flying, Linked, Bar, Box, above); 0 when enabled. Run-time state.
    int state = Flying;
    // Steps since the blob was flicked; contacts in the first 4 are ignored, at 30 it falls. Units: steps.
    int count = 0;
    engine::Handle<engine::GameObject> Pinceau;  // the brush
    // The pool of solid ink pieces (boxes and bars); the registry's brushEffect for the human fighter.
    EffectObjects::Pool Solid;
    // Colour of a falling box: true blue (0, 1, 1), false yellow (1, 1, 0).
    bool Isblue = true;
    // Turn taken off the line's angle when a piece is laid along it. Units: degrees.
    float angleRot = 0.0f;
    // The body the blob is tied to, dragged by the wielder's stick. Set at run time.
    engine::Handle<engine::Rigidbody2D> CorpsGrab;
    // Length of the tie when it was made; the drag is Dist / 7 × 100. Units: world units.
    float Dist = 0.0f;
    // The wielder's steering, whose aim drags the tied body.
    engine::Handle<PlayerDirection> Dir;
    // The blob has already hit something: further contacts are ignored.
    bool Col = false;
    // Where the ink sounds play.
    engine::Handle<engine::AudioSource> source;
    // The sound of a falling box ("caisse": crate).
    std::shared_ptr<engine::AudioClip> PowerAbilityCaisse;
    // The sound of a steel bar.
    std::shared_ptr<engine::AudioClip> PowerAbilitySolid;
    // The sound of a tie to a fighter or weapon.
    std::shared_ptr<engine::AudioClip> PowerAbilityLink;

    // A blob that meets nothing for this long falls as a box. Units: physics steps.
    static inline const Tuned<int> kFallsAfter{"weapons", "Encre", "fallsAfter", 30};
    // Contacts in the blob's first steps are ignored (it leaves the brush). Units: physics steps.
    static inline const Tuned<int> kIgnoresFirst{"weapons", "Encre", "ignoresFirst", 4};
    // A falling box's DestroyInTime.time at birth: it lives this much longer. Units: physics steps.
    static inline const Tuned<int> kBoxLife{"weapons", "Encre", "boxLife", -30};
    // A steel bar's DestroyInTime.time at birth: it lives this much longer. Units: physics steps.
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
