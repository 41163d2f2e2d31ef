#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QThread>

// Plays one WAV image from memory once, on its own thread, and ends with the sound. The
// byte array is shared (Qt's copy on write), so the owner may drop or replace its copy while
// this plays. A null device or an image that is not playable ends the thread at once.
class TWavThread : public QThread {
    Q_OBJECT
public:
    TWavThread(const QByteArray& sound, const QAudioDevice& device, QObject* parent = nullptr);

protected:
    void run() override;

private:
    QByteArray FSound;
    QAudioDevice FDevice;
};
