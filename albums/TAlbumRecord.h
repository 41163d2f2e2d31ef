#pragma once

#include <QByteArray>
#include <QString>

// One 102-byte record of the album index "Album.tqz": a length byte and 50 characters for
// the album's name, the same for its folder. Bytes past a length are not significant.
struct TAlbumRecord {
    static constexpr int Size = 102;
    static constexpr int FieldBytes = 50;
    static constexpr int NameAt = 0;
    static constexpr int FolderAt = 51;

    QString Name;
    QString Folder;

    // A deleted album: its folder length is 0.
    bool IsEmptySlot() const { return Folder.isEmpty(); }

    // record points at Size bytes; a length byte above 50 reads as 50.
    static TAlbumRecord Decode(const char* record);
    // Writes both fields over record (Size bytes), cut to 50 bytes on a character boundary;
    // the bytes past each length keep what the buffer held.
    void EncodeInto(QByteArray& record) const;
    // Sets one field (NameAt or FolderAt) of a record buffer.
    static void PutField(QByteArray& record, int at, const QString& text);
};
