/*
 * Clears the override capabilities from the thread's effective set but leaves them in its
 * permitted set, from which the destructor can raise them again.
 */
#include "TNoRootOverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned OverrideBits =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The raw calls act on the calling thread only, which is what a test wants.
bool Get(__user_cap_data_struct (&data)[2]) {
    // Pid 0 means the calling thread; version 3 needs two data elements, the first for
    // capabilities 0 to 31.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

TNoRootOverride::TNoRootOverride() {
    __user_cap_data_struct data[2]{};
    if (!Get(data) || (data[0].effective & OverrideBits) == 0)
        return;
    data[0].effective &= ~OverrideBits;
    FDropped = Set(data);
}

TNoRootOverride::~TNoRootOverride() {
    if (!FDropped)
        return;
    __user_cap_data_struct data[2]{};
    if (Get(data)) {
        // The kernel refuses effective bits that are not permitted, hence the mask.
        data[0].effective |= data[0].permitted & OverrideBits;
        Set(data);
    }
}
