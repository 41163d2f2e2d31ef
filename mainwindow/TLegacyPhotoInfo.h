#pragma once

#include <QString>

// Old versions kept "Photoinfo.ini" beside the program; it belongs in the example album.
class TLegacyPhotoInfo {
public:
    // Copies executableFolder + "Photoinfo.ini" to executableFolder + "Albums/Album1/" without
    // overwriting, and deletes the old file only when the copy worked. True when moved.
    static bool Move(const QString& executableFolder);
};
