#pragma once

#include "TZedudaPhone.h"

#include <QList>
#include <QString>
#include <QStringList>

// The device list: the scrambled "mobilephone.txt" shipped beside the program, followed by
// the user's own devices from "OtherZedudaphone.txt" in the same folder.
class TZedudaPhoneList {
public:
    static constexpr const char* PhoneListFileName = "mobilephone.txt";
    static constexpr const char* CustomFileName = "OtherZedudaphone.txt";
    static constexpr const char* OtherBrand = "<Other>";
    static constexpr const char* AddEntry = "<Add mobile phone>";
    static constexpr int MaxPhotoSide = 640;

    // folder: where both files lie (the executable folder).
    explicit TZedudaPhoneList(const QString& folder);

    // Reads both files. False when the phone list cannot be read (the user's own devices
    // are still read then); ErrorText says why.
    bool Load();
    const QString& ErrorText() const { return FErrorText; }

    // From decoded text (the lines after the scrambled file's first line) plus the custom
    // file's lines: brands and devices.
    void Parse(const QStringList& lines);

    // Sorted ignoring case; the last one shows as "<Other>".
    const QStringList& Brands() const { return FBrands; }
    const QList<TZedudaPhone>& Devices() const { return FDevices; }
    // Display names of the devices of Brands()[brand], sorted; "<Add mobile phone>" first
    // for the last brand.
    QStringList DeviceNamesOfBrand(int brand) const;
    // The first device with that display name, or -1.
    int FindByDisplayName(const QString& displayName) const;

    // Adds "<Other> - name" with each side limited to 640 and writes it to the custom file
    // at once. False when that file cannot be written (the device is added all the same).
    bool AddDevice(const QString& name, int width, int height);
    // Empties the name, so the device no longer matches any brand.
    void DeleteDevice(int index);
    // Writes every user device (name starting with "<") to the custom file.
    bool SaveCustomDevices() const;

    QString PhoneListFile() const;
    QString CustomFile() const;

private:
    bool WriteCustomLines(const QStringList& lines) const;

    QString FFolder;
    QString FErrorText;
    QStringList FBrands;
    QList<TZedudaPhone> FDevices;
};
