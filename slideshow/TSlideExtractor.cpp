#include "TSlideExtractor.h"

#include "EInOutError.h"
#include "TSoundPictureList.h"
#include "WavRoutines.h"

#include <QFile>
#include <QFileInfo>

TSlideExtractor::TSlideExtractor(QString folder)
    : FFolder(std::move(folder)) {}

TSlideExtractor::TSlide TSlideExtractor::Extract(TSoundPictureList& list) const {
    list.SetExtractFolder(FFolder + u'/');
    const int record = list.CurrentRecord() == 0 ? 1 : list.CurrentRecord();
    TSlide slide;
    try {
        list.ExtractEntry(record);
    } catch (const EInOutError& error) {
        // The picture is written before its sound is read: a complete picture with a
        // damaged sound is still shown.
        const QFileInfo picture(list.ExtractedFile());
        if (!list.ExtractedFile().isEmpty() && picture.isFile() && list.DataSize() > 0 &&
            picture.size() == list.DataSize()) {
            slide.Path = list.ExtractedFile();
            slide.SoundProblem = error.Message();
            return slide;
        }
        Remove(list.ExtractedFile());
        throw;
    }
    slide.Path = list.ExtractedFile();
    // ExtractEntry ends quietly when the container cannot be opened; the file of an earlier
    // picture is gone by now, so a missing file tells.
    if (slide.Path.isEmpty() || !QFileInfo(slide.Path).isFile())
        throw EInOutError(QStringLiteral("Cannot open %1").arg(list.FileName()));
    TWavSound sound;
    if (list.FindSoundFor(record) != -1 && !ParseWav(list.SoundData(), sound))
        slide.SoundProblem = QStringLiteral("The sound of %1 is not a WAV sound")
                                 .arg(QFileInfo(slide.Path).fileName());
    return slide;
}

void TSlideExtractor::Remove(const QString& path) const {
    if (path.isEmpty() || QFileInfo(path).absolutePath() != QFileInfo(FFolder).absoluteFilePath())
        return;
    QFile::remove(path);
}
