#include "TSoundPictureList.h"

#include <QMediaDevices>

TSoundPictureList::TSoundPictureList() = default;
TSoundPictureList::~TSoundPictureList() = default;

void TSoundPictureList::ExtractEntry(int record) {
    TPictureList::ExtractEntry(record);
    const int position = FindSoundFor(record);
    if (position == -1)
        return;
    // Read straight into memory: extracting to a file first would replace a picture that
    // happens to carry the sound's name, and then delete it.
    TPictureRecord sound;
    FSoundData = ReadEntryData(position + 1, &sound);
    FSoundFile = ExtractPath(sound.Name, position + 1);
}

void TSoundPictureList::PlaySound() {
    if (!FSoundData)
        return;
    auto* thread = new TWavThread(*FSoundData, QMediaDevices::defaultAudioOutput());
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    FSoundThread = thread;
    thread->start();
}

bool TSoundPictureList::IsSoundPlaying() const {
    return FSoundThread && !FSoundThread->isFinished();
}
