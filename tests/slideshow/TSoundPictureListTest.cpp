/*
 * Checks the list that stores pictures and sounds in one container file and extracts them by
 * 1-based record number, and the WAVE parser. Wav() builds sound images in memory, valid or
 * deliberately broken through its arguments. The fixture keeps source files under src/ and
 * extracted ones under out/, so whatever is found in out/ was put there by extraction. The parser
 * tests need neither fixture nor files.
 */
#include "slideshow/TSoundPictureList.h"
#include "ContainerBytes.h"
#include "slideshow/EInOutError.h"
#include "slideshow/WavRoutines.h"
#include "support/TTempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A 16-bit PCM WAVE image of the given number of frames, with an extra chunk before the data.
QByteArray Wav(int frames, int channels = 1, int rate = 8000, quint16 tag = 1, quint16 bits = 16) {
    // The 16 bytes of a PCM format chunk, little-endian: tag at 0, channels at 2, frames per
    // second at 4, bytes per second at 8, bytes per frame at 12, bits per sample at 14.
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(tag, fmt.data());
    qToLittleEndian<quint16>(quint16(channels), fmt.data() + 2);
    qToLittleEndian<quint32>(quint32(rate), fmt.data() + 4);
    qToLittleEndian<quint32>(quint32(rate * channels * bits / 8), fmt.data() + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    const QByteArray samples(frames * channels * bits / 8, '\x10');
    auto chunk = [](const QByteArray& id, const QByteArray& body) {
        QByteArray c = id;
        // Grows the four-letter id to the 8-byte chunk header; the size then fills bytes 4 to 7.
        c.resize(8);
        qToLittleEndian<quint32>(quint32(body.size()), c.data() + 4);
        c += body;
        // RIFF chunks start at even offsets, so an odd body gets a pad byte that its size does not
        // count. The 3-byte "odd" chunk makes the parser step over one to find the data.
        if (body.size() % 2)
            c += '\0';
        return c;
    };
    const QByteArray body =
        "WAVE" + chunk("fmt ", fmt) + chunk("LIST", "odd") + chunk("data", samples);
    QByteArray riff = "RIFF    " + body;
    // The RIFF size counts everything after these first 8 bytes, "WAVE" included.
    qToLittleEndian<quint32>(quint32(body.size()), riff.data() + 4);
    return riff;
}

class TSoundPictureListTest : public testing::Test {
protected:
    TTempFolder FTemp;
    TSoundPictureList FList;

    void SetUp() override {
        FList.SetFileName(FTemp.File("show.QXV"));
        QDir().mkpath(FTemp.File("out"));
        FList.SetExtractFolder(FTemp.File("out/"));
    }
    QString Source(const QString& name, const QByteArray& bytes) {
        return FTemp.Write("src/" + name, bytes);
    }
};

TEST_F(TSoundPictureListTest, SoundOfRecordThreeIsReplayedForLaterPicturesWithoutOne) {
    // Each file holds its own name as content, so an extracted picture shows which record it came
    // from.
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        FList.AddPicture(Source(name, name));
    const QByteArray wav = Wav(100);
    FList.AddSound(Source("three.wav", wav), 3);

    FList.ExtractEntry(1);
    EXPECT_FALSE(FList.HasSoundData());
    FList.ExtractEntry(3);
    EXPECT_EQ(FTemp.Read("out/3.jpg"), "3.jpg");
    ASSERT_TRUE(FList.HasSoundData());
    EXPECT_EQ(FList.SoundData(), wav);
    EXPECT_EQ(FList.SoundFile(), FTemp.File("out/three.wav"));
    EXPECT_FALSE(QFile::exists(FList.SoundFile())); // played from memory, no file left
    FList.ExtractEntry(4);
    EXPECT_EQ(FList.SoundData(), wav);
    EXPECT_EQ(FList.ExtractedFile(), FTemp.File("out/4.jpg"));
}

TEST_F(TSoundPictureListTest, SoundNamedLikeItsPictureLeavesThePictureInPlace) {
    FList.AddPicture(Source("same.jpg", "picture"));
    // Lies in a sub-folder because picture and sound need the same file name, which would meet in
    // the extract folder.
    FTemp.Write("src/sound/same.jpg", Wav(10));
    FList.AddSound(FTemp.File("src/sound/same.jpg"), 1);
    FList.ExtractEntry(1);
    EXPECT_EQ(FTemp.Read("out/same.jpg"), "picture");
    EXPECT_EQ(FList.SoundData(), Wav(10));
}

TEST_F(TSoundPictureListTest, SoundPastTheEndIsAnErrorWithoutAHugeAllocation) {
    QByteArray file = ContainerBytes::Index();
    ContainerBytes::PutRaw(file, 1, 122, 3, "a.jpg", 5);
    // The sound entry claims 0x7FFFFFF0 bytes, almost 2 GiB, while the file ends with just the
    // four bytes "RIFF".
    ContainerBytes::PutRaw(file, 2, 123, 0x7FFFFFF0, "s.wav", 5, 1);
    FTemp.Write(
        "show.QXV",
        file.append(QByteArray(200, 1)).append("abc").append(QByteArray(497, 1)).append("RIFF"));
    EXPECT_THROW(FList.ExtractEntry(1), EInOutError);
    EXPECT_FALSE(FList.HasSoundData());
}

TEST_F(TSoundPictureListTest, PlayingWithoutSoundDoesNothing) {
    FList.PlaySound();
    EXPECT_EQ(FList.SoundThread(), nullptr);
    EXPECT_FALSE(FList.IsSoundPlaying());
}

TEST_F(TSoundPictureListTest, SoundThreadEndsAndFreesItself) {
    FList.AddPicture(Source("1.jpg", "x"));
    FList.AddSound(Source("s.wav", Wav(80)), 1); // 10 ms
    FList.ExtractEntry(1);
    FList.PlaySound();
    ASSERT_NE(FList.SoundThread(), nullptr);
    // wait() blocks this thread, so the finished signal stays queued until the events are sent
    // below. Two calls are needed: the first runs the slot that posts the deferred delete, the
    // second names that event type because a plain call outside an event loop leaves it waiting.
    ASSERT_TRUE(FList.SoundThread()->wait(10000));
    EXPECT_FALSE(FList.IsSoundPlaying());
    QCoreApplication::sendPostedEvents(); // the queued finished signal calls deleteLater
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FList.SoundThread(), nullptr);
}

TEST(WavRoutines, ReadsFormatAndDataSkippingOtherChunks) {
    const QByteArray wav = Wav(50, 2, 22050);
    TWavSound sound;
    ASSERT_TRUE(ParseWav(wav, sound));
    EXPECT_EQ(sound.Format.sampleRate(), 22050);
    EXPECT_EQ(sound.Format.channelCount(), 2);
    EXPECT_EQ(sound.Format.sampleFormat(), QAudioFormat::Int16);
    // 50 frames * 2 channels * 2 bytes = 200. The data chunk comes last and has an even size, so
    // it ends exactly at the end of the file.
    EXPECT_EQ(sound.DataSize, 200);
    EXPECT_EQ(sound.DataOffset + sound.DataSize, wav.size());
}

struct TBadWav {
    const char* Name;
    QByteArray Bytes;
};

class TBadWavTest : public testing::TestWithParam<TBadWav> {};

TEST_P(TBadWavTest, IsNotPlayable) {
    TWavSound sound;
    EXPECT_FALSE(ParseWav(GetParam().Bytes, sound));
}

// The cuts follow Wav()'s layout: the format body covers bytes 20 to 35, so 30 bytes end inside
// it, and the data chunk starts at 48, so 48 bytes end just before it. The names become part of
// the test names and must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Wav, TBadWavTest,
                         testing::Values(TBadWav{"empty", ""}, TBadWav{"not_riff", "JFIF0000WAVE"},
                                         TBadWav{"truncated_in_format", Wav(10).left(30)},
                                         TBadWav{"no_data_chunk", Wav(10).left(48)},
                                         TBadWav{"mp3_inside", Wav(10, 1, 8000, 0x55)},
                                         TBadWav{"24_bit", Wav(10, 1, 8000, 1, 24)},
                                         TBadWav{"no_channels", Wav(10, 0)}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(WavRoutines, DataCutToTheBytesPresentAndWholeFrames) {
    QByteArray wav = Wav(100, 2);
    // 400 data bytes less 3 leave 397; a stereo frame has 4 bytes, so 99 whole frames or 396 bytes
    // remain.
    wav.chop(3);
    TWavSound sound;
    ASSERT_TRUE(ParseWav(wav, sound));
    EXPECT_EQ(sound.DataSize, 396);
}

} // namespace
