#pragma once

#include "TPictureRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class QFile;

// A slideshow container (".QXV"): 200 index records of 304 bytes (record 0 reserved), then
// the entries' data, each starting on a 500-byte block after filler bytes of value 1.
// Every operation opens the file, works and closes it again. Failures throw EInOutError,
// except where a method says otherwise.
class TPictureList {
public:
    static constexpr int RecordCount = 200;
    static constexpr int LastRecord = 199;
    static constexpr int BlockSize = 500;
    static constexpr qint64 IndexSize = qint64(RecordCount) * TPictureRecord::Size;
    static constexpr char FillerByte = 1;

    TPictureList();
    virtual ~TPictureList();
    TPictureList(const TPictureList&) = delete;
    TPictureList& operator=(const TPictureList&) = delete;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    // Entries are written to ExtractFolder + their safe name; a missing "/" is added.
    const QString& ExtractFolder() const { return FExtractFolder; }
    void SetExtractFolder(const QString& value) { FExtractFolder = value; }
    const QString& ExtractedFile() const { return FExtractedFile; }
    const QString& SourceFile() const { return FSourceFile; }
    qint32 FirstBlock() const { return FFirstBlock; }
    qint32 DataSize() const { return FDataSize; }
    // Written into the next entry's sound link, then back to -1.
    qint32 SoundLink() const { return FSoundLink; }
    void SetSoundLink(qint32 value) { FSoundLink = value; }
    int CurrentRecord() const { return FCurrentRecord; }
    const QStringList& Names() const { return FNames; }

    // Writer side. Creates the container when missing. Refuses a 200th entry before
    // anything is written, so a full container stays as it was.
    void AddPicture(const QString& path);
    // Appends a sound entry linked to the picture in record pictureRecord; refuses a record
    // that is not a picture in use or that already has a sound.
    // Both writers first check the container as the readers do (an index cut short, an
    // entry outside the data area) and refuse a damaged one before writing anything.
    void AddSound(const QString& path, int pictureRecord);

    // Reader side. Empty list, without error, when the container cannot be opened.
    const QStringList& GetNames();
    int PictureCount();
    // Makes the picture with 0-based number index current; throws when there is none.
    void GotoPicture(int index);
    QString CurrentName();
    // Writes the entry of that record to ExtractFolder; quietly nothing when the container
    // cannot be opened. A record whose data do not lie inside the container is an error.
    virtual void ExtractEntry(int record);
    // 0-based position of the sound linked to the picture in that record (its record number
    // is position + 1), or -1; -1 also when the container cannot be opened.
    int FindSoundFor(int record);
    // The records in use from record 1 to the end of the index; element i is record i + 1.
    QList<TPictureRecord> Entries();

    // The name an entry is written under: the stored name without any folder part or
    // control character; "entry<N>" when nothing usable is left.
    static QString SafeEntryName(const QString& storedName, int record);

protected:
    // The record's data, read whole; for sounds, which are played from memory.
    QByteArray ReadEntryData(int record, TPictureRecord* read = nullptr);
    QString ExtractPath(const QString& storedName, int record) const;

private:
    void CreateIndex();
    void AppendEntry(const QString& path);
    void ExtractData(QFile& container, const TPictureRecord& entry, const QString& target);
    QByteArray ReadIndex(QFile& container) const;
    TPictureRecord RecordAt(const QByteArray& index, int record) const;
    void CheckRecordNumber(int record) const;
    void CheckData(const TPictureRecord& entry, int record, qint64 containerSize) const;
    bool OpenForReading(QFile& container, QString& reason) const;
    // Throws for a container the readers would refuse.
    void CheckContainer();
    void CheckBeforeWriting(const QByteArray& index, qint64 containerSize) const;

    QString FFileName;
    QString FExtractFolder;
    QString FExtractedFile;
    QString FSourceFile;
    qint32 FFirstBlock = 0;
    qint32 FDataSize = 0;
    qint32 FSoundLink = TPictureRecord::PictureLink;
    int FCurrentRecord = 0;
    QStringList FNames;
};
