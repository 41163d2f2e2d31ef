#pragma once

#include <QString>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager with a way out that is not exit(): error_exit keeps the message and
// longjmps back to the setjmp of the small C-style function that called libjpeg. No C++ object
// with a destructor may live in that function's frame between setjmp and the libjpeg calls;
// the caller throws EImageError only after control has left libjpeg.
// Warnings (premature end of data, extraneous bytes) are counted and the first one is kept,
// never printed.
struct TJpegErrorManager {
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
    char FirstWarning[JMSG_LENGTH_MAX];
    long Warnings;
    // The progress monitor longjmps with this set when a file has too many scans.
    jpeg_progress_mgr Progress;
    int ScanLimit;
    bool ScanLimitHit;

    // Installs the handlers into cinfo->err; call before jpeg_create_*.
    static void Install(TJpegErrorManager& manager, j_common_ptr cinfo);
    // Stops decoding with an error once scan scanLimit + 1 begins. Call after
    // jpeg_create_decompress, which clears cinfo->progress.
    void WatchScans(j_decompress_ptr cinfo, int scanLimit);
    // Clears the message, warnings and scan flag before the next picture.
    void Reset();
    // The reason of the last failure, for EImageError.
    QString Reason() const;
};
