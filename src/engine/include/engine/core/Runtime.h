#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {

// A background scene load: progress rises to 0.9 while loading and waits there
// until activation is allowed; then the scene switches and progress is 1.
class SceneLoadOperation {
public:
    std::string sceneName;
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class Runtime;
    float progress_ = 0.0f;
    bool done_ = false;
};

// The world the game runs in: every object, time, timers, routines, scene
// loading and the frame loop. One per process; tests call Reset between cases.
class Runtime {
public:
    // Builds a scene's objects into the runtime; false (with a logged error) if it cannot.
    using SceneLoader = std::function<bool(const std::string& sceneName)>;

    static Runtime& Get();
    // Destroys every object (without hooks), stops timers and routines, and
    // restores time, game speed and systems to a fresh start. For tests and the app.
    static void Reset();

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // For the content loader: the object and its components are built first,
    // and their hooks run when FinishConstruction is called on the root.
    GameObject* CreateUnderConstruction(std::string name, Transform* parent = nullptr);
    void FinishConstruction(GameObject& root);

    // Deferred to the end of the frame (or after delaySeconds of game time).
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component, float delaySeconds = 0.0f);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;  // active objects only; "a/b" paths from a root
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Changes whenever an object or a component is made, marked for removal or removed; never
    // repeats in a process, so what a search remembers cannot outlive what it found.
    static long structureVersion() { return structureVersion_; }
    // Every live object in creation order (roots and children).
    const std::vector<GameObject*>& Objects() const { return objectList_; }
    // The objects without a parent, in creation order.
    std::vector<GameObject*> RootObjects() const { return roots_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }

    // Frame loop.
    void Frame(double realDeltaSeconds);
    // One fixed step by itself (tests): Start, FixedUpdate, physics, fixed-step waits.
    void FixedStep();
    // Runs frames of realDeltaSeconds until `seconds` of real time passed.
    void RunFor(double seconds, double realDeltaSeconds = 1.0 / 60.0);
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    int maxFixedStepsPerFrame = 8;  // a slow frame never spirals into more

    // Scenes.
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    void LoadScene(const std::string& name);  // at the end of this frame
    bool LoadSceneNow(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    int SceneLoadCount() const { return sceneLoads_; }

    // Timers (owner may be null for engine-wide timers; then they always run).
    int AddTimer(Component* owner, std::function<void()> action, double delay, double repeat, bool realTime);
    void CancelTimers(const Component* owner);
    void CancelTimer(int id);
    bool HasTimers(const Component* owner) const;
    void StartRoutine(Component* owner, Routine routine);
    void StopRoutines(const Component* owner);
    void StopRoutinesOfObject(const GameObject* object);
    int RunningRoutineCount() const;

    // Engine-internal bookkeeping used by GameObject and Component.
    void RegisterComponent(Component* component);
    void ComponentActivityChanged(Component* component);
    // A component's OnEnable state or first Start changed: it joins or leaves the hook lists.
    void RefreshListing(Component* component);
    // An object gained or lost its parent.
    void ParentChanged(GameObject* object);
    // How many live components each per-frame hook reaches (benchmarks and tests).
    size_t ListedCount(Component::FrameHook hook) const;

    struct Clock {
        double time = 0.0;
        double deltaTime = 0.0;
        double unscaledTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double fixedTime = 0.0;
        double accumulator = 0.0;
        float timeScale = 1.0f;
        int frameCount = 0;
        long fixedSteps = 0;
        bool inFixedStep = false;
    };
    const Clock& clock() const { return clock_; }
    Clock& clock() { return clock_; }

    ~Runtime();

private:
    Runtime();
    struct Timer;
    struct RunningRoutine;
    struct PendingDestroy;
    // The live components of one per-frame hook, in registration order. A pass walks it by index;
    // a component leaving during the pass leaves a hole (filled in after the pass), one coming back
    // goes to its place, before or after the one being called, as its registration order says.
    struct HookEntry {
        long sequence;
        Component* component;
    };
    struct HookList {
        std::vector<HookEntry> entries;
        size_t cursor = 0;
        bool running = false;
        bool holes = false;
    };
    static constexpr int kHookCount = 3;

    GameObject* NewObject(std::string name, Transform* parent, bool constructing);
    template <class T> std::vector<T*> SearchObjectsOfType(bool includeInactive) const;
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunTimers();
    void ResumeRoutines(bool fixedStep);
    void ProcessDestroys(bool frameEnd);
    void ProcessSceneLoad();
    void AdvanceAsyncLoads();
    void DestroyNow(GameObject* object);
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component* component);
    void UnloadScene();
    template <class Hook> void RunHook(HookList& list, Hook hook);
    void Unlist(Component* component);
    static void InsertEntry(HookList& list, Component* component);
    static void RemoveEntry(HookList& list, Component* component);
    void InsertRoot(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> objectList_;
    std::vector<GameObject*> roots_;  // creation order
    HookList hookLists_[kHookCount];  // FixedUpdate, Update, LateUpdate
    long componentSequence_ = 0;
    long objectSequence_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;
    SceneLoader sceneLoader_;
    std::string pendingScene_;
    std::string activeScene_;
    int sceneLoads_ = 0;
    int nextTimerId_ = 1;
    long timerSequence_ = 0;
    Clock clock_;
    static inline long structureVersion_ = 0;
};

template <class T> T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (GameObject* object : objectList_) {
        if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) {
            if (includeInactive || found->enabled()) return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    if (includeInactive) {
        // Switched-off objects count as well, so the answer stays the same until objects or
        // components are made or removed: pooled effects are looked up many times in between.
        static long answeredAt = -1;
        static std::vector<T*> answer;
        if (answeredAt != structureVersion_) {
            answer = SearchObjectsOfType<T>(true);
            answeredAt = structureVersion_;
        }
        return answer;
    }
    return SearchObjectsOfType<T>(false);
}

template <class T> std::vector<T*> Runtime::SearchObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (GameObject* object : objectList_) {
        if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
        for (auto& c : object->Components())
            if (T* typed = c->template As<T>(); typed && !c->IsDestroying()) result.push_back(typed);
    }
    return result;
}

// The short forms the game uses everywhere.
inline GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
    return Runtime::Get().CreateGameObject(std::move(name), parent);
}
inline void Destroy(GameObject* object, float delaySeconds = 0.0f) { Runtime::Get().Destroy(object, delaySeconds); }
inline void Destroy(Component* component, float delaySeconds = 0.0f) { Runtime::Get().Destroy(component, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* object) { Runtime::Get().DontDestroyOnLoad(object); }
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
