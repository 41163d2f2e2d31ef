/*
 * Converts between a fixed-size index record and its two strings; reading and writing share the
 * layout of a length byte followed by text.
 */
#include "TAlbumRecord.h"

#include "slideshow/StoredNames.h"

#include <algorithm>

namespace {
QString Field(const char* record, int at) {
    // Without the unsigned step a length byte of 200 could turn negative and slip past the limit;
    // here it reads as 50.
    const int length =
        std::min<int>(static_cast<unsigned char>(record[at]), TAlbumRecord::FieldBytes);
    return DecodeStoredName(QByteArray(record + at + 1, length));
}
} // namespace

TAlbumRecord TAlbumRecord::Decode(const char* record) {
    return TAlbumRecord{Field(record, NameAt), Field(record, FolderAt)};
}

void TAlbumRecord::PutField(QByteArray& record, int at, const QString& text) {
    const QByteArray bytes = EncodeStoredName(text, FieldBytes);
    record[at] = static_cast<char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), record.begin() + at + 1);
}

void TAlbumRecord::EncodeInto(QByteArray& record) const {
    PutField(record, NameAt, Name);
    PutField(record, FolderAt, Folder);
}
