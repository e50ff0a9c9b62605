#include <gtest/gtest.h>

#include "app/GameRegistrations.h"
#include "engine/assets/ComponentRegistry.h"

// The game's test programs read the shipped content, so they register the game's types first,
// as the program's start-up does (before the parameterised suites list their cases).
int main(int argc, char** argv) {
    Tumblekin::RegisterGameContent(engine::ComponentRegistry::Get());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
