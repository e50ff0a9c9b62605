/*
 * Keeps the table of named sounds and turns its rows into finished clips and WAV files. Both
 * public paths, lookup by name and writing the whole set, end in the same private Render, so a
 * clip comes out the same either way. That step seeds a noise source from the clip's name, runs
 * the row's render function, then masters the result unless the row says it has done so itself.
 */
#include "ClipCatalog.h"

#include "CombatSounds.h"
#include "Mastering.h"
#include "MenuSounds.h"
#include "MusicRenderer.h"
#include "MusicTracks.h"
#include "Noise.h"
#include "SpecialSounds.h"
#include "WavWriter.h"

#include <stdexcept>
#include <system_error>

namespace Tumblekin::Synth {

namespace {

// Hashes the name byte by byte; the unsigned char keeps bytes above 127 from being sign-extended,
// and the multiplication wraps modulo 2^64 by design. Renaming a clip changes its seed, and so its
// noise.
std::uint64_t SeedFromName(const std::string& name)
{
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

SampleBuffer RenderMusic(const SongPlan& plan)
{
    return MusicRenderer(plan).Render();
}

// Columns follow the field order of ClipRecipe; a row that stops after drive leaves selfMastered
// false. Lambdas fix the variant number where a sound takes one. Names must stay unique: lookup
// stops at the first match, and WriteAll would write both rows to the same path.
std::vector<ClipRecipe> BuildRecipes()
{
    using M = MenuSounds;
    using C = CombatSounds;
    using S = SpecialSounds;
    return {
        {"ui_click", M::UiClick, -3.0, 1.0},
        {"unlock", M::Unlock, -2.0, 1.0},
        {"fight_btn", M::FightButton, -1.5, 1.3},
        {"crowd_cheer", M::CrowdCheer, -2.0, 1.2},
        {"ko", M::Knockout, -1.5, 1.3},
        {"bone_break", M::BoneBreak, -1.5, 1.2},
        {"zombie", M::Zombie, -2.0, 1.8},
        {"hit_weapon_1", [](Noise& n) { return C::WeaponHit(n, 1); }, -1.5, 1.1},
        {"hit_weapon_2", [](Noise& n) { return C::WeaponHit(n, 2); }, -1.5, 1.1},
        {"hit_weapon_3", [](Noise& n) { return C::WeaponHit(n, 3); }, -1.5, 1.1},
        {"hit_body_1", [](Noise& n) { return C::BodyHit(n, 1); }, -1.5, 1.2},
        {"hit_body_2", [](Noise& n) { return C::BodyHit(n, 2); }, -1.5, 1.2},
        {"hit_body_3", [](Noise& n) { return C::BodyHit(n, 3); }, -1.5, 1.2},
        {"power_jump", C::PowerJump, -2.0, 1.0},
        {"shield", C::Shield, -2.5, 1.0},
        {"explosion_1", [](Noise& n) { return C::Explosion(n, 1); }, -1.0, 1.5},
        {"explosion_2", [](Noise& n) { return C::Explosion(n, 2); }, -1.0, 1.5},
        {"special_sword", S::Sword, -1.5, 1.1},
        {"special_hammer", S::Hammer, -1.0, 1.4},
        {"special_laser", S::Laser, -2.0, 1.0},
        {"special_shot", S::Shot, -1.0, 1.3},
        {"special_magic", S::Magic, -2.5, 1.0},
        {"special_electric", S::Electric, -2.0, 1.5},
        {"special_throw", S::Throw, -2.0, 1.0},
        {"special_portal", S::Portal, -2.5, 1.0},
        {"swing", C::Swing, -3.0, 1.0},
        {"death_pop", C::DeathPop, -1.5, 1.1},
        {"coin", M::Coin, -2.5, 1.0},
        {"level_up", M::LevelUp, -2.0, 1.1},
        {"countdown_tick", M::CountdownTick, -3.0, 1.0},
        {"lock_denied", M::LockDenied, -3.0, 1.0},
        {"music_1", [](Noise&) { return RenderMusic(MusicTracks::FightTheme()); }, -1.5, 1.15, true},
        {"music_2", [](Noise&) { return RenderMusic(MusicTracks::ArenaTheme()); }, -1.5, 1.15, true},
    };
}

}  // namespace

const std::vector<ClipRecipe>& ClipCatalog::Recipes()
{
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid.
    static const std::vector<ClipRecipe> recipes = BuildRecipes();
    return recipes;
}

SampleBuffer ClipCatalog::Render(const ClipRecipe& recipe)
{
    // A fresh generator for each render means the result does not depend on which clips were
    // rendered before.
    Noise noise(SeedFromName(recipe.name));
    SampleBuffer clip = recipe.render(noise);
    if (!recipe.selfMastered) {
        Mastering::Finish(clip, {recipe.peakDb, recipe.drive, 0.75, true, 0.001, 0.015});
    }
    return clip;
}

SampleBuffer ClipCatalog::Render(const std::string& name)
{
    // The match is exact and case-sensitive, and the name goes without ".wav".
    for (const ClipRecipe& recipe : Recipes()) {
        if (recipe.name == name) {
            return Render(recipe);
        }
    }
    throw std::invalid_argument("no clip named \"" + name + "\" in the sound catalogue");
}

std::vector<WrittenClip> ClipCatalog::WriteAll(const std::filesystem::path& folder)
{
    std::error_code error;
    // With an error_code this call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create output folder " + folder.string() + ": " + error.message());
    }
    std::vector<WrittenClip> written;
    // Only one rendered clip is held at a time. An exception partway leaves the files already
    // written on disk.
    for (const ClipRecipe& recipe : Recipes()) {
        const std::filesystem::path path = folder / (recipe.name + ".wav");
        const SampleBuffer clip = Render(recipe);
        WavWriter::Write(path, clip);
        written.push_back({path, clip.Duration(), clip.SampleRate(), clip.Peak()});
    }
    return written;
}

}  // namespace Tumblekin::Synth
