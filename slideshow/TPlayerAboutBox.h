#pragma once

#include <QDialog>

// "About" of the player: a picture, "Slydra" in bold 24-pixel type, the version line, a link
// to the maker's home page and OK. Escape closes it.
class TPlayerAboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* HomePage = "https://tolvar.example/";
    explicit TPlayerAboutBox(QWidget* parent = nullptr);
};
