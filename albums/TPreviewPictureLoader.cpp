/*
 * Decodes pictures on the global thread pool, one at a time for each loader, and reports them on
 * the GUI thread. Request starts a decode or, while one runs, parks the request in FWaiting;
 * Finished then starts the parked one or reports the result. FNewest numbers the requests so that
 * an outdated result is recognised. These fields are used only on the GUI thread and have no lock,
 * so Request and Cancel must be called there.
 */
#include "TPreviewPictureLoader.h"

#include "codecs/CodecFiles.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegDecoder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

TPreviewPictureLoader::TPreviewPictureLoader(QObject* parent)
    : QObject(parent) {}

TPreviewPicture TPreviewPictureLoader::Decode(const TRequest& request) {
    TPreviewPicture picture;
    picture.Path = request.Path;
    // Runs on a pool thread, where an exception that got out would end the program, so both kinds
    // caught here become an error text.
    try {
        if (TImageFile::KindOf(request.Path) == TImageFile::TKind::Jpeg) {
            const QByteArray data = CodecFiles::ReadAll(request.Path);
            TJpegDecoder decoder;
            picture.FullSize = decoder.ReadSize(data, request.Path);
            if (request.Fit) {
                // The size is read first because the box depends on it: 4000 x 3000 in an area of
                // 410 x 310 needs only 400 x 300. A very thin picture, such as 5000 x 1, gives a
                // box of height 0, hence the minimum of one pixel.
                QSize box =
                    TPreviewLayout::Place(picture.FullSize, request.Area, true, request.Kind)
                        .size();
                picture.Image = decoder
                                    .DecodeAtLeast(data, request.Path, box.expandedTo(QSize(1, 1)),
                                                   TJpegDecoder::TOutput::Rgb32)
                                    .Image;
            } else {
                picture.Image = decoder.Decode(data, request.Path, TJpegDecoder::TOutput::Rgb32);
            }
        } else {
            // Loaded at full size whatever the box, so Whole() holds and no larger decode is asked
            // for.
            picture.Image = TImageFile::Load(request.Path).convertToFormat(QImage::Format_RGB32);
            picture.FullSize = picture.Image.size();
        }
        if (picture.Image.isNull())
            picture.Error = request.Path + QStringLiteral(": the picture is empty");
    } catch (const EImageError& error) {
        picture.Error = error.Message();
        picture.Image = QImage();
    } catch (const std::bad_alloc&) {
        picture.Error = request.Path + QStringLiteral(": not enough memory to show the picture");
        picture.Image = QImage();
    }
    return picture;
}

void TPreviewPictureLoader::Request(const TRequest& request) {
    const quint64 serial = ++FNewest;
    if (FRunning) {
        // Only the latest waits: with A running, B and then C requested, B is never decoded.
        FWaiting = request;
        return;
    }
    Start(request, serial);
}

void TPreviewPictureLoader::Cancel() {
    // A running decode is not stopped. Its serial no longer matches, so Finished drops the
    // picture, and the loader stays busy until then.
    ++FNewest;
    FWaiting.reset();
}

void TPreviewPictureLoader::Start(const TRequest& request, quint64 serial) {
    // Finished calls this with FRunning still set, so a chain of decodes reports busy only once.
    const bool was = FRunning;
    FRunning = true;
    if (!was)
        emit BusyChanged(true);
    QPointer<TPreviewPictureLoader> self(this);
    QThreadPool::globalInstance()->start([self, request, serial] {
        TPreviewPicture picture = Decode(request);
        // Handed back through the application object, which outlives any preview: the loader
        // may be gone by then, and only the GUI thread may look at it.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [self, serial, picture = std::move(picture)] {
                // The check and the call both happen on the GUI thread, so a loader deleted there
                // cannot vanish between them.
                if (self)
                    self->Finished(serial, picture);
            },
            Qt::QueuedConnection);
    });
}

void TPreviewPictureLoader::Finished(quint64 serial, const TPreviewPicture& picture) {
    if (FWaiting) {
        const TRequest next = *FWaiting;
        FWaiting.reset();
        // FNewest is the parked request's own serial, since a later Request would have replaced it
        // and Cancel would have removed it.
        Start(next, FNewest);
        return;
    }
    // Cleared before the signals, so a slot that calls Request starts a decode at once. If the
    // BusyChanged slot does so, the serial test below drops this older picture.
    FRunning = false;
    emit BusyChanged(false);
    if (serial == FNewest)
        emit Decoded(picture);
}
