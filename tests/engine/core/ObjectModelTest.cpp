/*
 * Checks the life of game objects and components: the order of hooks, switching on and off,
 * deferred destruction, parent transforms, timers, routines, scene loads and singletons. Recorders
 * write each hook they hear into the shared journal, which tests compare as a whole, so an extra
 * or misplaced call fails too. Time moves only when a test calls Frame or RunFor. Each test starts
 * from a reset Runtime and an empty journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GenericSingletonClass.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shared by all recorders. Tests clear it between phases so that each comparison holds only the
// calls since then.
std::vector<std::string> journal;

// Writes every hook it hears into the journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    std::string label;
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// On an active object Awake and OnEnable run inside this call, so the journal already holds both
// when it returns. On an inactive object nothing is written yet.
Recorder* AddRecorder(GameObject* object, std::string label) {
    return object->AddComponent<Recorder>(std::move(label));
}

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        journal.clear();
    }
    // The same Runtime object serves all tests; Reset empties it without making this reference
    // stale.
    Runtime& rt = Runtime::Get();
};

TEST_F(ObjectModel, HooksRunAwakeEnableThenStartBeforeTheFirstUpdate) {
    GameObject* object = rt.CreateGameObject("a");
    AddRecorder(object, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    rt.Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update"}));
}

TEST_F(ObjectModel, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject* object = rt.CreateGameObject("a");
    object->SetActive(false);
    AddRecorder(object, "a");
    // A whole frame goes by to show that Start and the updates wait for activation as well, not
    // just Awake.
    rt.Frame(0.02);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(ObjectModel, DeactivationCascadesToChildrenAndActivationRestoresThem) {
    GameObject* parent = rt.CreateGameObject("p");
    GameObject* child = rt.CreateGameObject("c", &parent->transform());
    GameObject* grandchild = rt.CreateGameObject("g", &child->transform());
    AddRecorder(grandchild, "g");
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // activeSelf is the object's own switch and stays on; activeInHierarchy also depends on every
    // parent.
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"g.OnDisable"}));

    journal.clear();
    child->SetActive(false);
    parent->SetActive(true);  // the child itself is still off
    EXPECT_TRUE(journal.empty());
    // With the parent already on, this was the last switch holding the grandchild back. Only
    // OnEnable follows, since Awake ran when the recorder was added.
    child->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"g.OnEnable"}));
}

TEST_F(ObjectModel, DisabledComponentGetsNoUpdatesButStillAwakes) {
    GameObject* object = rt.CreateGameObject("a");
    object->SetActive(false);
    Recorder* recorder = AddRecorder(object, "a");
    // Disabled while the object is still off, so the component has never been enabled by the time
    // the object wakes it.
    recorder->SetEnabled(false);
    object->SetActive(true);
    rt.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNullAfter) {
    GameObject* object = rt.CreateGameObject("a");
    GameObject* child = rt.CreateGameObject("child", &object->transform());
    Handle<GameObject> handle = object;
    Handle<GameObject> childHandle = child;
    Handle<Recorder> recorder = AddRecorder(child, "c");

    Destroy(object);
    EXPECT_TRUE(handle);  // still there for the rest of this frame
    journal.clear();
    // Too short for a fixed step of 0.02 seconds, so no FixedUpdate is expected. The doomed
    // component still gets its Start and Update, because removal comes at the end of the frame.
    rt.Frame(0.001);
    EXPECT_FALSE(handle);
    // Handles to the child and its component read null as well: destroying an object takes
    // everything below it along.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(rt.Find("child"), nullptr);
}

TEST_F(ObjectModel, DelayedDestroyWaitsGameTime) {
    GameObject* object = rt.CreateGameObject("a");
    Handle<GameObject> handle = object;
    Destroy(object, 1.0f);
    rt.RunFor(0.9);
    EXPECT_TRUE(handle);
    // Brings the game clock to 1.1 seconds, past the 1 second delay; at 0.9 the object had to be
    // there still.
    rt.RunFor(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(ObjectModel, LookupsFindComponentsInParentsAndChildren) {
    GameObject* root = rt.CreateGameObject("root");
    GameObject* mid = rt.CreateGameObject("mid", &root->transform());
    GameObject* leaf = rt.CreateGameObject("leaf", &mid->transform());
    Recorder* onRoot = AddRecorder(root, "root");
    Recorder* onLeaf = AddRecorder(leaf, "leaf");
    // The search upwards begins at the object itself, so the leaf finds its own recorder before
    // the root's.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), onLeaf);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), onRoot);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), onLeaf);
    leaf->SetActive(false);
    // Searches downwards pass over inactive objects unless asked for them with true.
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), onLeaf);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(rt.Find("root/mid"), mid);
}

TEST_F(ObjectModel, WorldTransformFollowsParentRotationAndScale) {
    GameObject* parent = rt.CreateGameObject("p");
    GameObject* child = rt.CreateGameObject("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0});
    parent->transform().SetLocalPosition({2, 3});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    Vec3 p = child->transform().position();
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (2, 3),
    // giving (2, 5).
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 5.0f, 1e-5f);
    EXPECT_NEAR(child->transform().rotation(), 90.0f, 1e-5f);

    child->transform().SetPosition({0, 0});
    // The same steps backwards: (0, 0) less (2, 3) is (-2, -3), turned by -90 degrees it is (-3,
    // 2), and halved it is (-1.5, 1).
    EXPECT_NEAR(child->transform().localPosition().x, -1.5f, 1e-5f);
    EXPECT_NEAR(child->transform().localPosition().y, 1.0f, 1e-5f);

    child->transform().SetParent(nullptr);  // keeps its world place
    EXPECT_NEAR(child->transform().position().x, 0.0f, 1e-5f);
    // Without a parent the scale of 2 has to come from the child itself, so detaching must carry
    // it over.
    EXPECT_NEAR(child->transform().lossyScale().x, 2.0f, 1e-5f);
}

// ------------------------------------------------------------ time and timers

class Counter : public Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST_F(ObjectModel, FiftyFixedStepsPerGameSecond) {
    auto* counter = rt.CreateGameObject("a")->AddComponent<Counter>();
    rt.RunFor(1.0);
    // A fixed step is 0.02 seconds of game time, and 1 / 0.02 = 50.
    EXPECT_EQ(counter->fixedSteps, 50);
}

TEST_F(ObjectModel, GameSpeedZeroStopsFixedStepsAndGameTimersButNotRealTimers) {
    auto* counter = rt.CreateGameObject("a")->AddComponent<Counter>();
    int gameTimerRuns = 0, realTimerRuns = 0;
    counter->Invoke([&] { ++gameTimerRuns; }, 0.5f);
    counter->InvokeRealtime([&] { ++realTimerRuns; }, 0.5f);
    Time::SetTimeScale(0.0f);
    rt.RunFor(2.0);
    EXPECT_EQ(counter->fixedSteps, 0);
    EXPECT_EQ(gameTimerRuns, 0);
    // Once, not four times in two seconds: a plain timer runs a single time.
    EXPECT_EQ(realTimerRuns, 1);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    Time::SetTimeScale(1.0f);
    rt.RunFor(0.6);
    // The game timer's 0.5 seconds begin to count only when the speed is back at 1, so 0.6 more is
    // enough.
    EXPECT_EQ(gameTimerRuns, 1);
}

TEST_F(ObjectModel, TimersOfADestroyedComponentNeverRun) {
    GameObject* object = rt.CreateGameObject("a");
    auto* counter = object->AddComponent<Counter>();
    int runs = 0;
    counter->Invoke([&] { ++runs; }, 0.1f);
    counter->InvokeRepeating([&] { ++runs; }, 0.1f, 0.1f);
    // Both timers are due at 0.1 seconds, after the object's removal at the end of the first
    // frame.
    Destroy(object);
    rt.RunFor(1.0);
    EXPECT_EQ(runs, 0);
}

TEST_F(ObjectModel, RepeatingTimerAndCancel) {
    auto* counter = rt.CreateGameObject("a")->AddComponent<Counter>();
    int runs = 0;
    counter->InvokeRepeating([&] { ++runs; }, 0.0f, 0.25f);
    // The extra hundredth puts the run at 1.0 clear of the end of the stretch, where rounding
    // could drop it.
    rt.RunFor(1.01);
    EXPECT_EQ(runs, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    counter->CancelInvoke();
    rt.RunFor(1.0);
    EXPECT_EQ(runs, 5);
}

// Never returns by itself, so it ends only when it is stopped. ticks is kept as a reference while
// the routine is suspended, so the caller's variable must outlive it.
Routine CountSeconds(int& ticks, bool realTime) {
    while (true) {
        if (realTime)
            co_await WaitForSecondsRealtime(1.0f);
        else
            co_await WaitForSeconds(1.0f);
        ++ticks;
    }
}

TEST_F(ObjectModel, RoutinesWaitGameOrRealTimeAndStopWithTheirObject) {
    GameObject* object = rt.CreateGameObject("a");
    auto* counter = object->AddComponent<Counter>();
    int gameTicks = 0, realTicks = 0;
    counter->StartCoroutine(CountSeconds(gameTicks, false));
    counter->StartCoroutine(CountSeconds(realTicks, true));
    Time::SetTimeScale(0.5f);
    // At half speed 4.01 real seconds are 2.005 game seconds: two game ticks and four real ones.
    rt.RunFor(4.01);
    EXPECT_EQ(gameTicks, 2);
    EXPECT_EQ(realTicks, 4);
    object->SetActive(false);
    // Switching the object back on doesn't bring its routines back; they ended when it was
    // switched off.
    object->SetActive(true);
    rt.RunFor(3.0);
    EXPECT_EQ(realTicks, 4);
    EXPECT_EQ(rt.RunningRoutineCount(), 0);
}

Routine WaitForFlag(bool& flag, int& done) {
    // The lambda reads the caller's flag through a reference each time it is tested, so the test
    // can set it between frames.
    co_await WaitUntil([&] { return flag; });
    co_await NextFrame();
    ++done;
}

TEST_F(ObjectModel, RoutineWaitsForAConditionThenAFrame) {
    auto* counter = rt.CreateGameObject("a")->AddComponent<Counter>();
    bool flag = false;
    int done = 0;
    counter->StartCoroutine(WaitForFlag(flag, done));
    rt.Frame(0.016);
    EXPECT_EQ(done, 0);
    flag = true;
    // The condition is met in this frame, but NextFrame then holds the routine until the following
    // one.
    rt.Frame(0.016);
    EXPECT_EQ(done, 0);  // the condition frame, then one more
    rt.Frame(0.016);
    EXPECT_EQ(done, 1);
}

// ------------------------------------------------------------ scenes and singletons

class Manager : public GenericSingletonClass<Manager> {
public:
    // The name given to the object that Instance() makes when there is no manager yet.
    static constexpr const char* kSingletonName = "Manager";
    int awakes = 0;
    void SingletonAwake() override { ++awakes; }
};

TEST_F(ObjectModel, SecondKeptInstanceDestroysItselfAndTheFirstSurvivesLoads) {
    int loads = 0;
    rt.SetSceneLoader([&](const std::string&) {
        ++loads;
        rt.CreateGameObject("sceneObject");
        // Every load brings another manager, as a scene file with its own copy would. The first
        // one made is kept and later ones have to remove themselves.
        rt.CreateGameObject("Manager copy")->AddComponent<Manager>();
        return true;
    });
    rt.LoadSceneNow("Main");
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    Handle<Manager> firstHandle = first;

    // Unlike LoadSceneNow, this only asks for the load; the current frame is finished first.
    rt.LoadScene("Main");
    rt.Frame(0.016);  // the load happens at the end of this frame
    rt.Frame(0.016);  // the copy's own destroy
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Manager::Instance(), firstHandle.Get());
    EXPECT_EQ(rt.FindObjectsOfType<Manager>().size(), 1u);
    // Still 1, so the second load didn't wake the kept manager again.
    EXPECT_EQ(first->awakes, 1);
}

TEST_F(ObjectModel, InstanceCreatesAnObjectNamedAfterTheManager) {
    Manager* manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name, "Manager");
    // The second call has to find the object made by the first, not make another.
    EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(ObjectModel, AsyncLoadReportsProgressAndWaitsForActivation) {
    int loads = 0;
    // Counts the load and reports success in one expression, since the count is above zero after
    // the increment.
    rt.SetSceneLoader([&](const std::string&) { return ++loads > 0; });
    auto operation = rt.LoadSceneAsync("Main");
    operation->allowSceneActivation = false;
    for (int i = 0; i < 20; ++i) rt.Frame(0.016);
    // Progress stops at 0.9 while activation is held back, however many frames pass, and the
    // loader hasn't been called.
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_EQ(loads, 0);
    operation->allowSceneActivation = true;
    // One frame is enough once activation is allowed: the loader runs and the operation is done.
    rt.Frame(0.016);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(loads, 1);
}

}  // namespace
