#pragma once

#include "support/game/game.h"
#include "support/server/test_server.h"

namespace cinder {

inline constexpr char ACCOUNT_KEY[] = "testpass123";

// A game that is set up for a test server, and the moves of a player on its account screen.
class AccountPlayer : public Game {
public:
    AccountPlayer(const TestServer& server, GameOptions options = {});

    // Replaces what the field holds.
    void Fill(std::string_view field, const std::string& text);
    // Presses a button, and Yes if it asks.
    void Confirm(std::string_view button);
    // Waits for a notice, gives its text and presses its button.
    std::string ReadNotice();

    static std::string StoredId();
    // Every line that the game has logged.
    const std::string& LogText() const { return _log; }

private:
    std::string _log;
    Log::Subscription _logSubscription;
};

}  // namespace cinder
