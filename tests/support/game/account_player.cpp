/*
 * Sets a game up for a test server and works its account screen through the same presses and
 * typing as any other screen.
 */
#include "support/game/account_player.h"

#include "engine/storage/preference_store.h"
#include "engine/ui/text_field.h"

namespace cinder {
namespace {

// Replaces any settings the caller gave; the other options pass through.
GameOptions PointedAt(const TestServer& server, GameOptions options) {
    // A debug build reads the one address and a release build the other.
    options.settings = fmt::format("password: {}\n{}: {}/", ACCOUNT_KEY,
                                   options.isDebugBuild ? "localServer" : "accountServer", server.Address());
    return options;
}

}  // namespace

// Listens only once the Game base is built, so lines logged during its construction are not in the
// log.
AccountPlayer::AccountPlayer(const TestServer& server, GameOptions options)
    : Game(PointedAt(server, std::move(options))),
      _logSubscription(Log::Subscribe([this](const std::string& line, LogType) { _log += line + '\n'; })) {
    HttpClient::Current().Options().CaFile = server.CaFile();
}

void AccountPlayer::Fill(std::string_view field, const std::string& text) {
    Press(field);
    // Press has to come first, as Type throws unless a text field has the keyboard.
    Find(field).GetComponent<TextField>()->SetText("");
    Type(text);
}

void AccountPlayer::Confirm(std::string_view button) {
    Press(button);
    // Looks once, without waiting, so the question must be up within the two frames that the tap
    // takes.
    if (CanTap("AccountDialog/Yes")) Tap("AccountDialog/Yes");
}

std::string AccountPlayer::ReadNotice() {
    WaitUntil(
        [this] {
            // A debug build lays each logged error over the screen.
            if (CanTap("Dialog/Dismiss")) Tap("Dialog/Dismiss");
            return CanTap("AccountDialog/Ok");
        },
        WATCHDOG_SECONDS, "a notice");
    // Read before the tap, because TextOf finds only what is still shown.
    const std::string notice = TextOf("AccountDialog/Message");
    Tap("AccountDialog/Ok");
    return notice;
}

std::string AccountPlayer::StoredId() {
    return PreferenceStore::Current().GetString("UniqueID");
}

}  // namespace cinder
