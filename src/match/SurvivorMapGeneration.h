#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class Template;
}

namespace Tumblekin {

// Lays out a survival course when its map starts: a ground row of rising, flat and falling stair
// blocks out to x = 240 with launch pads on the flats, and three upper rows of floating platforms,
// each run drawn afresh so no two survival runs climb the same course.
class SurvivorMapGeneration : public engine::Component {
public:
    const char* TypeName() const override { return "SurvivorMapGeneration"; }

    std::shared_ptr<engine::Template> EscalierMonte;    // rising stairs of the ground row
    std::shared_ptr<engine::Template> EscalierDescend;  // falling stairs
    std::shared_ptr<engine::Template> EscalierStable;   // flat block
    std::shared_ptr<engine::Template> Propulseur;       // launch pad
    std::shared_ptr<engine::Template> Plateform;        // floating platform of the upper rows

    int TypeObject = 1;                    // next ground element: 1 rising, 2 flat, 3 falling
    float profond = 6.1f;                  // depth (z) of every element
    float escalierHauteur = 1.5f;          // height of the ground row
    float escalieStablerHauteur = 1.5f;    // kept for the map files; the layout does not read it
    float separationEntreElement = 17.66f; // x cursor of the ground row
    float separationEntreElement1 = 0.0f;  // x cursors of the three upper rows
    float separationEntreElement2 = 0.0f;  // second row's cursor (all in world units)
    float separationEntreElement3 = 0.0f;  // third row's cursor
    float separationHauteurElement1 = 15.0f;  // heights of the three upper rows
    float separationHauteurElement2 = 30.0f;  // second row's height
    float separationHauteurElement3 = 45.0f;  // third row's height
    int NumberReset = 0;                   // kept for the map files; the layout does not read it

    static inline const Tuned<float> kCourseEnd{"match", "SurvivorMapGeneration", "courseEnd", 240.0f};  // both rows stop once their cursor reaches it
    // Width of one ground element: how far the ground cursor moves. Units: world units.
    static inline const Tuned<float> kStairWidth{"match", "SurvivorMapGeneration", "stairWidth", 17.66f};

    void Start() override;

    // The whole layout, from the first draw to the last element (tests call it directly).
    void Generate();

private:
    void BuildGroundRow();
    void BuildUpperRows();
    void PlaceUpperElement(float& cursor, float height, int padChance);
    void Place(const std::shared_ptr<engine::Template>& element, engine::Vec2 at, float rotation = 0.0f);
    void PlaceLaunchPad(float x, float height);
    static void FreeSkinBodies();
};

}  // namespace Tumblekin
