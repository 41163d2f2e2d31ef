#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;

// One page of the main window's tab control, hosting one form. Destroying the page destroys
// the form with it.
class TFormTabSheet : public QWidget {
    Q_OBJECT

public:
    explicit TFormTabSheet(QWidget* form, QWidget* parent = nullptr);

    QWidget* Form() const { return FForm; }
    bool Shown() const { return FShown; }
    void SetShown(bool shown) { FShown = shown; }
    // Without surrounding double quotes; empty for a new photo.
    QString PhotoPath() const { return FPhotoPath; }
    void SetPhotoPath(const QString& path) { FPhotoPath = path; }
    // The device name shown in the main caption while the tab is active.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    int ImageIndex() const { return FImageIndex; }
    // The tool palette at the page's left, owned by the page; nullptr when there is none.
    QWidget* SidePanel() const { return FSidePanel; }
    void SetSidePanel(QWidget* panel);
    void SetImageIndex(int index) { FImageIndex = index; }

private:
    QPointer<QWidget> FForm;
    QPointer<QWidget> FSidePanel;
    QHBoxLayout* FLayout;
    bool FShown = false;
    QString FPhotoPath;
    QString FTitle;
    int FImageIndex = 1;
};
