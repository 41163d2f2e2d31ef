#pragma once

#include <sys/resource.h>

// While it lives, the kernel refuses file bytes past the limit (RLIMIT_FSIZE; EFBIG, with
// SIGXFSZ ignored), as a full disk would. Tests run as root, so permission bits cannot make
// a write fail; this can.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes);
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    ~TFileSizeLimit();

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};
