#pragma once

#include <QAudioFormat>
#include <QByteArray>

// The parts of a RIFF WAVE image a player needs. PCM with 8, 16 or 32 bits and 32-bit float
// (also in the extensible wrapper); anything else is not playable here.
struct TWavSound {
    QAudioFormat Format;
    qsizetype DataOffset = 0;
    qsizetype DataSize = 0; // cut to the bytes present and to whole frames
};

// False for an image that is not a playable WAVE; never reads outside wav.
bool ParseWav(const QByteArray& wav, TWavSound& sound);
