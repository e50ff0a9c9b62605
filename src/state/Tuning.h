#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tumblekin {

// The designer's numbers (damage, knock-back, forces, speeds, timers, the computer's weights) live
// in the content files tuning/<file>.json, one object per class:
//   { "Sword": { "powerHitSteps": 100, ... }, ... }
// Every value is declared in code with today's number as its default (see `Tuned`); a file may
// leave any value out, but a name the game does not know, or a value of the wrong kind, is a
// fault --check-assets reports with the file and the key.
class Tuning {
public:
    Tuning() = delete;

    // The files the declarations live in.
    static const std::vector<std::string>& Files();

    // Called by every `Tuned` value when it is built; returns its slot.
    static int Declare(const char* file, const char* group, const char* key, bool integral, double fallback);
    // The value of a slot from the loaded files (loaded from the content folder on first use).
    static double Value(int slot);
    // Bumped every time the files are read again, so tuned values know to look again.
    static int Generation() { return generation_; }
    // Reads the files again from the content folder (after it changed, or after an edit).
    static void Reload();

    // The faults of one tuning file's text, each naming the file (as `displayName`) and the key.
    static std::vector<std::string> Check(std::string_view fileStem, const std::string& text,
                                          const std::string& displayName);
    // Every value declared for a file, as "group.key".
    static std::vector<std::string> DeclaredKeys(std::string_view fileStem);
    // Lets --check-assets read every tuning file as the game does.
    static void RegisterContentChecks();

private:
    static void EnsureLoaded();
    static inline int generation_ = 0;
};

}  // namespace Tumblekin
