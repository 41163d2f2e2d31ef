#pragma once

#include <QString>

// The ".QXV" file type: the class keys in the registry store ("QXV_auto_file", its icon and
// its "open" command) and the desktop's own association (a MIME type for *.qxv and a desktop
// entry that opens it with the player). folder: where the program lies; programName: its
// file name. Every failure is passed over.
void RegisterSlideshowFileType(const QString& folder, const QString& programName);

// The MIME type the desktop knows slideshows by.
inline constexpr const char* SlideshowMimeType = "application/x-tolvar-slideshow";
