/*
 * Registers the game's content types first, then runs the app with the arguments after the program
 * name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameRegistrations.h"
#include "engine/assets/ComponentRegistry.h"

int main(int argc, char** argv) {
    Tumblekin::RegisterGameContent(engine::ComponentRegistry::Get());
    std::vector<std::string> args(argv + 1, argv + argc);
    return Tumblekin::App::Main(args, std::cout, std::cerr);
}
