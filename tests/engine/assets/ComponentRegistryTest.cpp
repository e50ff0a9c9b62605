/*
 * Checks that a ComponentRegistry keeps the first registration of a component, enum or struct and
 * logs the later ones. The repeated registrations carry different contents from the first, so the
 * lookups at the end show which one survived.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

class Lantern : public Component {
public:
    const char* TypeName() const override { return "Lantern"; }
    float brightness = 1.0f;
    int wicks = 1;
};

enum class Glow { Dim = 0, Bright = 1 };

struct Wick {
    float length = 1.0f;
};

// A folder's registration function run twice (or two folders claiming one name or one class) must
// not silently swap a type's field list: the second registration is reported and the first kept.
TEST(ComponentRegistry, ASecondRegistrationIsReportedAndTheFirstKept) {
    // A local registry keeps these deliberate clashes away from the types that other tests
    // register globally.
    ComponentRegistry registry;
    LogCapture log;
    registry.Register<Lantern>("Lantern", [](auto& f) { f.Field("brightness", &Lantern::brightness); });
    registry.Register<Lantern>("Lantern", [](auto& f) { f.Field("wicks", &Lantern::wicks); });
    // Here the name is new but the class is not, so the clash can only be found by type. "Lamp"
    // must not become a second name for Lantern.
    registry.Register<Lantern>("Lamp", [](auto& f) { f.Field("wicks", &Lantern::wicks); });
    const ComponentTypeInfo* lantern = registry.Find("Lantern");
    ASSERT_NE(lantern, nullptr);
    registry.RegisterEnum<Glow>("Glow", {{"Dim", 0}, {"Bright", 1}});
    registry.RegisterEnum<Glow>("Glow", {{"Off", 0}});
    registry.RegisterStruct<Wick>("Wick", [](auto& f) { f.Field("length", &Wick::length); });
    registry.RegisterStruct<Wick>("Wick", [](auto&) {});

    EXPECT_TRUE(log.Contains("component type \"Lantern\" is registered twice"));
    EXPECT_TRUE(log.Contains("component type \"Lamp\" is the class already registered as \"Lantern\""));
    EXPECT_EQ(registry.Find("Lamp"), nullptr);
    // Lookup by class and lookup by name must lead to the same record.
    EXPECT_EQ(registry.Find(typeid(Lantern)), lantern);
    EXPECT_TRUE(log.Contains("enum \"Glow\" is registered twice"));
    EXPECT_TRUE(log.Contains("struct \"Wick\" is registered twice"));
    EXPECT_NE(lantern->FindField("brightness"), nullptr);
    EXPECT_EQ(lantern->FindField("wicks"), nullptr);
    // The first Glow list has two values and the repeated one has one, so a size of 2 means the
    // first was kept.
    EXPECT_EQ(registry.FindEnum(typeid(Glow))->second.size(), 2u);
    EXPECT_EQ(registry.FindStruct(typeid(Wick))->second.size(), 1u);
}

}  // namespace
}  // namespace engine::test
