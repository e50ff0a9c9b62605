/*
 * Owns all game objects and drives them frame by frame. Frame advances the clocks, runs as many
 * fixed steps as the elapsed time calls for, then starts, updates, timers, routines and late
 * updates, and leaves destruction and scene loading to the end. Hooks may create, disable or
 * destroy things at any point, so the passes use deferred lists, cancel flags and handles instead
 * of erasing what is being walked. A component must be enabled and started before it joins the
 * frame hook lists.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// A delayed call. hasOwner tells a timer that had no owner from one whose owner has died, since
// the handle gives null in both cases. Cancelling sets a flag; RunTimers does the erasing.
struct Runtime::Timer {
    int id = 0;
    Handle<Component> owner;
    bool hasOwner = false;
    std::function<void()> action;
    double due = 0.0;
    double repeat = 0.0;
    bool realTime = false;
    long sequence = 0;
    bool cancelled = false;
};

// The object pointer is used only for comparison, and to tell a routine that had an owner from one
// that did not; it is not followed.
struct Runtime::RunningRoutine {
    Handle<Component> owner;
    const GameObject* object = nullptr;
    Routine routine;
    bool stopped = false;
};

// A request names either an object or a component. Handles are used so that a target already
// destroyed by other means simply reads as null.
struct Runtime::PendingDestroy {
    Handle<GameObject> object;
    Handle<Component> component;
    double due = 0.0;  // game time; 0 = end of this frame
};

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime() = default;

Runtime::~Runtime() {
    ++structureVersion_;
    timers_.clear();
    routines_.clear();
    objectList_.clear();
    objects_.clear();
}

Runtime& Runtime::Get() {
    if (!current) current = new Runtime();  // lives for the process
    return *current;
}

// Drops everything at once, without OnDisable or OnDestroy calls. Systems are only forgotten, not
// deleted, and must be added again.
void Runtime::Reset() {
    Runtime& r = Get();
    ++structureVersion_;
    r.timers_.clear();
    r.routines_.clear();
    r.destroys_.clear();
    r.pendingStart_.clear();
    for (HookList& list : r.hookLists_) list = HookList{};
    r.roots_.clear();
    r.objectList_.clear();
    r.objects_.clear();  // tokens cleared by the destructors
    r.systems_.clear();
    r.asyncLoads_.clear();
    r.sceneLoader_ = nullptr;
    r.pendingScene_.clear();
    r.activeScene_.clear();
    r.sceneLoads_ = 0;
    r.clock_ = Clock{};
    r.maxFixedStepsPerFrame = 8;
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::NewObject(std::string name, Transform* parent, bool constructing) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    raw->inScene_ = true;
    // A child made under an unfinished parent is unfinished too, so its hooks also wait for
    // FinishConstruction.
    raw->constructing_ = constructing || (parent && parent->gameObject().constructing_);
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->transform_->dirty_ = true;
    }
    raw->activeInHierarchy_ = !raw->constructing_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Sequence numbers rise with creation, so appending to roots_ keeps it sorted, as
    // ParentChanged needs for its binary search.
    raw->sequence_ = ++objectSequence_;
    ++structureVersion_;
    objects_.push_back(std::move(object));
    objectList_.push_back(raw);
    if (!parent) roots_.push_back(raw);
    return raw;
}

GameObject* Runtime::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, false);
}

GameObject* Runtime::CreateUnderConstruction(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, true);
}

// Ends the construction of a whole tree. The walk lists parents before children, so when a child's
// active flag is worked out its parent's is already final.
void Runtime::FinishConstruction(GameObject& root) {
    std::vector<GameObject*> built;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        object->constructing_ = false;
        built.push_back(object);
        const auto& children = object->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    GameObject* parent = root.ParentObject();
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    // Flags first, hooks after: every object of the new tree is in place when the first Awake runs.
    for (GameObject* object : built) {
        GameObject* p = object->ParentObject();
        bool above = object == &root ? parentActive : p->activeInHierarchy_;
        object->activeInHierarchy_ = object->activeSelf_ && above;
    }
    for (GameObject* object : built)
        if (object->activeInHierarchy_) object->RunActivationHooks();
}

void Runtime::RegisterComponent(Component* component) {
    component->sequence_ = ++componentSequence_;
    ++structureVersion_;
}

void Runtime::ComponentActivityChanged(Component* component) {
    // The same component may be queued more than once; RunStarts skips those already started.
    if (!component->started_ && component->enabled_) pendingStart_.push_back(component);
}

// Brings the hook lists in line with the component's state. It returns early when nothing changed,
// so repeated calls do not add an entry twice.
void Runtime::RefreshListing(Component* component) {
    const bool live = component->enableCalled_ && component->started_ && component->sequence_ > 0;
    if (live == component->listed_) return;
    component->listed_ = live;
    for (int hook = 0; hook < kHookCount; ++hook) {
        // Each bit of frameHooks_ stands for one list, in the order fixed update, update, late
        // update; a mask of 6 puts the component in the last two.
        if (!(component->frameHooks_ & (1 << hook))) continue;
        if (live)
            InsertEntry(hookLists_[hook], component);
        else
            RemoveEntry(hookLists_[hook], component);
    }
}

void Runtime::Unlist(Component* component) {
    if (!component->listed_) return;
    component->listed_ = false;
    for (int hook = 0; hook < kHookCount; ++hook)
        if (component->frameHooks_ & (1 << hook)) RemoveEntry(hookLists_[hook], component);
}

namespace {
template <class Entries> auto EntryAt(Entries& entries, long sequence) {
    return std::lower_bound(entries.begin(), entries.end(), sequence,
                            [](const auto& entry, long s) { return entry.sequence < s; });
}
}  // namespace

void Runtime::InsertEntry(HookList& list, Component* component) {
    auto& entries = list.entries;
    auto at = EntryAt(entries, component->sequence_);
    // An entry with this sequence can exist only because RemoveEntry left a hole during a running
    // pass, so it is filled instead of inserting a second one.
    if (at != entries.end() && at->sequence == component->sequence_) {
        at->component = component;  // back in the hole it left during this pass
        return;
    }
    const size_t index = static_cast<size_t>(at - entries.begin());
    entries.insert(at, HookEntry{component->sequence_, component});
    // Registered before the one being called: its turn in this pass is over, as it always was.
    if (list.running && index <= list.cursor) ++list.cursor;
}

void Runtime::RemoveEntry(HookList& list, Component* component) {
    auto& entries = list.entries;
    auto at = EntryAt(entries, component->sequence_);
    if (at == entries.end() || at->sequence != component->sequence_) return;
    // Erasing during a pass would shift later entries under the cursor and make it skip one, so
    // the slot is emptied and RunHook compacts the list afterwards.
    if (list.running) {
        at->component = nullptr;
        list.holes = true;
    } else {
        entries.erase(at);
    }
}

size_t Runtime::ListedCount(Component::FrameHook hook) const {
    for (int i = 0; i < kHookCount; ++i)
        if (hook == (1 << i)) {
            size_t count = 0;
            // Holes left during a running pass are not counted.
            for (const HookEntry& entry : hookLists_[i].entries) count += entry.component != nullptr;
            return count;
        }
    return 0;
}

// Keeps roots_ equal to the set of parentless objects. An object that becomes a root again returns
// to its place by creation order, not to the end.
void Runtime::ParentChanged(GameObject* object) {
    if (!object->inScene_ || object->IsDestroying()) return;
    const bool isRoot = object->ParentObject() == nullptr;
    auto at = std::lower_bound(roots_.begin(), roots_.end(), object->sequence_,
                               [](const GameObject* root, long s) { return root->sequence_ < s; });
    const bool listed = at != roots_.end() && *at == object;
    if (isRoot && !listed) roots_.insert(at, object);
    if (!isRoot && listed) roots_.erase(at);
}

void Runtime::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    PendingDestroy pending;
    pending.object = object;
    // A positive delay is counted in game time: 2 seconds asked at time 10 is due at 12. Zero or
    // less means the end of this frame.
    pending.due = delaySeconds > 0.0f ? clock_.time + delaySeconds : 0.0;
    if (pending.due == 0.0) {
        // Marked at once, so searches pass over the object although its hooks and removal come
        // later.
        object->MarkDestroying();
        ++structureVersion_;
    }
    destroys_.push_back(std::move(pending));
}

void Runtime::Destroy(Component* component, float delaySeconds) {
    if (!component) return;
    // Every object relies on its transform_ pointer, so the transform cannot go on its own.
    if (component->As<Transform>()) {
        Log::Error("a transform cannot be removed from its object; destroy the object instead");
        return;
    }
    PendingDestroy pending;
    pending.component = component;
    pending.due = delaySeconds > 0.0f ? clock_.time + delaySeconds : 0.0;
    if (pending.due == 0.0) {
        component->MarkDestroying();
        ++structureVersion_;
    }
    destroys_.push_back(std::move(pending));
}

// Runs the leaving hooks and frees the object before returning, so the caller's pointer is dead
// afterwards.
void Runtime::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(object);
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the root because UnloadScene looks at roots only; the whole tree is
    // therefore kept.
    object->transform().root()->gameObject().keptAcrossLoads_ = true;
}

void Runtime::DestroyNow(GameObject* object) { DestroyTrees({object}); }

// Leaving hooks run while every doomed object still exists; then the runtime's
// lists drop all of them in one pass each, so destroying many objects at once
// stays linear.
void Runtime::DestroyTrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> subtree;
    for (GameObject* root : roots) {
        if (!root || !root->inScene_) continue;
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Clearing inScene_ on the first visit lets an object be collected once, even when the
            // list names both it and one of its ancestors.
            if (!o->inScene_) continue;
            o->inScene_ = false;
            subtree.push_back(o);
            for (Transform* child : o->transform_->children()) stack.push_back(&child->gameObject());
        }
    }
    if (subtree.empty()) return;
    ++structureVersion_;
    for (GameObject* o : subtree) {
        o->MarkDestroying();
        StopRoutinesOfObject(o);
        for (auto& c : o->components_) {
            if (c->enableCalled_) {
                c->SetEnableCalled(false);
                c->OnDisable();
            }
        }
    }
    // OnDestroy goes only to components that had Awake, and runs after all OnDisable calls of the
    // doomed set.
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->awake_ && c.get() != o->transform_) c->OnDestroy();
    for (GameObject* o : subtree)
        for (auto& c : o->components_) c->OnHierarchyActiveChanged(false);

    for (GameObject* root : roots) {
        if (!root) continue;
        if (Transform* parent = root->transform_->parent_) {
            // A surviving parent must lose its link to this child. When the parent is being
            // removed as well, its child list is cleared further down.
            if (!parent->gameObject().IsDestroying() || parent->gameObject().inScene_) {
                auto& siblings = parent->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform_), siblings.end());
            }
            root->transform_->parent_ = nullptr;
        }
    }
    for (GameObject* o : subtree) {
        // A scene unload dooms thousands of objects: a mark on each is cheaper to ask than a set.
        o->doomed_ = true;
        for (auto& c : o->components_) {
            // Clearing the tokens makes outstanding handles read null before the memory goes.
            c->ClearToken();
            Unlist(c.get());
        }
        o->ClearToken();
    }
    auto isDoomed = [](const GameObject* o) { return o && o->doomed_; };
    // Queued starts are blanked instead of erased, and RunStarts skips the nulls. This must come
    // before the objects are freed, as it reads their marks.
    std::replace_if(pendingStart_.begin(), pendingStart_.end(),
                    [](const Component* c) { return c && c->gameObject_->doomed_; }, static_cast<Component*>(nullptr));
    objectList_.erase(std::remove_if(objectList_.begin(), objectList_.end(), isDoomed), objectList_.end());
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), isDoomed), roots_.end());
    // Free the objects themselves, children before parents do not matter: links are gone.
    std::vector<std::unique_ptr<GameObject>> freed;
    // A stable split keeps the survivors in creation order. The doomed are moved to a separate
    // list first, so objects_ is already consistent when their destructors run.
    auto split = std::stable_partition(objects_.begin(), objects_.end(),
                                       [&](const auto& p) { return !isDoomed(p.get()); });
    std::move(split, objects_.end(), std::back_inserter(freed));
    objects_.erase(split, objects_.end());
    for (auto& o : freed) o->transform_->children_.clear();
    freed.clear();
    ++structureVersion_;
}

// Follows the same order as a whole-object destroy: OnDisable, OnDestroy, then removal from the
// runtime's lists, and last the freeing. The pointer is dead once the component list has been
// erased.
void Runtime::DestroyComponentNow(Component* component) {
    GameObject& object = component->gameObject();
    ++structureVersion_;
    if (component->enableCalled_) {
        component->SetEnableCalled(false);
        component->OnDisable();
    }
    if (component->awake_) component->OnDestroy();
    component->OnHierarchyActiveChanged(false);
    StopRoutines(component);
    component->ClearToken();
    Unlist(component);
    std::replace(pendingStart_.begin(), pendingStart_.end(), component, static_cast<Component*>(nullptr));
    // The object keeps a count of components that listen for transform changes, which must drop
    // with this one.
    if (component->ListensTo(Component::kTransformChangedHook)) --object.transformListeners_;
    auto& list = object.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; }),
               list.end());
    ++structureVersion_;
}

void Runtime::ProcessDestroys(bool frameEnd) {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& pending : destroys_) {
        // Requests without a delay wait for the frame's end; delayed ones are due as soon as game
        // time reaches them.
        bool isDue = pending.due == 0.0 ? frameEnd : clock_.time >= pending.due;
        (isDue ? due : later).push_back(std::move(pending));
    }
    // The list is replaced before any hook runs, so a Destroy called from OnDisable or OnDestroy
    // is queued for a later pass and does not disturb this one.
    destroys_ = std::move(later);
    std::vector<GameObject*> objects;
    for (auto& pending : due) {
        if (GameObject* object = pending.object.Get()) {
            object->MarkDestroying();
            ++structureVersion_;
            objects.push_back(object);
        } else if (Component* component = pending.component.Get()) {
            DestroyComponentNow(component);
        }
    }
    // All objects go in one call, which lets DestroyTrees sweep the runtime's lists once for the
    // whole batch.
    DestroyTrees(objects);
}

// A name with a slash is a path from a root: "Arena/Door/Lock" finds a root called Arena and asks
// its transform for "Door/Lock". If one root of that name lacks the path, the next is tried. A
// plain name returns the first active match in creation order.
GameObject* Runtime::Find(std::string_view name) const {
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = name.substr(0, slash);
        for (GameObject* object : roots_) {
            if (object->name != rootName || object->IsDestroying()) continue;
            if (Transform* found = object->transform().Find(name.substr(slash + 1)))
                if (found->gameObject().activeInHierarchy()) return &found->gameObject();
        }
        return nullptr;
    }
    for (GameObject* object : objectList_)
        if (object->name == name && object->activeInHierarchy() && !object->IsDestroying()) return object;
    return nullptr;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    for (GameObject* object : objectList_)
        if (object->tag == tag && object->activeInHierarchy() && !object->IsDestroying()) return object;
    return nullptr;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> result;
    for (GameObject* object : objectList_)
        if (object->tag == tag && object->activeInHierarchy() && !object->IsDestroying()) result.push_back(object);
    return result;
}

// ---------------------------------------------------------------- frame loop

// Components added during the pass have not started yet, so they wait for the next one.
template <class Hook> void Runtime::RunHook(HookList& list, Hook hook) {
    // A pass may start inside another on the same list, so the outer state is saved. Compaction is
    // left to the outermost pass, because the outer cursor still points into the entries.
    const bool outerRunning = list.running;
    const size_t outerCursor = list.cursor;
    list.running = true;
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
        Component* c = list.entries[list.cursor].component;
        // Checked again at call time, since an earlier hook in this pass may have disabled the
        // component.
        if (!c || !c->enableCalled_ || !c->started_) continue;
        hook(c);
    }
    list.running = outerRunning;
    list.cursor = outerCursor;
    if (list.running || !list.holes) return;
    list.holes = false;
    auto& entries = list.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const HookEntry& e) { return !e.component; }),
                  entries.end());
}

void Runtime::RunStarts() {
    // Start may create or enable further components, which queue themselves. The loop repeats
    // until none are left, so they too are started before the updates that follow.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (!c || c->started_ || !c->enableCalled_ || c->IsDestroying()) continue;
            c->started_ = true;
            // Listed before Start is called, so the component is already in place for the next
            // update pass.
            RefreshListing(c);
            c->Start();
        }
    }
}

void Runtime::RunFixedUpdates() {
    RunHook(hookLists_[0], [](Component* c) { c->FixedUpdate(); });
}
void Runtime::RunUpdates() {
    RunHook(hookLists_[1], [](Component* c) { c->Update(); });
}
void Runtime::RunLateUpdates() {
    RunHook(hookLists_[2], [](Component* c) { c->LateUpdate(); });
}

void Runtime::FixedStep() {
    clock_.inFixedStep = true;
    // Multiplied from the step count rather than added up, so rounding errors do not build up over
    // a long session.
    clock_.fixedTime = clock_.fixedSteps * static_cast<double>(Time::kFixedDeltaTime);
    RunStarts();
    RunFixedUpdates();
    for (EngineSystem* system : systems_) system->PhysicsStep(Time::kFixedDeltaTime);
    // Routines waiting for a fixed step resume after physics, so they see the results of this
    // step.
    ResumeRoutines(true);
    ++clock_.fixedSteps;
    clock_.fixedTime = clock_.fixedSteps * static_cast<double>(Time::kFixedDeltaTime);
    clock_.inFixedStep = false;
}

void Runtime::Frame(double realDeltaSeconds) {
    if (realDeltaSeconds < 0.0) realDeltaSeconds = 0.0;
    clock_.unscaledDeltaTime = realDeltaSeconds;
    clock_.unscaledTime += realDeltaSeconds;
    // A long stall (a breakpoint, a suspended laptop) counts as a third of a second at most.
    double gameDelta = std::min(realDeltaSeconds, 1.0 / 3.0) * clock_.timeScale;
    clock_.deltaTime = gameDelta;
    clock_.time += gameDelta;
    ++clock_.frameCount;

    for (EngineSystem* system : systems_) system->BeginFrame();

    clock_.accumulator += gameDelta;
    const double step = Time::kFixedDeltaTime;
    int steps = 0;
    // Whole steps are taken and the rest is carried over: with a step of 0.02 and 0.05
    // accumulated, two steps run and 0.01 remains. The small tolerance keeps rounding from
    // delaying a step that is due.
    while (clock_.accumulator + 1e-9 >= step && steps < maxFixedStepsPerFrame) {
        FixedStep();
        clock_.accumulator -= step;
        ++steps;
    }
    // If the step limit was hit with more than a step still owed, the debt is dropped; otherwise
    // slow frames would pile up ever more steps.
    if (steps == maxFixedStepsPerFrame && clock_.accumulator > step) clock_.accumulator = 0.0;

    RunStarts();
    RunUpdates();
    RunTimers();
    ResumeRoutines(false);
    RunLateUpdates();
    AdvanceAsyncLoads();
    for (EngineSystem* system : systems_) system->Render();
    // Destruction comes after rendering and before the scene switch, so objects destroyed this
    // frame are gone before the old scene unloads.
    ProcessDestroys(true);
    ProcessSceneLoad();
    for (EngineSystem* system : systems_) system->EndFrame();
}

// The frame length must be above zero, as elapsed grows by nothing else. The tolerance matters for
// sums like ten times 0.1, which fall just short of 1 and would cost an eleventh frame.
void Runtime::RunFor(double seconds, double realDeltaSeconds) {
    double elapsed = 0.0;
    while (elapsed + 1e-9 < seconds) {
        Frame(realDeltaSeconds);
        elapsed += realDeltaSeconds;
    }
}

void Runtime::AddSystem(EngineSystem* system) {
    // Adding the same system twice has no effect. Systems of equal order keep the order in which
    // they were added.
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

void Runtime::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---------------------------------------------------------------- timers and routines

int Runtime::AddTimer(Component* owner, std::function<void()> action, double delay, double repeat, bool realTime) {
    auto timer = std::make_unique<Timer>();
    timer->id = nextTimerId_++;
    timer->owner = owner;
    timer->hasOwner = owner != nullptr;
    timer->action = std::move(action);
    timer->realTime = realTime;
    // The clock must match the one the caller is living on: real time if asked for, the fixed
    // clock inside a fixed step, game time otherwise.
    double now = realTime ? clock_.unscaledTime : (clock_.inFixedStep ? clock_.fixedTime : clock_.time);
    timer->due = now + std::max(0.0, delay);
    timer->repeat = repeat;
    timer->sequence = timerSequence_++;
    int id = timer->id;
    timers_.push_back(std::move(timer));
    return id;
}

// Only sets flags, because an action may call this while RunTimers still holds pointers to the
// timers.
void Runtime::CancelTimers(const Component* owner) {
    for (auto& timer : timers_)
        if (timer->hasOwner && timer->owner.Get() == owner) timer->cancelled = true;
}

void Runtime::CancelTimer(int id) {
    for (auto& timer : timers_)
        if (timer->id == id) timer->cancelled = true;
}

bool Runtime::HasTimers(const Component* owner) const {
    for (auto& timer : timers_)
        if (!timer->cancelled && timer->hasOwner && timer->owner.Get() == owner) return true;
    return false;
}

void Runtime::RunTimers() {
    // Due timers run in order of due time, then of creation.
    std::vector<Timer*> due;
    for (auto& timer : timers_) {
        if (timer->cancelled) continue;
        double now = timer->realTime ? clock_.unscaledTime : clock_.time;
        if (timer->due <= now + 1e-9) due.push_back(timer.get());
    }
    std::sort(due.begin(), due.end(), [](Timer* a, Timer* b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    for (Timer* timer : due) {
        if (timer->cancelled) continue;
        if (timer->hasOwner && !timer->owner.Get()) {
            timer->cancelled = true;  // its component is gone: it never runs
            continue;
        }
        // The next run is counted from the due time, not from now: due at 1.0 with repeat 0.5 and
        // run at 1.2, it is next due at 1.5. After a long frame it catches up by one run per
        // frame.
        if (timer->repeat > 0.0)
            timer->due += timer->repeat;
        else
            timer->cancelled = true;
        // Runs a copy, and the due list points at the timers themselves, so timers_ may grow
        // during the call.
        auto action = timer->action;  // the action may cancel or add timers
        action();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                  timers_.end());
}

// Starts a routine, with or without an owner. An owner on an inactive object is refused, in
// keeping with deactivation stopping an object's routines.
void Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return;
    if (owner && !owner->gameObject().activeInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object \"" + owner->gameObject().name + "\"");
        return;
    }
    auto running = std::make_unique<RunningRoutine>();
    running->owner = owner;
    running->object = owner ? &owner->gameObject() : nullptr;
    running->routine = std::move(routine);
    // Kept because the first run may start more routines and make the vector reallocate; the entry
    // itself does not move.
    RunningRoutine* raw = running.get();
    routines_.push_back(std::move(running));
    // Runs at once up to its first wait, as the caller expects.
    if (!raw->routine.Resume()) raw->stopped = true;
}

// Marks and does not erase, since the routine being stopped may be the one running now.
void Runtime::StopRoutines(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner.Get() == owner) r->stopped = true;
}

void Runtime::StopRoutinesOfObject(const GameObject* object) {
    for (auto& r : routines_)
        if (r->object == object) r->stopped = true;
}

int Runtime::RunningRoutineCount() const {
    int count = 0;
    for (auto& r : routines_)
        if (!r->stopped && !r->routine.Done()) ++count;
    return count;
}

void Runtime::ResumeRoutines(bool fixedStep) {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next pass.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->stopped) continue;
        // An owner that has died ends its routine, while a routine started without an owner has no
        // object and runs on.
        if (r->object && !r->owner.Get()) {
            r->stopped = true;
            continue;
        }
        RoutineWait& wait = r->routine.Wait();
        bool ready = false;
        switch (wait.kind) {
            // Apart from FixedStep, all waits are answered in the per-frame pass alone, so a
            // routine is not resumed for them in the middle of physics.
            case RoutineWait::Kind::None: ready = !fixedStep; break;
            case RoutineWait::Kind::GameSeconds: ready = !fixedStep && clock_.time + 1e-9 >= wait.until; break;
            case RoutineWait::Kind::RealSeconds: ready = !fixedStep && clock_.unscaledTime + 1e-9 >= wait.until; break;
            case RoutineWait::Kind::Frames: ready = !fixedStep && clock_.frameCount >= wait.frames; break;
            case RoutineWait::Kind::Condition: ready = !fixedStep && wait.condition && wait.condition(); break;
            case RoutineWait::Kind::FixedStep: ready = fixedStep; break;
        }
        if (!ready) continue;
        if (!routines_[i]->routine.Resume()) routines_[i]->stopped = true;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->stopped; }),
                    routines_.end());
}

// ---------------------------------------------------------------- scenes

void Runtime::LoadScene(const std::string& name) { pendingScene_ = name; }

// Returns an operation the caller can watch and hold back through allowSceneActivation. Loading
// itself happens in ProcessSceneLoad, in one go.
std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName = name;
    asyncLoads_.push_back(operation);
    return operation;
}

void Runtime::AdvanceAsyncLoads() {
    for (auto& operation : asyncLoads_) {
        if (operation->done_) continue;
        // Loading shows progress over a few frames, then waits for activation at 0.9.
        operation->progress_ = std::min(0.9f, operation->progress_ + 0.15f);
        // A scene already pending is not overwritten; this operation asks again next frame.
        if (operation->progress_ >= 0.9f && operation->allowSceneActivation && pendingScene_.empty())
            pendingScene_ = operation->sceneName;
    }
}

void Runtime::UnloadScene() {
    // Systems are told first, while the scene's objects still exist.
    for (EngineSystem* system : systems_) system->BeforeSceneUnload();
    std::vector<GameObject*> doomed;
    for (GameObject* object : roots_)
        if (!object->keptAcrossLoads_) doomed.push_back(object);
    DestroyTrees(doomed);
    // Pending delayed destroys of unloaded objects are void now; those of kept objects stay.
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                   [](const PendingDestroy& p) { return !p.object.Get() && !p.component.Get(); }),
                    destroys_.end());
}

bool Runtime::LoadSceneNow(const std::string& name) {
    UnloadScene();
    // The name and the load count are updated before the loader runs, and stay updated if it is
    // absent or fails.
    activeScene_ = name;
    ++sceneLoads_;
    if (!sceneLoader_) {
        Log::Error("no scene loader is installed; scene \"" + name + "\" stays empty");
        return false;
    }
    return sceneLoader_(name);
}

void Runtime::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // Cleared before loading, so that a hook run by the new scene can ask for another one, which
    // is then taken up next frame.
    pendingScene_.clear();
    LoadSceneNow(name);
    for (auto& operation : asyncLoads_) {
        // Matches by name, so two ready operations for the same scene are both completed by this
        // single load.
        if (operation->sceneName == name && operation->progress_ >= 0.9f && operation->allowSceneActivation) {
            operation->progress_ = 1.0f;
            operation->done_ = true;
        }
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& o) { return o->done_; }),
                      asyncLoads_.end());
}

}  // namespace engine
