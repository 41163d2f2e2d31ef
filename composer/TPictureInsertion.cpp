/*
 * Reads each listed file into a bitmap of the size the photo needs, wraps it in a picture object
 * and hands the objects to the caller. InsertPictures runs the loop and calls CreatePicture for
 * each file, which gets its pixels from WorkingBitmap. Image and memory errors travel up as
 * exceptions and are caught per file, so one bad file does not stop the others.
 */
#include "TPictureInsertion.h"

#include "TInsertGeometry.h"
#include "balloons/TImageBaloon.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "common/TMessageDialog.h"
#include "common/TProgressDialog.h"
#include "imagecard/TImageCard.h"

QImage TPictureInsertion::WorkingBitmap(const QString& file, const QRect& display, QSize full) {
    if (file.isEmpty())
        throw EImageError(QStringLiteral("no file name given"));
    QSize working;
    // The callback works out the target from the stored size, so that a large file can be decoded
    // already reduced.
    TImageFile::TLoaded loaded = TImageFile::LoadForSize(file, [&](QSize stored) {
        working = TInsertGeometry::WorkingSize(stored, display, full);
        return working;
    });
    // Still empty when the loader did not ask or the first answer was empty; the full size it
    // reports gives a second try.
    if (working.isEmpty())
        working = TInsertGeometry::WorkingSize(loaded.FullSize, display, full);
    if (working.isEmpty())
        throw EImageError(QStringLiteral("%1: no photo to insert into").arg(file));
    if (loaded.Image.size() == working)
        return loaded.Image.convertToFormat(QImage::Format_BGR888);
    // Smoothed from the (already reduced) decode to exactly the working size.
    return loaded.Image.convertToFormat(QImage::Format_RGB32)
        .scaled(working, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_BGR888);
}

std::unique_ptr<TImageBaloon> TPictureInsertion::CreatePicture(const QString& file,
                                                               TImageCard* card, bool grow) {
    QWidget* panel = card->InnerPanel() ? card->InnerPanel() : card;
    // The panel is the Qt parent, yet the unique_ptr owns the object: if loading throws below, the
    // hidden, half-built object is deleted and leaves the panel.
    auto object = std::make_unique<TImageBaloon>(panel);
    object->hide();
    object->SetBorderVisible(false);
    object->move(card->width() / 2 - object->width() / 2,
                 card->height() / 2 - object->height() / 2);
    object->SetBalloonFocus(bfNone);

    const QRect display = card->DisplayRect();
    const QSize full(card->FullPictureWidth(), card->FullPictureHeight());
    object->SetSourceBitmap(WorkingBitmap(file, display, full));

    QSize size = TInsertGeometry::StartSize(object->CurrentPicture().size(), display);
    if (grow)
        size = TInsertGeometry::Grown(size, full);
    // Placed only now, since centring depends on the final size.
    object->setGeometry(QRect(TInsertGeometry::Centred(size, display), size));
    object->SetTransparent(false);
    object->SetSourceFile(file);
    object->show();
    object->update();
    return object;
}

std::vector<std::unique_ptr<TImageBaloon>>
TPictureInsertion::InsertPictures(const QString& fileList, TImageCard* card, bool showProgress,
                                  bool grow) {
    const QStringList files = TInsertGeometry::SplitList(fileList);
    std::unique_ptr<TProgressDialog> progress;
    if (showProgress) {
        progress = std::make_unique<TProgressDialog>(card->window());
        progress->SetText(QLatin1String(ProgressText));
        progress->SetMax(static_cast<int>(files.size()));
        progress->ShowCancel(true);
        progress->Start();
    }
    std::vector<std::unique_ptr<TImageBaloon>> objects;
    for (const QString& file : files) {
        if (progress) {
            progress->Step();
            // Checked before each file, so after a confirmed cancel at the second of three files
            // the first object is still returned.
            if (progress->Cancelled()) {
                if (TMessageDialog::AskYesNo(QLatin1String(CancelText)))
                    break;
                // Clears the flag, or the question would come back at the next file.
                progress->SetCancelled(false);
            }
        }
        try {
            objects.push_back(CreatePicture(file, card, grow));
        } catch (const EImageError&) {
            TMessageDialog::ShowError(QLatin1String(ErrorText));
        } catch (const std::bad_alloc&) {
            // Running out of memory on a huge picture costs only that file.
            TMessageDialog::ShowError(QLatin1String(ErrorText));
        }
    }
    return objects;
}
