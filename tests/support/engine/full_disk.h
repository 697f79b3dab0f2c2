#pragma once

#include <sys/resource.h>

#include <csignal>

namespace cinder {

// While it lives, the process can write no file beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before;
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace cinder
