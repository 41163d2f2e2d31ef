#pragma once

#include "TPhotoObject.h"
#include "balloons/TClientTextBalloon.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class THICSelectWindow;
class QKeyEvent;
class TImageCard;
class TTextBaloon;

// What the two photo windows share: the card that fills the window, the objects on it, the
// file name, the modified state, the resize pass and the close question. The main window
// tells the two apart by their exact class, never through this base.
class TFPhotoWindow : public QWidget {
    Q_OBJECT

public:
    using TCaptionChangeEvent = std::function<void(TFPhotoWindow* window)>;

    explicit TFPhotoWindow(QWidget* parent = nullptr);
    ~TFPhotoWindow() override;

    TImageCard* ImageCard() const { return FImageCard; }
    QString Caption() const { return windowTitle(); }
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    // The name of the folder that holds FileName (no trailing "/").
    QString AlbumFolderName() const;

    void SetOnCaptionChange(TCaptionChangeEvent handler) { FOnCaptionChange = std::move(handler); }
    // Caption := the file name of name without extension and without double quotes.
    void SetCaptionFromFile(const QString& name);

    bool IsModified() const;
    // false clears the window's mark and every object's; true sets the window's mark only.
    void SetModified(bool modified);
    bool WindowModified() const { return FWindowModified; }

    // Objects in insertion order; the window owns them. A new object goes on top of the
    // stacking order, and releasing the mouse over a balloon or picture selects it.
    void AddObject(std::unique_ptr<TPhotoObject> object);
    int ObjectCount() const { return static_cast<int>(FObjects.size()); }
    TPhotoObject* Object(int index) const { return FObjects.at(index).get(); }
    // -1 when the object is not on this photo.
    int IndexOf(const TPhotoObject* object) const;

    // A balloon of the type, centred on the card with a 180 x 100 body, selected.
    TTextBaloon* AddBalloon(TBalloonType type);
    // Selects the object, or nothing: the selection frame, the out-of-photo mark and the
    // object properties dialog follow.
    void SelectObject(TClientTextBalloon* object);
    TClientTextBalloon* SelectedObject() const { return FSelectedObject; }
    // Created at the first selection.
    THICSelectWindow* SelectFrame() const { return FSelectFrame; }
    // Marks the card when an object lies partly outside the displayed photo.
    void CheckObjectsInside();
    // Asks first.
    void DeleteSelectedObject();
    void BringSelectedToFront();
    void SendSelectedToBack();

    // Sizes follow the displayed photo, positions the window. Runs on every resize of the
    // window and of its card.
    void ImageCardResize();
    QSize LastSize() const { return QSize(FLastWidth, FLastHeight); }

    // Hourglass and objects without guide outlines while the photo is rendered to a file.
    void BeginRender();
    void EndRender();
    bool Rendering() const { return FRendering; }

    // Saves the composition; false when nothing was written (cancelled or refused).
    virtual bool SavePhoto(bool askName);

    // Set when the window agreed to close; the main window then removes its tab.
    bool Closed() const { return FClosed; }
    // The close request with its save question; true when the window closed.
    bool RequestClose();

    // The file name part of path without its last extension.
    static QString NameWithoutExtension(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Answers the save question and saves on Yes; true when the window may close.
    bool AskSaveChanges();
    // The photo's name in the save question.
    virtual QString QuestionName() const;
    virtual void BeforeCloseQuestion() {}
    virtual void AfterRefusedClose() {}
    // Releasing the mouse over an object selects it.
    virtual void ObjectReleased(TClientTextBalloon* object);
    // What is selected after the selected object was deleted.
    virtual void SelectAfterDelete();
    // After AddBalloon has selected the new balloon.
    virtual void AfterObjectAdded() {}
    // Arrow keys nudge the selected object, Delete asks to delete it, Tab selects the next.
    bool eventFilter(QObject* watched, QEvent* event) override;

    TImageCard* FImageCard;
    std::vector<std::unique_ptr<TPhotoObject>> FObjects;
    QString FFileName;
    bool FWindowModified = false;

private:
    // The pass with the photo's place before the refit: Qt refits the card when it resizes
    // it, before the window hears of its own resize.
    void ResizePass(const QRect& oldPhoto);

    // focusDialog: the properties dialog takes the keyboard (to type into the memo at once).
    void Select(TClientTextBalloon* object, bool focusDialog);
    bool ObjectKey(QKeyEvent* event);
    void NudgeSelected(QPoint delta);
    void SelectNext(int step);
    // The ranks of all objects, in list order, and back.
    std::vector<int> Ranks() const;
    void SetRanks(const std::vector<int>& ranks);

    QPointer<TClientTextBalloon> FSelectedObject;
    THICSelectWindow* FSelectFrame = nullptr;
    TCaptionChangeEvent FOnCaptionChange;
    int FLastWidth = 0;
    int FLastHeight = 0;
    bool FClosed = false;
    bool FRendering = false;
    bool FInResizePass = false;
};
