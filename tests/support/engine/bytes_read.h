#pragma once

#include <fstream>
#include <string>

namespace cinder {

// What a process, by default this one, has read from files and pipes so far, as the system counts it.
inline long BytesReadByProcess(int id = 0) {
    std::ifstream io(id ? "/proc/" + std::to_string(id) + "/io" : std::string("/proc/self/io"));
    for (std::string field; io >> field;) {
        long count = 0;
        io >> count;
        if (field == "rchar:") return count;
    }
    return -1;
}

}  // namespace cinder
