/*
 * Thin wrappers over SDL and x_window that keep no state and ask for no Engine; the desktop back
 * end takes its language from here too.
 */
#include "engine/platform/alert.h"

#include "engine/platform/x_window.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace cinder {

// SDL reads both of these without being started.
SystemLanguage UsersLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first, most preferred locale counts: a list of fr, ja gives Other. An empty or
    // missing list gives Other as well.
    const std::string_view code = locales && locales->language ? locales->language : "";
    if (code == "ja") return SystemLanguage::Japanese;
    return code == "en" ? SystemLanguage::English : SystemLanguage::Other;
}

void ShowAlert(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

bool BringForwardWindowsOf(int processId) {
    return x_window::BringForwardWindowsOf(processId);
}

}  // namespace cinder
