#pragma once

#include "TZedudaPhone.h"

#include <QList>
#include <QString>
#include <QStringList>

// The device list: the scrambled "mobilephone.txt" shipped beside the program, followed by
// the user's own devices from "OtherZedudaphone.txt" in the same folder. Two running
// programs may add and delete devices at once: every read-change-write of the custom file
// holds its lock (TFileLock) and works on the file as it is then, not on the copy read at
// start.
class TZedudaPhoneList {
public:
    static constexpr const char* PhoneListFileName = "mobilephone.txt";
    static constexpr const char* CustomFileName = "OtherZedudaphone.txt";
    static constexpr const char* OtherBrand = "<Other>";
    static constexpr const char* AddEntry = "<Add mobile phone>";
    static constexpr int MaxPhotoSide = 640;

    // folder: where both files lie (the executable folder).
    explicit TZedudaPhoneList(const QString& folder);

    // Reads both files. False when either cannot be read (the other is still read then);
    // ErrorText says why.
    bool Load();
    const QString& ErrorText() const { return FErrorText; }

    // From decoded text (the lines after the scrambled file's first line): brands, then
    // devices under size lines. customLines are the custom file's pairs, a size line and a
    // name by position, so a name holding "format" stays a name. A device larger than the
    // suite's picture limits is left out.
    void Parse(const QStringList& lines, const QStringList& customLines = QStringList());

    // Sorted ignoring case; the last one shows as "<Other>".
    const QStringList& Brands() const { return FBrands; }
    const QList<TZedudaPhone>& Devices() const { return FDevices; }
    // Display names of the devices of Brands()[brand], sorted; "<Add mobile phone>" first
    // for the last brand.
    QStringList DeviceNamesOfBrand(int brand) const;
    // The first device with that display name, or -1.
    int FindByDisplayName(const QString& displayName) const;

    // Adds "<Other> - name" with each side limited to 640 to the custom file and to the list.
    // False, with ErrorText and nothing added, when the custom file cannot be read (it is
    // never written over then) or written.
    bool AddDevice(const QString& name, int width, int height);
    // Empties the name, so the device no longer matches any brand; the custom file loses it
    // at SaveCustomDevices.
    void DeleteDevice(int index);
    // Takes the devices deleted in this run out of the custom file as it is now, keeping
    // what other programs added meanwhile. False, with ErrorText, when the file cannot be
    // read or written; an unreadable file is left as it is.
    bool SaveCustomDevices();

    QString PhoneListFile() const;
    QString CustomFile() const;

private:
    // The custom file's lines; false when it exists but cannot be read.
    bool ReadCustomLines(QStringList& lines);
    bool WriteCustomLines(const QStringList& lines);

    QString FFolder;
    QString FErrorText;
    QStringList FBrands;
    QList<TZedudaPhone> FDevices;
    QList<TZedudaPhone> FDeleted; // user devices deleted in this run, as they were
};
