#include "TJpegErrorManager.h"

#include <cstring>

namespace {

TJpegErrorManager* ManagerOf(j_common_ptr cinfo) {
    // Pub is the first member, so the error manager pointer is the whole struct.
    return reinterpret_cast<TJpegErrorManager*>(cinfo->err);
}

void ErrorExit(j_common_ptr cinfo) {
    TJpegErrorManager* manager = ManagerOf(cinfo);
    (*cinfo->err->format_message)(cinfo, manager->Message);
    std::longjmp(manager->Jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return; // trace messages
    TJpegErrorManager* manager = ManagerOf(cinfo);
    if (manager->Warnings == 0)
        (*cinfo->err->format_message)(cinfo, manager->FirstWarning);
    ++manager->Warnings;
    ++cinfo->err->num_warnings;
}

void OutputMessage(j_common_ptr) {
    // Never print: libjpeg's default writes to stderr.
}

void CountScans(j_common_ptr cinfo) {
    TJpegErrorManager* manager = ManagerOf(cinfo);
    if (!cinfo->is_decompressor)
        return;
    // Called before every chunk of input libjpeg absorbs, so a file with thousands of tiny
    // scans is stopped as soon as scan ScanLimit + 1 begins.
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > manager->ScanLimit) {
        manager->ScanLimitHit = true;
        std::snprintf(manager->Message, sizeof manager->Message,
                      "the JPEG data has more than %d scans", manager->ScanLimit);
        std::longjmp(manager->Jump, 1);
    }
}

} // namespace

void TJpegErrorManager::Install(TJpegErrorManager& manager, j_common_ptr cinfo) {
    cinfo->err = jpeg_std_error(&manager.Pub);
    manager.Pub.error_exit = ErrorExit;
    manager.Pub.emit_message = EmitMessage;
    manager.Pub.output_message = OutputMessage;
    manager.ScanLimit = 0;
    manager.Reset();
}

void TJpegErrorManager::WatchScans(j_decompress_ptr cinfo, int scanLimit) {
    ScanLimit = scanLimit;
    std::memset(&Progress, 0, sizeof Progress);
    Progress.progress_monitor = CountScans;
    cinfo->progress = &Progress;
}

void TJpegErrorManager::Reset() {
    Message[0] = '\0';
    FirstWarning[0] = '\0';
    Warnings = 0;
    ScanLimitHit = false;
    Pub.num_warnings = 0;
}

QString TJpegErrorManager::Reason() const {
    return Message[0] ? QString::fromLocal8Bit(Message) : QStringLiteral("unknown JPEG error");
}
