#pragma once

#include "slideshow/TPictureList.h"
#include "slideshow/TPictureRecord.h"

#include <QByteArray>
#include <QtEndian>

// Containers written byte by byte, for layouts no writer makes.
namespace ContainerBytes {

inline QByteArray Index() {
    return QByteArray(TPictureList::IndexSize, '\0');
}

inline void Put(QByteArray& file, int record, const TPictureRecord& entry) {
    file.replace(record * TPictureRecord::Size, TPictureRecord::Size, entry.Encode());
}

// A record with raw name bytes (encodings, lengths no writer produces).
inline void PutRaw(QByteArray& file, int record, qint32 firstBlock, qint32 size,
                   const QByteArray& name, int lengthByte, qint32 soundLink = -1) {
    char* p = file.data() + record * TPictureRecord::Size;
    qToLittleEndian<qint32>(firstBlock, p);
    qToLittleEndian<qint32>(size, p + 4);
    p[8] = static_cast<char>(lengthByte);
    std::copy(name.begin(), name.end(), p + 9);
    qToLittleEndian<qint32>(soundLink, p + 96);
}

inline qint32 Int32At(const QByteArray& file, qint64 at) {
    return qFromLittleEndian<qint32>(file.constData() + at);
}

} // namespace ContainerBytes
