/*
 * Checks what Instantiate and scene loading make of templates: copied values, references inside a
 * copy, per-instance overrides, and the moment when Awake runs. Most tests share the Pair
 * template, whose root Linker refers to its child and to the child's Spinner, so a wrongly mapped
 * reference shows up as a pointer into another copy. Templates are loaded through Assets, scenes
 * through Runtime, and both are prepared once and kept until the cache is cleared. A test must
 * therefore write a file before it is first loaded.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "ContentTestComponents.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/LayerNames.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::test {
namespace {

// A template whose root refers to its own child twice: as an object and as the
// child's Spinner. Copies must refer to their own child, never the first copy's.
const char* kPairTemplate = R"({ "objects": [ {
    "name": "Pair", "tag": "red", "layer": 11, "position": [1, 2],
    "components": [ { "type": "Linker", "other": "Pair/Child", "spinner": "Pair/Child" } ],
    "children": [ { "name": "Child", "position": [0, 1, -2], "rotation": 90, "scale": [2, 3],
                    "components": [ { "type": "Spinner", "speed": 4.5, "count": 3, "clockwise": true,
                                      "label": "wheel", "offset": [1, -1], "tint": "#FF000080",
                                      "pace": "Blazing", "steps": [1, 2, 3] } ] } ] } ] })";

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Log::SetQuiet(true);
        LayerNames::Clear();
        folder_.Write("templates/Pair.json", kPairTemplate);
        SceneFiles::Install(folder_.Path());
    }
    // The next test writes its own files under the same names, so nothing prepared here may
    // remain.
    void TearDown() override { Assets::ClearCache(); }

    // Uses EXPECT because ASSERT needs a function that returns void. After a failure the test is
    // marked as failed and the caller gets a null pointer.
    std::shared_ptr<Template> Load(const std::string& name) {
        std::string error;
        auto loaded = Assets::LoadTemplate(name, error);
        EXPECT_TRUE(loaded) << error;
        return loaded;
    }

    ContentFolder folder_;
};

TEST_F(TemplateTest, CopiesCarryEveryValueOfTheFile) {
    GameObject* root = Instantiate(*Load("templates/Pair"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->tag, "red");
    EXPECT_EQ(root->layer(), 11);
    GameObject* child = root->ChildObject(0);
    EXPECT_EQ(child->transform().localPosition(), Vec3(0, 1, -2));
    EXPECT_FLOAT_EQ(child->transform().localRotation(), 90.0f);
    // The file gives only two scale numbers, and the third stays 1.
    EXPECT_EQ(child->transform().localScale(), Vec3(2, 3, 1));
    auto* spinner = child->GetComponent<Spinner>();
    ASSERT_TRUE(spinner);
    EXPECT_FLOAT_EQ(spinner->speed, 4.5f);
    EXPECT_EQ(spinner->count, 3);
    EXPECT_TRUE(spinner->clockwise);
    EXPECT_EQ(spinner->label, "wheel");
    EXPECT_EQ(spinner->offset, Vec2(1, -1));
    EXPECT_FLOAT_EQ(spinner->tint.r, 1.0f);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(spinner->tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(spinner->pace, Speed::Blazing);
    EXPECT_EQ(spinner->steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(TemplateTest, ReferencesInsideATemplatePointIntoEachCopy) {
    auto pair = Load("templates/Pair");
    GameObject* first = Instantiate(*pair);
    // The second copy gets a position and rotation of its own, which replace the root's [1, 2]
    // from the file.
    GameObject* second = Instantiate(*pair, Vec2(10, 0), 45.0f);
    ASSERT_TRUE(first && second);
    for (GameObject* copy : {first, second}) {
        auto* linker = copy->GetComponent<Linker>();
        EXPECT_EQ(linker->other.Get(), copy->ChildObject(0));
        EXPECT_EQ(linker->spinner.Get(), copy->ChildObject(0)->GetComponent<Spinner>());
    }
    EXPECT_EQ(second->transform().position().xy(), Vec2(10, 0));
    EXPECT_FLOAT_EQ(second->transform().rotation(), 45.0f);
}

TEST_F(TemplateTest, AwakeSeesFieldsAndReferencesAlreadySet) {
    // The linker comes first in the file and its Spinner later: both must be in place
    // before the first hook of the tree runs.
    GameObject* root = Instantiate(*Load("templates/Pair"));
    auto* linker = root->GetComponent<Linker>();
    EXPECT_TRUE(linker->sawOther);
    EXPECT_TRUE(linker->sawSpinner);
    // The 4.5 rules out two other results: 1.0, the class default, would mean the fields were not
    // yet set, and -1 that the reference was still empty.
    EXPECT_FLOAT_EQ(linker->spinnerSpeedAtAwake, 4.5f);
}

TEST_F(TemplateTest, AwakeInASceneSeesObjectsDefinedLaterInTheFile) {
    folder_.Write("scenes/Main.json", R"({ "objects": [
        { "name": "Wire", "components": [ { "type": "Linker", "other": "Wheel", "spinner": "Wheel" } ] },
        { "name": "Wheel", "components": [ { "type": "Spinner", "speed": 8 } ] } ] })");
    ASSERT_TRUE(Runtime::Get().LoadSceneNow("Main"));
    auto* linker = Runtime::Get().Find("Wire")->GetComponent<Linker>();
    EXPECT_TRUE(linker->sawSpinner);
    // Wheel comes after Wire in the file, so Awake can see the 8 only if the hooks wait until the
    // whole scene is built.
    EXPECT_FLOAT_EQ(linker->spinnerSpeedAtAwake, 8.0f);
}

TEST_F(TemplateTest, InstanceOverridesChangeOnlyThatInstance) {
    // The name must be registered before the scene is loaded, because an unknown layer name is an
    // error. The 10 differs from the template's 11, so the check below shows which one won.
    LayerNames::Register("Scenery", 10);
    // An override is keyed by the object's path below the instance root, and the empty path means
    // the root itself. "Arena/Red" stands later in the file than the override that names it, so it
    // can only be resolved once all objects are known.
    folder_.Write("scenes/Main.json", R"({ "objects": [
        { "name": "Arena", "children": [
            { "name": "Blue", "template": "templates/Pair", "position": [-3, 0], "layer": "Scenery",
              "overrides": { "Child": { "Spinner": { "speed": 9, "pace": "Fast" } },
                             "": { "Linker": { "other": "Arena/Red" } } } },
            { "name": "Red", "template": "templates/Pair", "active": false } ] } ] })");
    ASSERT_TRUE(Runtime::Get().LoadSceneNow("Main"));
    GameObject* arena = Runtime::Get().Find("Arena");
    GameObject* blue = arena->ChildObject(0);
    GameObject* red = arena->ChildObject(1);
    EXPECT_EQ(blue->name, "Blue");
    EXPECT_EQ(blue->transform().localPosition().xy(), Vec2(-3, 0));
    EXPECT_EQ(blue->layer(), 10);
    auto* blueSpinner = blue->ChildObject(0)->GetComponent<Spinner>();
    EXPECT_FLOAT_EQ(blueSpinner->speed, 9.0f);
    EXPECT_EQ(blueSpinner->pace, Speed::Fast);
    EXPECT_EQ(blueSpinner->count, 3) << "fields without override keep the template's value";
    EXPECT_EQ(blue->GetComponent<Linker>()->other.Get(), red) << "an override's reference names an object of the scene";
    // Only "other" was overridden, so the spinner reference still leads to Blue's own child.
    EXPECT_EQ(blue->GetComponent<Linker>()->spinner.Get(), blueSpinner);

    EXPECT_FALSE(red->activeSelf());
    // Red is made from the same template after Blue, so these values show that Blue's overrides
    // did not leak into the shared template.
    EXPECT_FLOAT_EQ(red->ChildObject(0)->GetComponent<Spinner>()->speed, 4.5f);
    EXPECT_EQ(red->GetComponent<Linker>()->other.Get(), red->ChildObject(0));
}

TEST_F(TemplateTest, TemplateFieldsLoadTemplatesByNameOnceEvenWhenTheyNameThemselves) {
    // The spawn field only refers to a template, so naming its own is allowed. Loading must notice
    // that this template is already known, or it would go on loading itself forever.
    folder_.Write("templates/Spawner.json", R"({ "objects": [ { "name": "Spawner",
        "components": [ { "type": "Linker", "spawn": "templates/Spawner" } ] } ] })");
    auto spawner = Load("templates/Spawner");
    EXPECT_EQ(Load("templates/Spawner"), spawner) << "a template is prepared once and shared";
    GameObject* copy = Instantiate(*spawner);
    EXPECT_EQ(copy->GetComponent<Linker>()->spawn, spawner);
}

TEST_F(TemplateTest, TemplateThatContainsItselfIsRejected) {
    // Unlike a field, a nested instance is expanded in place, and a template inside itself would
    // never come to an end.
    folder_.Write("templates/Loop.json",
                  R"({ "objects": [ { "name": "Loop", "children": [ { "template": "templates/Loop" } ] } ] })");
    // Calls Assets directly, because the Load helper would count the expected failure as a test
    // failure.
    std::string error;
    EXPECT_FALSE(Assets::LoadTemplate("templates/Loop", error));
    EXPECT_NE(error.find("contains an instance of itself"), std::string::npos) << error;
}

TEST_F(TemplateTest, ATemplateHoldsExactlyOneRoot) {
    folder_.Write("templates/Two.json", R"({ "objects": [ { "name": "A" }, { "name": "B" } ] })");
    std::string error;
    EXPECT_FALSE(Assets::LoadTemplate("templates/Two", error));
    EXPECT_NE(error.find("exactly one root object, this one has 2"), std::string::npos) << error;
}

TEST_F(TemplateTest, CopyOfALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    // These two lie outside the tree that gets copied, so references to them must come through
    // unchanged.
    GameObject* outsider = CreateGameObject("Outsider");
    auto* outsideSpinner = outsider->AddComponent<Spinner>();
    GameObject* original = Instantiate(*Load("templates/Pair"));
    GameObject* child = original->ChildObject(0);
    child->GetComponent<Spinner>()->speed = 2.0f;  // changed at run time: the copy takes the live value
    // The child now has a Linker that points out of the tree, while the root's Linker points into
    // it. One copy thus shows both rules.
    auto* extra = child->AddComponent<Linker>();
    extra->other = outsider;
    extra->spinner = outsideSpinner;
    child->SetActive(false);

    // The source here is a live object and not a Template, so the run-time speed, the added
    // component and the inactive state must all carry over.
    GameObject* copy = Instantiate(*original, Vec2(5, 5), 0.0f);
    GameObject* copiedChild = copy->ChildObject(0);
    EXPECT_NE(copiedChild, child);
    EXPECT_EQ(copy->GetComponent<Linker>()->other.Get(), copiedChild);
    EXPECT_EQ(copy->GetComponent<Linker>()->spinner.Get(), copiedChild->GetComponent<Spinner>());
    EXPECT_FLOAT_EQ(copiedChild->GetComponent<Spinner>()->speed, 2.0f);
    EXPECT_EQ(copiedChild->GetComponent<Spinner>()->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(copiedChild->activeSelf());
    auto* copiedExtra = copiedChild->GetComponent<Linker>();
    ASSERT_TRUE(copiedExtra);
    EXPECT_EQ(copiedExtra->other.Get(), outsider);
    EXPECT_EQ(copiedExtra->spinner.Get(), outsideSpinner);
    EXPECT_EQ(copy->transform().position().xy(), Vec2(5, 5));
}

TEST_F(TemplateTest, SceneReloadBuildsAFreshCopyFromThePreparedFile) {
    folder_.Write("scenes/Main.json", R"({ "objects": [ { "name": "Wheel", "components": [ { "type": "Spinner" } ] } ] })");
    ASSERT_TRUE(Runtime::Get().LoadSceneNow("Main"));
    // The file sets no speed, so a fresh build has the class default of 1, and 99 can only come
    // from the old object.
    Runtime::Get().Find("Wheel")->GetComponent<Spinner>()->speed = 99.0f;
    // The file changing on disk mid-run must not matter: scenes are prepared once.
    folder_.Write("scenes/Main.json", "garbage");
    // Reading the file again would fail on the garbage, so success alone shows that the prepared
    // scene was used.
    ASSERT_TRUE(Runtime::Get().LoadSceneNow("Main"));
    // A count of one shows that the reload replaced the old Wheel and did not add a second.
    ASSERT_EQ(Runtime::Get().Objects().size(), 1u);
    EXPECT_FLOAT_EQ(Runtime::Get().Find("Wheel")->GetComponent<Spinner>()->speed, 1.0f);
}

TEST_F(TemplateTest, FieldsNamedLikeTheEntryKeysAreSetThroughFields) {
    // In a component entry "type" and "enabled" are keys of the entry itself, so fields with these
    // names go under "fields". The two "enabled" values differ on purpose, to show which one ends
    // up where.
    folder_.Write("templates/Named.json", R"({ "objects": [ { "name": "Named", "components": [
        { "type": "Shape", "enabled": false, "fields": { "type": "box", "enabled": true } } ] } ] })");
    GameObject* root = Instantiate(*Load("templates/Named"));
    ASSERT_TRUE(root);
    auto* shape = root->GetComponent<Shape>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->type, "box");
    EXPECT_TRUE(shape->enabled) << "the field, not the component's own flag";
    // Shape has a data member called enabled that hides the base class function, so the call must
    // name the class.
    EXPECT_FALSE(shape->engine::Component::enabled()) << "the entry's \"enabled\" is the component's own flag";
}

}  // namespace
}  // namespace engine::test
