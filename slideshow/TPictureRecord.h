#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One 304-byte index record of a slideshow container: little-endian 32-bit first block and
// data size, a length byte and 80 name bytes, 7 reserved, the sound link, 204 reserved.
struct TPictureRecord {
    static constexpr int Size = 304;
    static constexpr int NameBytes = 80;
    static constexpr qint32 PictureLink = -1;

    qint32 FirstBlock = 0; // 0: the record is not in use
    qint32 DataSize = 0;
    QString Name;
    qint32 SoundLink = PictureLink;

    bool InUse() const { return FirstBlock != 0; }
    bool IsPicture() const { return SoundLink == PictureLink; }

    // record points at Size bytes. A length byte above 80 reads as 80.
    static TPictureRecord Decode(const char* record);
    // Size bytes; the name is cut to 80 bytes on a character boundary, reserved bytes zero.
    QByteArray Encode() const;
};
