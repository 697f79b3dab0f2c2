/*
 * Prints a line to standard error if its level is high enough, then passes it to the listeners,
 * which are held weakly so that dropping a subscription ends it.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <vector>

#include "engine/base/scoped_value.h"

namespace cinder {
namespace {

std::vector<std::weak_ptr<Log::Listener>> listeners;
LogType consoleLevel = LogType::Warning;
bool isNotifying = false;

}  // namespace

void Log::Write(LogType type, const std::string& text) {
    if (type >= consoleLevel) std::fputs(fmt::format("[{}] {}\n", type, text).c_str(), stderr);
    if (isNotifying) return;

    const ScopedValue notifying(isNotifying, true);
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    // Indexed because a listener may subscribe another, which can reallocate the vector; the
    // newcomer then gets this line too.
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (const auto listener = listeners[i].lock()) (*listener)(text, type);
    }
}

Log::Subscription Log::Subscribe(Listener listener) {
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(subscription);
    return subscription;
}

void Log::SetConsoleLevel(LogType level) {
    consoleLevel = level;
}

}  // namespace cinder
