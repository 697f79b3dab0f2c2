#pragma once

#include <fstream>
#include <string>

namespace cinder {

// What this process has read from files and pipes so far, as the system counts it.
inline long BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    for (std::string field; io >> field;) {
        long count = 0;
        io >> count;
        if (field == "rchar:") return count;
    }
    return -1;
}

}  // namespace cinder
