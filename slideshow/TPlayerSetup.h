#pragma once

#include <QString>

// Where the player finds its things, decided once at start by main().
struct TPlayerSetup {
    QString PlayerFolder;   // the folder of the player program, without trailing "/"
    QString ProgramPath;    // the player program itself
    QString SettingsFolder; // where DiaJOLIQ.ini lies: PlayerFolder or its per-user stand-in
    QString ExtractFolder;  // the private folder pictures are extracted into
};
