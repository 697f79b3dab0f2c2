#pragma once

#include <string>
#include <vector>

namespace cinder {

class SkillRecord;
class UnitRecord;

// What a card says in a unit's hands: its own text, and notes on the stances, cards and conditions that it names.
struct CardWording {
    struct Note {
        std::string caption;
        std::string info;

        bool operator==(const Note&) const = default;
    };

    std::string text;
    std::vector<Note> notes;
};

// The user may be null in both. Neither changes the card or the user.
CardWording WordCard(const SkillRecord& card, UnitRecord* user);
// The numbers that one card's wording rests on. While they stay the same it need not be worded again, which matters
// because a whole hand is redrawn every frame.
std::vector<size_t> WordingInputs(const SkillRecord& card, UnitRecord* user);

}  // namespace cinder
