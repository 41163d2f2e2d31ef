#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// The picture an image card edits and saves, with the state its editing operations keep:
// the black-and-white switch and threshold, the colour picture to return to, and the last
// background colour. Every operation works in memory on the full-resolution picture.
class TCardPicture {
public:
    const QImage& Full() const { return FFull; }
    // A new picture: black and white off, no backup.
    void SetFull(const QImage& picture);

    bool BlackWhite() const { return FBlackWhite; }
    int Threshold() const { return FThreshold; }
    void SetThreshold(int threshold) { FThreshold = threshold; }
    // On: the black-and-white conversion of the colour picture with the threshold; off: the
    // colour picture itself. The colour picture is kept at full size (the backup).
    void SetBlackWhite(bool blackWhite);
    // The unchanged colour picture the black-and-white dialog previews; made from the full
    // picture on first use.
    const QImage& BackupBitmap();
    bool HasBackup() const { return !FBackup.isNull(); }

    // 90, 180 or 270 degrees clockwise; the backup turns along.
    void Rotate(int degrees);
    // 'H' left-right, 'V' upside down; the backup along.
    void Mirror(QChar direction);
    // Resampled to size (the backup along). False for a size that is not allowed.
    bool Resize(QSize size);
    // A border fill from (1, 1) up to pure black, as a new photo's background.
    void FillBackground(const QColor& colour);
    QColor BackgroundColor() const { return FBackground; }

    // All of it, for undo: pictures are shared, not copied.
    struct TSnapshot {
        QImage Full;
        QImage Backup;
        bool BlackWhite = false;
        int Threshold = 0;
        QColor Background;
    };
    TSnapshot Snapshot() const;
    void Restore(const TSnapshot& snapshot);

private:
    QImage FFull;
    QImage FBackup;
    bool FBlackWhite = false;
    int FThreshold = 0;
    QColor FBackground;
};
