#pragma once

#include "TPictureList.h"
#include "TWavThread.h"

#include <QByteArray>
#include <QPointer>
#include <optional>

// The container as both programs use it: extracting a picture also loads the sound linked
// to it, which then plays from memory on a TWavThread.
class TSoundPictureList : public TPictureList {
public:
    TSoundPictureList();
    ~TSoundPictureList() override;

    bool HasSoundData() const { return FSoundData.has_value(); }
    // Empty until the first sound is loaded.
    QByteArray SoundData() const { return FSoundData.value_or(QByteArray()); }
    // Where the sound would lie in ExtractFolder; sounds are read into memory directly.
    const QString& SoundFile() const { return FSoundFile; }
    // The last thread started; it deletes itself when done, so this may turn null.
    TWavThread* SoundThread() const { return FSoundThread.data(); }

    // Extracts the picture; a picture without a sound of its own keeps the last one loaded.
    void ExtractEntry(int record) override;
    void PlaySound();
    bool IsSoundPlaying() const;
    // A playing sound runs to its end.
    void StopSound() {}

private:
    std::optional<QByteArray> FSoundData;
    QString FSoundFile;
    QPointer<TWavThread> FSoundThread;
};
