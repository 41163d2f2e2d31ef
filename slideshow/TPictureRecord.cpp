/*
 * Converts an index record between its fixed byte layout and its fields. Decode and Encode use the
 * same offsets, so a change to one of them moves the field for reading and writing alike.
 */
#include "TPictureRecord.h"

#include "StoredNames.h"

#include <QtEndian>
#include <algorithm>

namespace {
constexpr int FirstBlockAt = 0;
constexpr int DataSizeAt = 4;
constexpr int NameLengthAt = 8;
constexpr int NameAt = 9;
// The name area ends at 9 + 80 = 89, and 7 reserved bytes bring it to 96.
constexpr int SoundLinkAt = 96;
} // namespace

TPictureRecord TPictureRecord::Decode(const char* record) {
    TPictureRecord r;
    r.FirstBlock = qFromLittleEndian<qint32>(record + FirstBlockAt);
    r.DataSize = qFromLittleEndian<qint32>(record + DataSizeAt);
    // Without the unsigned cast a length byte of 200 could read as -56; this way it is 200 and is
    // cut to 80.
    const int length = std::min<int>(static_cast<unsigned char>(record[NameLengthAt]), NameBytes);
    r.Name = DecodeStoredName(QByteArray(record + NameAt, length));
    r.SoundLink = qFromLittleEndian<qint32>(record + SoundLinkAt);
    return r;
}

QByteArray TPictureRecord::Encode() const {
    QByteArray record(Size, '\0');
    char* p = record.data();
    qToLittleEndian<qint32>(FirstBlock, p + FirstBlockAt);
    qToLittleEndian<qint32>(DataSize, p + DataSizeAt);
    const QByteArray name = EncodeStoredName(Name, NameBytes);
    p[NameLengthAt] = static_cast<char>(name.size());
    std::copy(name.begin(), name.end(), p + NameAt);
    qToLittleEndian<qint32>(SoundLink, p + SoundLinkAt);
    return record;
}
