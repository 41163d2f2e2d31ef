/*
 * Walks the chunks of a RIFF WAVE image, taking the sample layout from the fmt chunk and the
 * sample range from the first data chunk, which must come after it. Nothing is copied: the caller
 * gets an offset and a size into its own array. When the result is false, the format may already
 * be filled in.
 */
#include "WavRoutines.h"

#include <QtEndian>

namespace {
constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 U16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 U32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// Float at another width than 32 bits, and PCM depths outside the switch such as 24, give Unknown,
// which ParseWav refuses.
QAudioFormat::SampleFormat SampleFormatOf(quint16 tag, quint16 bits) {
    if (tag == FormatFloat)
        return bits == 32 ? QAudioFormat::Float : QAudioFormat::Unknown;
    if (tag != FormatPcm)
        return QAudioFormat::Unknown;
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return QAudioFormat::Unknown;
    }
}
} // namespace

bool ParseWav(const QByteArray& wav, TWavSound& sound) {
    const char* p = wav.constData();
    const qsizetype size = wav.size();
    if (size < 12 || wav.left(4) != "RIFF" || wav.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= size;) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype chunkSize = U32(p + at + 4);
        const qsizetype body = at + 8;
        // A chunk can claim more bytes than the image holds, so reads are bounded by what is
        // there.
        const qsizetype present = std::min(chunkSize, size - body);
        if (id == "fmt ") {
            if (present < 16)
                return false;
            quint16 tag = U16(p + body);
            const quint16 channels = U16(p + body + 2);
            const quint32 rate = U32(p + body + 4);
            const quint16 bits = U16(p + body + 14);
            // Without these 26 bytes the tag stays extensible and is refused below.
            if (tag == FormatExtensible && present >= 26)
                tag = U16(p + body + 24); // first two bytes of the sub-format GUID
            const QAudioFormat::SampleFormat sampleFormat = SampleFormatOf(tag, bits);
            if (sampleFormat == QAudioFormat::Unknown || channels < 1 || channels > 8 ||
                rate < 1000 || rate > 384000)
                return false;
            sound.Format.setSampleFormat(sampleFormat);
            sound.Format.setChannelCount(channels);
            sound.Format.setSampleRate(static_cast<int>(rate));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            // At least 1, since the checks above refuse zero channels and unknown formats. For
            // 16-bit stereo it is 4, so 1003 bytes present are cut to 1000.
            const qsizetype frame = sound.Format.bytesPerFrame();
            sound.DataOffset = body;
            sound.DataSize = present - present % frame;
            return sound.DataSize > 0;
        }
        // Chunks are padded to an even length.
        at = body + chunkSize + (chunkSize & 1);
    }
    return false;
}
