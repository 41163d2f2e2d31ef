#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// Writes a slideshow container from photos, each shrunk to fit a maximum size when one is
// given. The container is written in a private folder beside the target and renamed over it
// once every photo went in, so a failure part-way leaves an older slideshow as it was.
// "Save Slideshow" and `kwinto-tool slideshow create` both write through here.
class TSlideshowWriter {
public:
    // Throws EImageError (a photo that cannot be read or shrunk) or EInOutError (the
    // container or its folder cannot be written), each with a message for the user.
    static void Write(const QString& target, const QStringList& photos,
                      std::optional<QSize> maxSize = std::nullopt);
};
