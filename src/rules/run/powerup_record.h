#pragma once

#include "engine/base/fields.h"

namespace cinder {

// One permanent upgrade that has been bought.
struct PowerupRecord {
    int No = 0;
    int Powerup = 0;  // its level

    CINDER_FIELDS(No, Powerup);
};

// The upgrades' numbers, which the saved game and the tuning table know them by.
struct PowerupNo {
    static constexpr int STR = 0;
    static constexpr int CON = 1;
    static constexpr int INT = 2;
    static constexpr int TGH = 3;
    static constexpr int VIT = 4;
    static constexpr int TCN = 5;
    static constexpr int START_SP = 6;
    static constexpr int DEAL = 7;
    static constexpr int MAX_FP = 8;
    static constexpr int BAG = 9;
    static constexpr int START_ITEMS = 10;
    // Each cuts the drain of one need; they follow in the order of SurvivalStatus.
    static constexpr int FIRST_NEED = 11;
};

}  // namespace cinder
