#pragma once

// While it lives, the calling thread loses the right to pass over file permission bits
// (CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH leave its effective set), so a folder without
// write permission refuses new files even when the tests run as root. Other threads keep
// their rights; the destructor gives them back to this one.
class TNoRootOverride {
public:
    TNoRootOverride();
    TNoRootOverride(const TNoRootOverride&) = delete;
    TNoRootOverride& operator=(const TNoRootOverride&) = delete;
    ~TNoRootOverride();
    // Whether the rights were there to drop (false when the tests do not run as root).
    bool Dropped() const { return FDropped; }

private:
    bool FDropped = false;
};
