/*
 * Declares the about dialog; its web address is public, so the main window's home page entry opens
 * the same page as the link.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "About...": product, edition, version and the maker's web site.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* HomePage = "https://tolvar.example/";
    explicit TAboutBox(QWidget* parent = nullptr);

private slots:
    void lblWebSiteClick(const QString& link);

private:
    QLabel* lblProductName;
    QLabel* lblEdition;
    QLabel* lblVersion;
    QLabel* lblWebSite;
    QPushButton* btnOK;
};
