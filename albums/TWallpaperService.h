#pragma once

#include <QString>

// Where wallpapers are uploaded: a section of the installation's settings file, empty on a
// fresh machine. The values are never shown to the user nor written to any output.
//
//   [WallpaperService]
//   Host=ftp.example.net:21
//   User=...
//   Password=...
//   PageHost=www.example.net     (the delivery page's host; default: the FTP host's name)
//   CaFile=/path/ca.pem          (authorities the server's TLS certificate must chain to;
//                                 default: the system's)
struct TWallpaperService {
    static constexpr const char* Section = "WallpaperService";
    static constexpr const char* RemoteFolder = "/public_html/wallpapers";

    QString Host;
    QString User;
    QString Password;
    QString PageHost;
    QString CaFile;

    // Reads the section of the settings file at path.
    static TWallpaperService Read(const QString& settingsFile);
    // Host, user name and password are all set.
    bool Configured() const;
    // The delivery page for an upload name.
    QString DeliveryPage(const QString& uploadName) const;
};
