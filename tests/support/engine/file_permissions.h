#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace cinder {

// While it lives, this thread obeys the permissions of files and folders, as a player's game does, even when the
// tests run as root.
class ObeyingFilePermissions {
public:
    ObeyingFilePermissions() {
        syscall(SYS_capget, &_header, _before);
        __user_cap_data_struct obeying[2] = {_before[0], _before[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            obeying[capability / 32].effective &= ~(1u << (capability % 32));
        }
        syscall(SYS_capset, &_header, obeying);
    }
    ~ObeyingFilePermissions() { syscall(SYS_capset, &_header, _before); }
    ObeyingFilePermissions(const ObeyingFilePermissions&) = delete;
    ObeyingFilePermissions& operator=(const ObeyingFilePermissions&) = delete;

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _before[2]{};
};

}  // namespace cinder
