#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/enum.h"

namespace cinder {

CINDER_ENUM(LogType, Message, Warning, Error, Exception);

// The engine's log. Lines go to every listener and, from the console level up, to standard error.
class Log {
public:
    using Listener = std::function<void(const std::string& text, LogType type)>;
    // The listener is called for as long as its subscription is kept.
    using Subscription = std::shared_ptr<Listener>;

    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Message, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // A line written by a listener reaches the console only, so a listener cannot feed itself.
    static void Write(LogType type, const std::string& text);
    [[nodiscard]] static Subscription Subscribe(Listener listener);
    static void SetConsoleLevel(LogType level);
};

}  // namespace cinder
