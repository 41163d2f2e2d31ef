#pragma once

#include "TObjectSnapshot.h"
#include "TPhotoObject.h"
#include "balloons/TClientTextBalloon.h"
#include "imagecard/TCardPicture.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class THICSelectWindow;
class QKeyEvent;
class QUndoStack;
class TImageBaloon;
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

    // A change not undone since the last save: the undo history away from its saved
    // point, the window's own mark or an object's.
    bool IsModified() const;
    // false clears the window's mark and every object's and makes the history's place of
    // now the saved one; true sets the window's mark only.
    void SetModified(bool modified);
    bool WindowModified() const { return FWindowModified; }

    // Every change of the objects and of the photo, as undoable steps.
    QUndoStack* UndoStack() const { return FUndoStack; }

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

    // Pictures: ImportList is a list of picture files, separated by semicolons or commas.
    QString ImportList() const { return FImportList; }
    void SetImportList(const QString& list) { FImportList = list; }
    QString ImportFolder() const { return FImportFolder; }
    // "From file...": choose one picture, then InsertImportList.
    void AddPictureFromFile();
    // "Photos...": choose photos in the photo overview, then InsertImportList.
    virtual void InsertPhotos();
    // The pictures of ImportList onto the photo (with progress); the last one selected.
    void InsertImportList();
    // The objects made from the files, added in one undoable step, the last one selected.
    void AddPictures(std::vector<std::unique_ptr<TImageBaloon>> pictures);
    // The photo with its objects in a preview window.
    void PreviewPhoto();

    // Photo operations as undoable steps. code as the rotate dialog gives it (1 mirror
    // left-right, 2 upside down, 3 to 5 turn 90, 180, 270 degrees).
    void RotatePhoto(int code);
    void SetPhotoBlackWhite(bool blackWhite, int threshold);
    void ResizePhoto(int width, int height);
    void FillBackground(const QColor& colour);
    // Turns or flips a picture object (codes as above).
    void TurnPicture(TImageBaloon* picture, int code);

    // A finished edit of an object (its state now against its last recorded one) becomes an
    // undoable step; merge as TObjectStateCommand::TMerge.
    void CommitObject(TClientTextBalloon* object, const QString& text, int merge = 0);

    // What the undo commands work with. Objects are found by id, never kept by pointer.
    TClientTextBalloon* FindObject(int id) const;
    // The object's state with the view of now.
    TObjectState StateOf(const TClientTextBalloon* object) const;
    // Sets the object's state (its rectangle mapped to the view of now).
    void ApplyObjectState(int id, const TObjectState& state);
    TObjectSnapshot SnapshotOf(TClientTextBalloon* object) const;
    // Brings back an object at its list place and stacking rank, with its id, selected.
    void RestoreObject(const TObjectSnapshot& snapshot);
    // Takes the object off the photo and frees it.
    void RemoveObject(int id);
    // Stacking ranks by object id, and setting them (controls restacked to match).
    std::map<int, int> RanksById() const;
    void SetRanks(const std::map<int, int>& ranks);
    // After the history changed an object or the photo behind the window's back: frame,
    // dialog, out-of-photo mark and recorded state follow.
    void ObjectChangedByHistory(TClientTextBalloon* object);
    void PhotoChangedByHistory();
    TViewFrame View() const;

    // Sizes follow the displayed photo, positions the window. Runs on every resize of the
    // window and of its card.
    void ImageCardResize();
    QSize LastSize() const { return QSize(FLastWidth, FLastHeight); }

    // Hourglass and objects without guide outlines while the photo is rendered to a file.
    void BeginRender();
    void EndRender();
    bool Rendering() const { return FRendering; }

    // Saves the composition; false when nothing was written (cancelled, refused or failed:
    // the file is then as it was, and the window stays modified).
    virtual bool SavePhoto(bool askName);
    // Renders the composition to target (the upload and the desktop background) without
    // changing the window's file name or modified state; false when nothing was written
    // (the reason shown).
    bool RenderComposite(const QString& target) { return WriteComposite(target); }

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
    // The photo's name in the titles of the picture choosers.
    virtual QString ImportTitleName() const;
    // Renders the composition into target through the card; false when refused or failed
    // (the error shown). The card's objects are drawn without guide outlines.
    bool WriteComposite(const QString& target);
    // Adds the object and records the addition as one undoable step.
    void AddObjectWithHistory(std::unique_ptr<TPhotoObject> object, const QString& text);
    QString FImportList;
    QString FImportFolder;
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
    // Wires an object that joins the photo: selection on release, keys, recorded state.
    void Wire(TClientTextBalloon* balloon);
    void Restack();
    void Record(const TClientTextBalloon* object);
    void RecordAll();
    void AfterHistoryChange(TClientTextBalloon* object);
    void CleanChanged(bool clean);
    // The dialog's hooks for this window.
    void ShowInDialog(TClientTextBalloon* object, bool focusDialog);

    QPointer<TClientTextBalloon> FSelectedObject;
    THICSelectWindow* FSelectFrame = nullptr;
    TCaptionChangeEvent FOnCaptionChange;
    int FLastWidth = 0;
    int FLastHeight = 0;
    bool FClosed = false;
    bool FRendering = false;
    bool FInResizePass = false;
    QUndoStack* FUndoStack;
    // The last recorded state of every object, by id: the "before" of its next edit.
    std::map<int, TObjectState> FRecorded;
    // Set while the history applies a step: the changes it makes are no new edits.
    bool FApplying = false;
};
