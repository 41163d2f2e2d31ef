#pragma once

#include "TPreviewLayout.h"
#include "TPreviewPicture.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

// Decodes the picture of a preview beside the GUI thread, one at a time. A JPEG that is shown
// fitted is decoded only as large as its display box needs (the decoder's n/8 scales), so a
// camera photo pages quickly; shown at its own size it is decoded whole. While a decode runs,
// newer requests replace each other and only the newest is started next, so paging fast
// never piles up decodes; results of superseded requests are dropped.
class TPreviewPictureLoader : public QObject {
    Q_OBJECT

public:
    struct TRequest {
        QString Path;
        QSize Area;
        bool Fit = true;
        TPreviewLayout::TKind Kind = TPreviewLayout::TKind::Album;
    };

    explicit TPreviewPictureLoader(QObject* parent = nullptr);

    // The decode itself, on the calling thread. Never throws: failures come back in Error.
    static TPreviewPicture Decode(const TRequest& request);

    void Request(const TRequest& request);
    // Drops the waiting request and the result of the running one.
    void Cancel();
    bool Busy() const { return FRunning; }

signals:
    // The newest request's picture (or its error).
    void Decoded(const TPreviewPicture& picture);
    void BusyChanged(bool busy);

private:
    void Start(const TRequest& request, quint64 serial);
    void Finished(quint64 serial, const TPreviewPicture& picture);

    bool FRunning = false;
    quint64 FNewest = 0;
    std::optional<TRequest> FWaiting;
};
