#pragma once

namespace Tumblekin {

class Player;

// One thing that happened in a fight, raised by the fighter or weapon that saw it and answered by
// the one folder that decides what it means. The answer runs at once, inside the raise, so what
// it changes happens at the same point of the step as before the fight and the match were apart.
// An event nobody answers changes nothing.
template <class... Args>
class MatchEvent {
public:
    using Answer = void (*)(Args...);

    constexpr MatchEvent() = default;
    MatchEvent(const MatchEvent&) = delete;
    MatchEvent& operator=(const MatchEvent&) = delete;

    void Raise(Args... args) const {
        if (answer_) answer_(args...);
    }
    // Set once, when the program starts, by the folder that owns the consequences.
    void AnswerWith(Answer answer) { answer_ = answer; }

private:
    Answer answer_ = nullptr;
};

// What fighters and weapons tell the match. They never change the match themselves; the match
// folder answers every event here.
class MatchEvents {
public:
    MatchEvents() = delete;

    // An opponent of the human was defeated: it no longer counts among the opponents fighting.
    static inline MatchEvent<Player&> OpponentDefeated;
    // The last opponent (humanWon) or the human fighter fell: the match ends with that outcome.
    static inline MatchEvent<bool> MatchDecided;
    // A survival attacker was beaten: the run counts a kill.
    static inline MatchEvent<> SurvivalKill;
    // The aim stick was pressed; the first press of a level releases the fighters.
    static inline MatchEvent<> AimStickPressed;
    // Two weapons clashed: the human fighter's weapon arm is jarred for `armStun`.
    static inline MatchEvent<float> WeaponsClashed;
    // A duel sword struck a part of `struck` with this strength.
    static inline MatchEvent<const Player&, float> DuelStrike;
};

}  // namespace Tumblekin
