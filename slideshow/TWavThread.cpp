/*
 * Plays a parsed WAV image through an audio sink on the thread's own event loop, which ends on the
 * sink's idle or stopped state or on a timeout.
 */
#include "TWavThread.h"

#include "WavRoutines.h"

#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QTimer>

namespace {
// A sink that never reports the end (a stalled server) must not keep the thread forever.
constexpr int GraceMilliseconds = 2000;
} // namespace

TWavThread::TWavThread(const QByteArray& sound, const QAudioDevice& device, QObject* parent)
    : QThread(parent)
    , FSound(sound)
    , FDevice(device) {}

void TWavThread::run() {
    TWavSound sound;
    if (FDevice.isNull() || !ParseWav(FSound, sound) || !FDevice.isFormatSupported(sound.Format))
        return;
    // Wraps the samples without copying them, so FSound must stay unchanged until run returns.
    QByteArray samples =
        QByteArray::fromRawData(FSound.constData() + sound.DataOffset, sound.DataSize);
    QBuffer buffer(&samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(FDevice, sound.Format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    sink.start(&buffer);
    // A start that fails at once may signal before the loop runs, and a quit before exec has no
    // effect.
    if (sink.state() == QAudio::StoppedState)
        return;
    // durationForBytes counts in microseconds. One second of sound gives 1000 here and a timeout
    // of 3000.
    const qint64 milliseconds = sound.Format.durationForBytes(sound.DataSize) / 1000;
    QTimer::singleShot(static_cast<int>(std::min<qint64>(milliseconds + GraceMilliseconds,
                                                         std::numeric_limits<int>::max())),
                       &loop, &QEventLoop::quit);
    loop.exec();
    sink.stop();
}
