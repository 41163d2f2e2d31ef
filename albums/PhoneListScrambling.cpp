/*
 * Converts a phone list between plain text and its scrambled form, one line at a time. Both
 * whole-list functions cut their input with the same line splitter and pass each line to the
 * matching line function. Scrambled output has CRLF line ends, plain output has LF.
 */
#include "PhoneListScrambling.h"

#include <QList>
#include <algorithm>

namespace {

constexpr char HeaderLine[] = "Zeduda mobile phone list";

QList<QByteArray> Lines(const QByteArray& text) {
    // "a\n\n" splits into "a", "" and ""; dropping the last leaves the blank second line in place.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line end does not start another line
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// Printable filler that never forms a line end.
char Filler(qsizetype i) {
    return static_cast<char>('A' + (i * 7) % 26);
}

} // namespace

QByteArray ScramblePhoneLine(const QByteArray& line) {
    QByteArray scrambled;
    scrambled.reserve(line.size() * 2);
    // "Ab" becomes "AiHH": filler A, b + 7 = i, filler H, A + 7 = H.
    for (qsizetype i = line.size() - 1, n = 0; i >= 0; --i, ++n) {
        scrambled.append(Filler(n));
        scrambled.append(static_cast<char>(static_cast<unsigned char>(line[i]) + PhoneListOffset));
    }
    return scrambled;
}

QByteArray UnscramblePhoneLine(const QByteArray& line) {
    QByteArray plain;
    plain.reserve(line.size() / 2);
    // Starts at 1 to skip the first filler byte.
    for (qsizetype i = 1; i < line.size(); i += 2)
        plain.append(static_cast<char>(static_cast<unsigned char>(line[i]) - PhoneListOffset));
    std::reverse(plain.begin(), plain.end());
    return plain;
}

QByteArray ScramblePhoneList(const QByteArray& plain) {
    QByteArray out = QByteArray(HeaderLine) + "\r\n";
    for (const QByteArray& line : Lines(plain))
        out += ScramblePhoneLine(line) + "\r\n";
    return out;
}

QByteArray UnscramblePhoneList(const QByteArray& scrambled) {
    QList<QByteArray> lines = Lines(scrambled);
    // The header is dropped without being compared with HeaderLine.
    if (!lines.isEmpty())
        lines.removeFirst();
    QByteArray out;
    for (const QByteArray& line : lines)
        out += UnscramblePhoneLine(line) + '\n';
    return out;
}
