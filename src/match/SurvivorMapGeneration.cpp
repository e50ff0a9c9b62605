#include "match/SurvivorMapGeneration.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/skinad.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

// Launch pads stand a quarter turn round so they push along the course, and sit a little off the
// cursor so two pads of neighbouring rows rarely line up.
const Tuned<float> kLaunchPadTurn{"match", "SurvivorMapGeneration", "launchPadTurn", 90.0f};
const Tuned<float> kLaunchPadSpread{"match", "SurvivorMapGeneration", "launchPadSpread", 10.0f};
const Tuned<float> kUpperStartLow{"match", "SurvivorMapGeneration", "upperStartLow", -10.0f};

}  // namespace

void SurvivorMapGeneration::Start() { Generate(); }

void SurvivorMapGeneration::Generate() {
    TypeObject = 1;
    profond = 6.1f;
    escalierHauteur = 1.5f;
    separationEntreElement = kStairWidth;
    separationHauteurElement1 = 15.0f;
    separationHauteurElement2 = 30.0f;
    separationHauteurElement3 = 45.0f;
    separationEntreElement1 = engine::Random::Range(kUpperStartLow, kStairWidth);
    separationEntreElement2 = engine::Random::Range(kUpperStartLow, kStairWidth) + 0.5f * separationEntreElement1;
    separationEntreElement3 = engine::Random::Range(kUpperStartLow, kStairWidth) + 0.5f * separationEntreElement2;
    BuildGroundRow();
    BuildUpperRows();
    FreeSkinBodies();
}

// The row always ends right after a rising stair: the loop only stops in the state that follows it.
void SurvivorMapGeneration::BuildGroundRow() {
    while (!(separationEntreElement >= kCourseEnd && TypeObject == 2)) {
        const engine::Vec2 at{separationEntreElement, escalierHauteur};
        switch (TypeObject) {
            case 1:
                Place(EscalierMonte, at);
                separationEntreElement += kStairWidth;
                TypeObject = 2;
                break;
            case 2: {
                Place(EscalierStable, at);
                TypeObject = 3;
                if (engine::Random::Range(0, 6) >= 1) PlaceLaunchPad(separationEntreElement, escalierHauteur);
                separationEntreElement += kStairWidth;
                break;
            }
            default:
                Place(EscalierDescend, at);
                separationEntreElement += static_cast<float>(engine::Random::Range(30, 60));
                TypeObject = 1;
                break;
        }
    }
}

void SurvivorMapGeneration::BuildUpperRows() {
    while (separationEntreElement1 < kCourseEnd || separationEntreElement2 < kCourseEnd ||
           separationEntreElement3 < kCourseEnd) {
        const int padChance = engine::Random::Range(0, 3);
        TypeObject = engine::Random::Range(0, 4);
        switch (TypeObject) {
            case 1: PlaceUpperElement(separationEntreElement1, separationHauteurElement1, padChance); break;
            case 2: PlaceUpperElement(separationEntreElement2, separationHauteurElement2, padChance); break;
            case 3: PlaceUpperElement(separationEntreElement3, separationHauteurElement3, padChance); break;
            default: break;  // a gap in every row
        }
    }
}

void SurvivorMapGeneration::PlaceUpperElement(float& cursor, float height, int padChance) {
    if (cursor >= kCourseEnd) return;
    Place(Plateform, {cursor, height});
    if (padChance != 1) PlaceLaunchPad(cursor, height);
    cursor += static_cast<float>(engine::Random::Range(30, 70));
}

void SurvivorMapGeneration::PlaceLaunchPad(float x, float height) {
    const float offset = engine::Random::Range(-kLaunchPadSpread, kLaunchPadSpread);
    Place(Propulseur, {x + offset, height}, kLaunchPadTurn);
}

// Elements go under the course's own object so they leave with the map.
void SurvivorMapGeneration::Place(const std::shared_ptr<engine::Template>& element, engine::Vec2 at, float rotation) {
    if (!element) {
        engine::Log::Error("SurvivorMapGeneration on \"" + gameObject().Path() + "\": an element template is missing");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*element, &transform());
    if (!copy) return;
    copy->transform().SetLocalPosition({at.x, at.y, profond});
    copy->transform().SetLocalRotation(rotation);
}

// On a course this tall the fighters must be free to tumble: no frozen axis on any skin body.
void SurvivorMapGeneration::FreeSkinBodies() {
    for (skinad* part : engine::FindObjectsOfType<skinad>(true))
        if (auto* body = part->GetComponent<engine::Rigidbody2D>()) body->constraints = engine::RigidbodyConstraints2D::None;
}

}  // namespace Tumblekin
