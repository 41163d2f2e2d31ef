#pragma once

#include <QByteArray>

// The shipped device list "mobilephone.txt" is stored scrambled: its first line is ignored;
// in every other line only the 2nd, 4th, ... bytes count, each lowered by PhoneListOffset,
// and their order is reversed. Scrambling does the opposite, with filler bytes in between.
// Works on bytes, so a UTF-8 line comes back byte for byte.

constexpr int PhoneListOffset = 7;

QByteArray ScramblePhoneLine(const QByteArray& line);
QByteArray UnscramblePhoneLine(const QByteArray& line);
// Whole files; lines end in LF or CRLF. Scrambling puts a header line in front.
QByteArray ScramblePhoneList(const QByteArray& plain);
QByteArray UnscramblePhoneList(const QByteArray& scrambled);
