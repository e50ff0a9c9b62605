// What our physics layer costs per step on top of Box2D in a four-fighter match:
// ground plus four stick-figure ragdolls of 11 bodies and 10 limited hinges, each
// holding a weapon, all kept awake. The same world is built twice, through the
// engine's components and as raw Box2D; both step the same number of times from
// the same start. Goal: our layer costs at most 1.2 times raw Box2D per step.
#include <box2d/box2d.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GameBenchMain.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Fighter 0 is one side and fighters 1 to 3 are the other, in both worlds.
constexpr int kFighters = 4;
// With a step of 0.02 s, 2000 steps are 40 simulated seconds per repetition.
constexpr int kSteps = 2000;
constexpr float kStep = 0.02f;

// One body part of the figure: a box (or the head's circle) and the part it hangs from.
struct Part {
    // Used only by the engine version, as the name of the body's object; the raw world ignores it.
    const char* name;
    float x, y;        // centre, relative to the fighter's feet
    float w, h;        // box size; w < 0 is a circle of radius h
    int parent;        // index into the table, -1 for none
    float jointY;      // hinge, relative to this part's centre (top end)
};

// A parent must stand before its children, because both builders look it up in the list of bodies
// made so far. The order also fixes index 4 as Hand1, which holds the weapon. A hinge sits at y +
// jointY: Torso2 has 1.1 + 0.25 = 1.35, and the head has 2.05 - 0.25 = 1.8, which is the top edge
// of Torso1 (1.55 + 0.25).
const Part kParts[] = {
    {"Torso1", 0.0f, 1.55f, 0.3f, 0.5f, -1, 0.0f},  {"Torso2", 0.0f, 1.1f, 0.3f, 0.5f, 0, 0.25f},
    {"Head", 0.0f, 2.05f, -1.0f, 0.25f, 0, -0.25f},  {"Arm1", 0.2f, 1.55f, 0.12f, 0.45f, 0, 0.2f},
    {"Hand1", 0.2f, 1.1f, 0.12f, 0.45f, 3, 0.2f},     {"Arm2", -0.2f, 1.55f, 0.12f, 0.45f, 0, 0.2f},
    {"Hand2", -0.2f, 1.1f, 0.12f, 0.45f, 5, 0.2f},    {"Thigh1", 0.1f, 0.65f, 0.15f, 0.5f, 1, 0.25f},
    {"Foot1", 0.1f, 0.2f, 0.15f, 0.45f, 7, 0.2f},     {"Thigh2", -0.1f, 0.65f, 0.15f, 0.5f, 1, 0.25f},
    {"Foot2", -0.1f, 0.2f, 0.15f, 0.45f, 9, 0.2f},
};
constexpr int kPartCount = sizeof(kParts) / sizeof(kParts[0]);
// The hinge limit of 40 degrees in radians, about 0.698, as Box2D wants it. The engine version
// writes the same limit in degrees, so the two must be changed together.
constexpr float kLimit = 40.0f * b2_pi / 180.0f;

// Spaces the fighters 2.5 apart and centres them on x = 0: -3.75, -1.25, 1.25 and 3.75.
float FighterX(int fighter) { return static_cast<float>(fighter) * 2.5f - 3.75f; }

// ------------------------------------------------------------ our layer

void BuildOurs() {
    using namespace engine;
    // The benchmark function runs again for every repetition, so each build begins with a reset
    // runtime.
    Runtime::Reset();
    Log::SetQuiet(true);
    PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    GameObject* ground = CreateGameObject("Ground");
    ground->SetLayer(10);
    // The ground is 1 high and centred at -0.5, which puts its top at y = 0, the level the part
    // table measures from.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider2D>()->size = {40, 1};
    for (int f = 0; f < kFighters; ++f) {
        // Fighter 0 uses layer 8 for its body and 9 for its weapon, the others 11 and 12. Which
        // layers collide is decided by the installed layers.json; the categories in BuildRaw play
        // the same role there.
        int bodyLayer = f == 0 ? 8 : 11;
        GameObject* root = CreateGameObject("Fighter" + std::to_string(f));
        std::vector<Rigidbody2D*> bodies;
        for (const Part& part : kParts) {
            GameObject* object = CreateGameObject(part.name, &root->transform());
            object->SetLayer(bodyLayer);
            object->transform().SetPosition({FighterX(f) + part.x, part.y, 0});
            // A negative width marks the circle, and then h is its radius rather than a height.
            if (part.w < 0)
                object->AddComponent<CircleCollider2D>()->radius = part.h;
            else
                object->AddComponent<BoxCollider2D>()->size = {part.w, part.h};
            Rigidbody2D* body = object->AddComponent<Rigidbody2D>();
            // Sleeping bodies would make later steps cheaper once the ragdolls settle, and the two
            // worlds might settle at different moments.
            body->SetSleepingAllowed(false);
            if (part.parent >= 0) {
                // The root part, Torso1, has parent -1 and gets no hinge. The other ten parts each
                // get one, tied to a body that is already in the list.
                auto* hinge = object->AddComponent<HingeJoint2D>();
                hinge->connectedBody = bodies[static_cast<size_t>(part.parent)];
                hinge->anchor = {0, part.jointY};
                hinge->useLimits = true;
                hinge->limits = {-40.0f, 40.0f};
            }
            bodies.push_back(body);
        }
        GameObject* weapon = CreateGameObject("Weapon", &root->transform());
        weapon->SetLayer(bodyLayer + 1);
        weapon->transform().SetPosition({FighterX(f) + 0.2f, 0.6f, 0});
        weapon->AddComponent<BoxCollider2D>()->size = {0.1f, 1.2f};
        Rigidbody2D* body = weapon->AddComponent<Rigidbody2D>();
        body->SetSleepingAllowed(false);
        auto* grip = weapon->AddComponent<HingeJoint2D>();
        // The weapon's centre is at y = 0.6 and the anchor 0.5 above it, so the grip lies at 1.1,
        // the centre of Hand1. It has no limits, so the weapon can turn freely.
        grip->connectedBody = bodies[4];
        grip->anchor = {0, 0.5f};
    }
    // Done here, while building, so that it stays out of the measured steps.
    PhysicsWorld::Get().SyncTransforms();
}

void BM_OurLayer(benchmark::State& state) {
    BuildOurs();
    auto& world = engine::PhysicsWorld::Get();
    // Only the physics step is timed, not a whole runtime frame, since the raw benchmark times
    // nothing but b2World::Step.
    for (auto _ : state) world.PhysicsStep(kStep);
    state.counters["bodies"] = world.BodyCount();
    engine::Runtime::Reset();
}

// ------------------------------------------------------------ raw Box2D

struct RawFilter : b2ContactFilter {
    // The same layer test our layer makes, from the fixture's category.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Both sides must accept each other. Fighter 0's body (category 2, mask 0xFFF9) and
        // another fighter's weapon (category 16, mask 0xFFE7) pass both tests. Two bodies of
        // category 8 fail, because 0xFFE7 has bit 8 cleared. Box2D's group index is not looked at
        // here.
        const b2Filter& fa = a->GetFilterData();
        const b2Filter& fb = b->GetFilterData();
        return (fa.maskBits & fb.categoryBits) && (fb.maskBits & fa.categoryBits);
    }
};

// Gives Box2D a listener to call at the start and end of every contact, so the raw world also pays
// for contact callbacks, if only for a counter.
struct RawListener : b2ContactListener {
    int events = 0;
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
};

b2Fixture* AddBox(b2Body* body, float w, float h, uint16 category, uint16 mask) {
    b2PolygonShape box;
    // SetAsBox takes half extents, hence the halving. The shape and the definition may be locals
    // because CreateFixture makes its own copy.
    box.SetAsBox(w * 0.5f, h * 0.5f);
    b2FixtureDef def;
    def.shape = &box;
    def.density = 1.0f;
    def.friction = 0.4f;
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    return body->CreateFixture(&def);
}

// The world keeps only pointers to the filter and the listener, so both must outlive it. The
// caller declares them before the world, and they are therefore destroyed after it.
std::unique_ptr<b2World> BuildRaw(RawFilter& filter, RawListener& listener) {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    world->SetContactFilter(&filter);
    world->SetContactListener(&listener);
    // Categories: ground 1, side-1 bodies 2, side-1 weapon 4, side-2 bodies 8, side-2 weapons 16.
    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -0.5f);
    // A body definition is static unless told otherwise, so the ground never moves. Its mask
    // accepts every category.
    AddBox(world->CreateBody(&groundDef), 40, 1, 1, 0xFFFF);
    for (int f = 0; f < kFighters; ++f) {
        uint16 bodyCategory = f == 0 ? 2 : 8, weaponCategory = f == 0 ? 4 : 16;
        // Clears the bits of the fighter's own side, so its parts and weapon ignore each other:
        // 0xFFFF without 2 and 4 is 0xFFF9 for fighter 0, and without 8 and 16 it is 0xFFE7 for
        // the rest. Fighters 1 to 3 share categories, so they pass through one another as well.
        uint16 bodyMask = static_cast<uint16>(0xFFFF & ~(bodyCategory | weaponCategory));
        std::vector<b2Body*> bodies;
        for (const Part& part : kParts) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(FighterX(f) + part.x, part.y);
            def.allowSleep = false;
            def.angularDamping = 0.05f;
            b2Body* body = world->CreateBody(&def);
            if (part.w < 0) {
                b2CircleShape circle;
                circle.m_radius = part.h;
                b2FixtureDef fixture;
                fixture.shape = &circle;
                fixture.density = 1.0f;
                fixture.friction = 0.4f;
                fixture.filter.categoryBits = bodyCategory;
                fixture.filter.maskBits = bodyMask;
                body->CreateFixture(&fixture);
            } else {
                AddBox(body, part.w, part.h, bodyCategory, bodyMask);
            }
            // Sets every body part to mass 1 and scales its inertia by the same factor, which
            // keeps the shape's mass distribution. The Torso1 box has 0.3 * 0.5 = 0.15 mass at
            // density 1, so its inertia is divided by 0.15. The inertia has to be scaled before
            // the mass is overwritten, and all of this must follow the fixture, because adding a
            // fixture recomputes the mass.
            b2MassData mass;
            body->GetMassData(&mass);
            mass.I *= 1.0f / mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            if (part.parent >= 0) {
                b2RevoluteJointDef hinge;
                b2Body* parent = bodies[static_cast<size_t>(part.parent)];
                // Initialize wants the anchor in world coordinates and takes the present pose as
                // angle zero. The limits therefore count from the upright figure, and the bodies
                // must already be in place.
                hinge.Initialize(parent, body, body->GetWorldPoint(b2Vec2(0.0f, part.jointY)));
                hinge.enableLimit = true;
                hinge.lowerAngle = -kLimit;
                hinge.upperAngle = kLimit;
                world->CreateJoint(&hinge);
            }
            bodies.push_back(body);
        }
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(FighterX(f) + 0.2f, 0.6f);
        def.allowSleep = false;
        def.angularDamping = 0.05f;
        b2Body* weapon = world->CreateBody(&def);
        AddBox(weapon, 0.1f, 1.2f, weaponCategory, static_cast<uint16>(0xFFFF & ~(bodyCategory | weaponCategory)));
        b2RevoluteJointDef grip;
        grip.Initialize(bodies[4], weapon, weapon->GetWorldPoint(b2Vec2(0.0f, 0.5f)));
        world->CreateJoint(&grip);
    }
    return world;
}

void BM_RawBox2D(benchmark::State& state) {
    RawFilter filter;
    RawListener listener;
    auto world = BuildRaw(filter, listener);
    // 8 velocity and 3 position iterations per step. More or fewer would change the baseline that
    // our layer is compared with.
    for (auto _ : state) world->Step(kStep, 8, 3);
    // Should read 49: the ground plus four fighters of 11 parts and a weapon.
    state.counters["bodies"] = world->GetBodyCount();
}

}  // namespace

// The fixed iteration count makes both benchmarks cover the same stretch of simulation. Left to
// itself the library would pick a count from the speed, and the faster one would run further into
// the fight.
BENCHMARK(BM_OurLayer)->Iterations(kSteps)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2D)->Iterations(kSteps)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

TUMBLEKIN_GAME_BENCHMARK_MAIN();
