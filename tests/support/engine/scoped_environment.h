#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace cinder {

// Gives an environment variable another value, or with null none, until the end of the scope.
class [[nodiscard]] ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        Set(value);
    }
    ~ScopedEnvironment() { Set(_before ? _before->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _before;
};

}  // namespace cinder
