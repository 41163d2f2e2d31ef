// Feeds arbitrary bytes to the slideshow container reader. A short input becomes the index
// from record 1 on, padded with zeros, and is repeated as the data area, so records can
// point at data. Every reader operation must end normally or with EInOutError, never write outside
// the extract folder and never allocate more than the file holds. Adding a picture either
// refuses the container unchanged or adds an entry the readers give back whole.
#include "fuzz/FuzzSupport.h"
#include "slideshow/EInOutError.h"
#include "slideshow/TSoundPictureList.h"
#include "slideshow/WavRoutines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray bytes = input;
    if (bytes.size() < TPictureList::IndexSize)
        bytes = (QByteArray(TPictureRecord::Size, '\0') + input)
                    .leftJustified(TPictureList::IndexSize, '\0', true) +
                input;
    const QString path = folder.filePath(QStringLiteral("fuzz.QXV"));
    WriteFuzzFile(path, bytes);
    const QString extractFolder = folder.filePath(QStringLiteral("out"));
    QDir(extractFolder).removeRecursively();
    QDir().mkpath(extractFolder);

    TSoundPictureList list;
    list.SetFileName(path);
    list.SetExtractFolder(extractFolder + u'/');
    try {
        list.GetNames();
    } catch (const EInOutError&) {
    }
    try {
        list.PictureCount();
        list.GotoPicture(0);
        list.CurrentName();
    } catch (const EInOutError&) {
    }
    for (int record = 1; record <= 4; ++record) {
        try {
            list.ExtractEntry(record);
            FuzzCheck(list.ExtractedFile().startsWith(extractFolder + u'/'));
            FuzzCheck(!list.ExtractedFile().mid(extractFolder.size() + 1).contains(u'/'));
            FuzzCheck(QFile(list.ExtractedFile()).size() == list.DataSize());
            FuzzCheck(list.SoundData().size() <= bytes.size());
        } catch (const EInOutError&) {
        }
        list.FindSoundFor(record);
    }
    // Nothing was written beside the extract folder.
    FuzzCheck(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() == 2);

    // The writer refuses what the readers refuse and leaves it as it was; what it accepts,
    // it extends with an entry the readers give back whole.
    const QString source = folder.filePath(QStringLiteral("out/added.jpg"));
    const QByteArray added = QByteArrayLiteral("added entry");
    WriteFuzzFile(source, added);
    TPictureList writer;
    writer.SetFileName(path);
    writer.SetExtractFolder(folder.filePath(QStringLiteral("out/check")));
    QDir().mkpath(writer.ExtractFolder());
    try {
        writer.AddPicture(source);
    } catch (const EInOutError&) {
        QFile unchanged(path);
        FuzzCheck(unchanged.open(QIODevice::ReadOnly) && unchanged.readAll() == bytes);
        return 0;
    }
    FuzzCheck(qint64(writer.FirstBlock()) * TPictureList::BlockSize >= TPictureList::IndexSize);
    const QList<TPictureRecord> entries = writer.Entries();
    FuzzCheck(!entries.isEmpty() && entries.last().FirstBlock == writer.FirstBlock());
    writer.ExtractEntry(int(entries.size()));
    QFile extracted(writer.ExtractedFile());
    FuzzCheck(extracted.open(QIODevice::ReadOnly) && extracted.readAll() == added);
    TWavSound sound;
    if (ParseWav(input, sound))
        FuzzCheck(sound.DataOffset >= 0 && sound.DataOffset + sound.DataSize <= input.size());
    return 0;
}
