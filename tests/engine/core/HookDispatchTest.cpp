/*
 * Checks which components the Runtime calls for each hook and in what order, and what its lookups
 * return while the scene changes. Steppers write their label into the shared calls list on every
 * fixed step and can switch or destroy others from inside that step; OneStep clears the list, runs
 * one step and returns what was heard. The later tests use small component classes to check
 * searches by type, by path and over switched-off objects. Each test starts from a reset Runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Shared by all steppers, so it holds the order across objects. SetUp and OneStep empty it.
std::vector<std::string> calls;

// Steps and frames that it hears, and what it does to others when it runs.
class Stepper : public Component {
public:
    explicit Stepper(std::string name) : label(std::move(name)) {}
    std::string label;
    std::vector<Component*> enableWhenRun;
    std::vector<Component*> disableWhenRun;
    GameObject* destroyWhenRun = nullptr;
    // Logs first, then acts, so a stepper that destroys itself is still heard in that pass.
    void FixedUpdate() override {
        calls.push_back(label);
        for (Component* c : enableWhenRun) c->SetEnabled(true);
        for (Component* c : disableWhenRun) c->SetEnabled(false);
        // Must stay the last statement: the target may be this component's own object, and no
        // member may be touched after that.
        if (destroyWhenRun) Runtime::Get().DestroyImmediate(destroyWhenRun);
    }
};

// Only a frame hook: it has no business in the physics step's list.
class FrameOnly : public Component {
public:
    // The empty body still counts. A component is listed for a hook because it overrides it,
    // whatever the override does.
    void Update() override {}
};

// Overrides no hook, so it should appear in no hook's list.
class Plain : public Component {};

class HookDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        calls.clear();
    }
    Stepper* AddStepper(const std::string& label) {
        return rt.CreateGameObject(label)->AddComponent<Stepper>(label);
    }
    // Returns a copy holding just this pass; steps run earlier to get past Start don't show up in
    // it.
    std::vector<std::string> OneStep() {
        calls.clear();
        rt.FixedStep();
        return calls;
    }
    // Bound once, before SetUp runs, so it relies on Reset emptying the same Runtime object rather
    // than replacing it.
    Runtime& rt = Runtime::Get();
};

TEST_F(HookDispatch, SwitchedBackOnTheComponentKeepsItsPlaceInTheOrder) {
    AddStepper("a");
    Stepper* b = AddStepper("b");
    AddStepper("c");
    rt.FixedStep();
    b->SetEnabled(false);
    EXPECT_EQ(OneStep(), (std::vector<std::string>{"a", "c"}));
    b->SetEnabled(true);
    EXPECT_EQ(OneStep(), (std::vector<std::string>{"a", "b", "c"}));
    // Switching the whole object off and on must keep the place in the order just as switching the
    // component does.
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    EXPECT_EQ(OneStep(), (std::vector<std::string>{"a", "b", "c"}));
}

// Within one pass a component switched on later in the order still runs; one earlier in the order
// waits for the next pass; one switched off or destroyed before its turn does not run.
TEST_F(HookDispatch, ChangesDuringAPassFollowTheRegistrationOrder) {
    struct Case {
        const char* what;
        int actor;    // which of a, b, c, d acts
        int target;   // on which
        enum { Enable, Disable, Destroy } action;
        std::vector<std::string> thisPass, nextPass;
    };
    // In the second row c switches on a, whose turn has passed: this pass hears b, c, d and only
    // the next hears a again. In the last row b is heard because it logs before it destroys
    // itself, and c and d still get their turn.
    const Case cases[] = {
        {"later one switched on", 0, 2, Case::Enable, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"earlier one switched on", 2, 0, Case::Enable, {"b", "c", "d"}, {"a", "b", "c", "d"}},
        {"later one switched off", 1, 3, Case::Disable, {"a", "b", "c"}, {"a", "b", "c"}},
        {"earlier one switched off", 2, 0, Case::Disable, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        {"later one destroyed", 0, 1, Case::Destroy, {"a", "c", "d"}, {"a", "c", "d"}},
        {"itself destroyed", 1, 1, Case::Destroy, {"a", "b", "c", "d"}, {"a", "c", "d"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Clears away the previous row's steppers, which would otherwise be heard in this row too.
        Runtime::Reset();
        std::vector<Stepper*> s{AddStepper("a"), AddStepper("b"), AddStepper("c"), AddStepper("d")};
        rt.FixedStep();  // every Start has run
        // A target that is to be switched on has to start switched off; the other actions start
        // with all four running.
        if (test.action == Case::Enable) s[test.target]->SetEnabled(false);
        Stepper* actor = s[test.actor];
        if (test.action == Case::Enable) actor->enableWhenRun = {s[test.target]};
        if (test.action == Case::Disable) actor->disableWhenRun = {s[test.target]};
        if (test.action == Case::Destroy) actor->destroyWhenRun = &s[test.target]->gameObject();
        EXPECT_EQ(OneStep(), test.thisPass);
        // An actor that destroyed itself is gone, so its fields can't be cleared. In the other
        // rows the orders are dropped so that the next pass shows the state left behind, not a
        // second action. destroyWhenRun would also point at an object that no longer exists.
        if (test.action != Case::Destroy || test.actor != test.target) {
            actor->enableWhenRun.clear();
            actor->disableWhenRun.clear();
            actor->destroyWhenRun = nullptr;
        }
        EXPECT_EQ(OneStep(), test.nextPass);
    }
}

TEST_F(HookDispatch, OnlyLiveComponentsThatFillInAHookAreListedForIt) {
    GameObject* weapon = rt.CreateGameObject("weapon");
    // Five parts with one component of each kind, so a hook's list should hold 5, not the 15
    // components added.
    for (int i = 0; i < 5; ++i) {
        GameObject* part = rt.CreateGameObject("part", &weapon->transform());
        part->AddComponent<Stepper>("part");
        part->AddComponent<FrameOnly>();
        part->AddComponent<Plain>();
    }
    rt.Frame(0.02);
    EXPECT_EQ(rt.ListedCount(Component::kFixedUpdateHook), 5u);
    EXPECT_EQ(rt.ListedCount(Component::kUpdateHook), 5u);
    EXPECT_EQ(rt.ListedCount(Component::kLateUpdateHook), 0u);

    // Switching off the parent empties the lists at once, before any step or frame has run.
    weapon->SetActive(false);
    EXPECT_EQ(rt.ListedCount(Component::kFixedUpdateHook), 0u) << "a switched-off arsenal costs nothing";
    EXPECT_EQ(rt.ListedCount(Component::kUpdateHook), 0u);
    EXPECT_TRUE(OneStep().empty());

    weapon->SetActive(true);
    EXPECT_EQ(OneStep().size(), 5u);
    rt.Destroy(weapon);
    // The destroy is carried out at the end of a frame; a frame of zero length is enough for it.
    rt.Frame(0.0);
    EXPECT_EQ(rt.ListedCount(Component::kFixedUpdateHook), 0u);
}

// Lookups by type answer for base classes and side interfaces as a cast would.
class Hittable {
public:
    virtual ~Hittable() = default;
};
class Limb : public Component {};
// Hittable is a second base that isn't a Component, so its pointer may differ from the Component
// pointer. The lookup has to convert it as static_cast does.
class Foot : public Limb, public Hittable {};

TEST_F(HookDispatch, LookupsByTypeSeeBaseClassesAndInterfaces) {
    GameObject* object = rt.CreateGameObject("leg");
    object->AddComponent<Plain>();
    Foot* foot = object->AddComponent<Foot>();
    EXPECT_EQ(object->GetComponent<Limb>(), foot);
    EXPECT_EQ(object->GetComponent<Foot>(), foot);
    EXPECT_EQ(object->GetComponent<Hittable>(), static_cast<Hittable*>(foot));
    EXPECT_EQ(object->GetComponent<Transform>(), &object->transform());
    EXPECT_EQ(object->GetComponent<FrameOnly>(), nullptr);
    // Plain, Foot and the Transform that the object has from the start.
    EXPECT_EQ(object->GetComponents<Component>().size(), 3u);
    GameObject* other = rt.CreateGameObject("other");
    Limb* limb = other->AddComponent<Limb>();
    // The answer follows the order in which the objects were made, and includes Foot because it
    // derives from Limb.
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(), (std::vector<Limb*>{foot, limb}));
    EXPECT_EQ(rt.FindObjectsOfType<Hittable>().size(), 1u);
}

// A search that counts switched-off objects remembers its answer between changes of the scene:
// every change that adds, marks or removes a component or an object must show in the next answer.
TEST_F(HookDispatch, ASearchOverSwitchedOffObjectsFollowsEveryChangeOfTheScene) {
    GameObject* pool = rt.CreateGameObject("pool");
    pool->SetActive(false);
    Limb* first = pool->AddComponent<Limb>();
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{first}));
    EXPECT_TRUE(rt.FindObjectsOfType<Limb>(false).empty()) << "switched off";

    GameObject* later = rt.CreateGameObject("later");
    Foot* foot = later->AddComponent<Foot>();
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{first, foot})) << "a component added";
    Limb* second = pool->AddComponent<Limb>();
    // The second limb was added after the foot but sits on the older object, so it comes before
    // it.
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{first, second, foot})) << "object order first";

    rt.Destroy(second);
    // A component marked for removal drops out of the answer straight away, though it is taken out
    // only at the end of the frame.
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{first, foot})) << "marked for removal";
    rt.Frame(0.0);
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{first, foot})) << "removed";
    // A delayed destroy doesn't mark the object until its time comes, so the foot is still found.
    rt.Destroy(later, 1.0f);
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{first, foot})) << "not due yet";
    rt.Destroy(pool);
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{foot})) << "its object marked for removal";
    rt.Frame(0.0);
    // Removes the object at once, although its delayed destroy from above is still waiting.
    rt.DestroyImmediate(later);
    EXPECT_TRUE(rt.FindObjectsOfType<Limb>(true).empty());

    GameObject* fresh = rt.CreateGameObject("fresh");
    Limb* third = fresh->AddComponent<Limb>();
    EXPECT_EQ(rt.FindObjectsOfType<Limb>(true), (std::vector<Limb*>{third}));
    Runtime::Reset();
    EXPECT_TRUE(rt.FindObjectsOfType<Limb>(true).empty()) << "a reset empties the world";
}

TEST_F(HookDispatch, PathLookupsStartFromTheRootsAsTheyAreNow) {
    GameObject* manager = rt.CreateGameObject("GameManager");
    GameObject* canvas = rt.CreateGameObject("Canvas");
    GameObject* menu = rt.CreateGameObject("Menu", &canvas->transform());
    EXPECT_EQ(rt.Find("Canvas/Menu"), menu);
    canvas->transform().SetParent(&manager->transform());
    // The first part of a path has to name a root, and Canvas now has a parent.
    EXPECT_EQ(rt.Find("Canvas/Menu"), nullptr) << "no longer a root";
    EXPECT_EQ(rt.Find("GameManager/Canvas/Menu"), menu);
    EXPECT_EQ(rt.RootObjects(), (std::vector<GameObject*>{manager}));
    GameObject* late = rt.CreateGameObject("Late");
    canvas->transform().SetParent(nullptr);
    // Canvas became a root again after Late was made, yet stands before it: the order is that of
    // creation, not of becoming a root.
    EXPECT_EQ(rt.RootObjects(), (std::vector<GameObject*>{manager, canvas, late})) << "in creation order";
    rt.DestroyImmediate(manager);
    EXPECT_EQ(rt.RootObjects(), (std::vector<GameObject*>{canvas, late}));
}

}  // namespace
