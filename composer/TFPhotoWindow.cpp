/*
 * Holds one photo on a card with balloons and pictures over it, and keeps selection, stacking,
 * undo history and saving in step. An edit is made on the object first; CommitObject then compares
 * it with the state last recorded in FRecorded and pushes a step when they differ. History steps
 * refer to objects by id, since a restored object is a new widget. Recorded states carry the view
 * they were taken in, so a window resize scales the objects and records them all again. Saving and
 * previewing draw the composite between BeginRender and EndRender.
 */
#include "TFPhotoWindow.h"

#include "THICSelectWindow.h"
#include "TObjectPresenceCommand.h"
#include "TObjectStateCommand.h"
#include "TObjectsInside.h"
#include "TOptionsDialog.h"
#include "TPhotoStateCommand.h"
#include "TPhotoTurnCommand.h"
#include "TPictureInsertion.h"
#include "TPictureTurnCommand.h"
#include "TResizePass.h"
#include "TStackingCommand.h"
#include "TStackingOrder.h"
#include "albums/PhotoListText.h"
#include "albums/TFImageOverview.h"
#include "albums/TOverviewCaller.h"
#include "albums/TFPicturePreview.h"
#include "balloons/TImageBaloon.h"
#include "balloons/TObjectPlacement.h"
#include "balloons/TTextBaloon.h"
#include "codecs/EImageError.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TFSelectDirDialog.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "imagecard/TImageCard.h"
#include "platform/EIniFileException.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

TFPhotoWindow::TFPhotoWindow(QWidget* parent)
    : QWidget(parent)
    , FImageCard(new TImageCard(this))
    , FUndoStack(new QUndoStack(this)) {
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(ProductName());
    FImageCard->setObjectName(QStringLiteral("ImageCard"));
    FImageCard->SetBorderSize(0);
    FImageCard->SetTransparant(false);
    FImageCard->SetHighQuality(true);
    FImageCard->SetShowFit(false);
    FImageCard->SetShowTitle(false);
    // The photo was named by the user: a missing one shows the error card, not an empty tab.
    FImageCard->SetMissingFileIsError(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FImageCard);
    connect(FImageCard, &TClientImageCard::Resized, this, &TFPhotoWindow::ResizePass);
    // The stack reports here when undo, redo or a save brings it to its saved point or away from
    // it.
    connect(FUndoStack, &QUndoStack::cleanChanged, this, &TFPhotoWindow::CleanChanged);
    NormaliseFormFonts(this);
}

TFPhotoWindow::~TFPhotoWindow() {
    // The history refers to the objects by id only, but goes first all the same.
    FUndoStack->clear();
    // Objects sit on the card; free them before the card goes with the children.
    FObjects.clear();
    // Override cursors are stacked for the whole application, so a window that goes while
    // rendering must take its wait cursor back itself.
    if (FRendering)
        QApplication::restoreOverrideCursor();
}

QString TFPhotoWindow::AlbumFolderName() const {
    if (FFileName.isEmpty())
        return QString();
    return LastFolderName(PathFolder(FFileName));
}

void TFPhotoWindow::SetCaptionFromFile(const QString& name) {
    QString caption = NameWithoutExtension(name);
    caption.remove(QLatin1Char('"'));
    setWindowTitle(caption);
    if (FOnCaptionChange)
        FOnCaptionChange(this);
}

// Three sources count as a change: the window's own mark, an undo stack away from its saved point,
// and the mark of any object. One of them is enough.
bool TFPhotoWindow::IsModified() const {
    if (FWindowModified || !FUndoStack->isClean())
        return true;
    for (const auto& object : FObjects)
        if (object->Modified())
            return true;
    return false;
}

// Clearing resets all three sources that IsModified reads. Setting raises the window's mark alone
// and leaves the objects and the history as they are.
void TFPhotoWindow::SetModified(bool modified) {
    FWindowModified = modified;
    if (!modified) {
        for (const auto& object : FObjects)
            object->SetModified(false);
        // This may emit cleanChanged and run CleanChanged, which just repeats the resets made
        // here.
        FUndoStack->setClean();
    }
}

// Leaving the saved point needs no action, since IsModified asks the stack itself.
void TFPhotoWindow::CleanChanged(bool clean) {
    // Back at the saved point: whatever was marked since is undone.
    if (clean) {
        FWindowModified = false;
        for (const auto& object : FObjects)
            object->SetModified(false);
    }
}

// Balloons joining the list pass through here, new ones from AddObject and restored ones from
// RestoreObject. The filter brings their key presses to ObjectKey, and the recorded state is what
// the first later edit is compared with.
void TFPhotoWindow::Wire(TClientTextBalloon* balloon) {
    balloon->SetOnMouseUp([this](TClientTextBalloon* sender, Qt::MouseButton,
                                 Qt::KeyboardModifiers, QPoint) { ObjectReleased(sender); });
    balloon->installEventFilter(this);
    Record(balloon);
}

void TFPhotoWindow::AddObject(std::unique_ptr<TPhotoObject> object) {
    // The rank is the count before the insert: with three objects ranked 0 to 2 the new one gets 3
    // and lies in front of them.
    object->SetSequence(ObjectCount());
    if (auto* balloon = dynamic_cast<TClientTextBalloon*>(object.get()))
        Wire(balloon);
    FObjects.push_back(std::move(object));
}

void TFPhotoWindow::AddObjectWithHistory(std::unique_ptr<TPhotoObject> object,
                                         const QString& text) {
    // Taken before the move empties the unique_ptr. The pointer stays good afterwards because the
    // list owns the same object.
    auto* balloon = dynamic_cast<TClientTextBalloon*>(object.get());
    AddObject(std::move(object));
    if (balloon)
        FUndoStack->push(new TObjectPresenceCommand(this, SnapshotOf(balloon), true, text));
}

// Compares addresses, so null or an object that is not in this window's list gives -1. Callers use
// this as their test that an object still belongs here.
int TFPhotoWindow::IndexOf(const TPhotoObject* object) const {
    for (int i = 0; i < ObjectCount(); ++i)
        if (FObjects[i].get() == object)
            return i;
    return -1;
}

TTextBaloon* TFPhotoWindow::AddBalloon(TBalloonType type) {
    QWidget* panel = FImageCard->InnerPanel() ? FImageCard->InnerPanel() : FImageCard;
    auto owned = std::make_unique<TTextBaloon>(panel);
    TTextBaloon* balloon = owned.get();
    // Still carrying the constructor's right tail, so the focus below takes 20 off the width.
    balloon->setGeometry(FImageCard->width() / 2 - 100, FImageCard->height() / 2 - 50, 200, 100);
    balloon->SetLineWidth(1);
    balloon->SetBalloonType(type);
    switch (type) {
    case btTalk:
        balloon->SetBalloonFocus(bfBottom);
        break;
    case btThink:
        balloon->SetBalloonFocus(bfBottomRight);
        break;
    case btScreem:
    case btText:
        balloon->SetBalloonFocus(bfNone);
        break;
    }
    // In the list before it is selected, so that the out-of-photo check sees it.
    balloon->show();
    AddObjectWithHistory(std::move(owned), QStringLiteral("Add balloon"));
    SelectObject(balloon);
    AfterObjectAdded();
    return balloon;
}

void TFPhotoWindow::SelectObject(TClientTextBalloon* object) {
    Select(object, true);
}

// Mouse, keyboard and history all select through here. Null clears the selection and hides both
// handles and dialog. With focusDialog false the keyboard is meant to stay with the photo, which
// the arrow and Tab keys rely on to work repeatedly.
void TFPhotoWindow::Select(TClientTextBalloon* object, bool focusDialog) {
    FSelectedObject = object;
    CheckObjectsInside();
    if (!FSelectFrame) {
        FSelectFrame = new THICSelectWindow(this);
        // A resize through the handles belongs to no object's own mark.
        FSelectFrame->SetOnChange([this](THICSelectWindow* frame) {
            SetModified(true);
            CheckObjectsInside();
            // A target that is no balloon casts to null, which CommitObject ignores.
            CommitObject(qobject_cast<TClientTextBalloon*>(frame->Target()),
                         QStringLiteral("Resize"));
        });
    }
    if (!object) {
        FSelectFrame->HideHandles();
        TOptionsDialog::HideGlobal();
        return;
    }
    FSelectFrame->Attach(object);
    ShowInDialog(object, focusDialog);
}

void TFPhotoWindow::ShowInDialog(TClientTextBalloon* object, bool focusDialog) {
    // The dialog outlives windows: its hooks find this one only while it exists.
    const QPointer<TFPhotoWindow> self(this);
    TOptionsDialog::TEditHooks hooks;
    hooks.Edited = [self](TClientTextBalloon* edited, const QString& text, int merge) {
        if (self)
            self->CommitObject(edited, text, merge);
    };
    hooks.TurnPicture = [self](TImageBaloon* picture, int code) {
        if (self)
            self->TurnPicture(picture, code);
    };
    TOptionsDialog::Global().ShowObject(
        object, FSelectFrame, FImageCard, [this] { DeleteSelectedObject(); }, focusDialog,
        std::move(hooks));
}

// A plain click ends here too: it selects the object, and CommitObject then finds the state
// unchanged and pushes nothing.
void TFPhotoWindow::ObjectReleased(TClientTextBalloon* object) {
    SelectObject(object);
    CommitObject(object, QStringLiteral("Move"));
}

// The rectangles are gathered anew from the list, so an object counts once it is in FObjects. Call
// it after changes to positions, to the list or to where the photo shows.
void TFPhotoWindow::CheckObjectsInside() {
    std::vector<QRect> bounds;
    for (const auto& object : FObjects)
        bounds.push_back(object->Control()->geometry());
    FImageCard->SetOutOfPhoto(TObjectsInside::AnyOutside(bounds, FImageCard->DisplayRect()));
}

std::vector<int> TFPhotoWindow::Ranks() const {
    std::vector<int> ranks;
    for (const auto& object : FObjects)
        ranks.push_back(object->Sequence());
    return ranks;
}

// Expects one rank for every object, in list order, as Ranks() returns them. It stores the numbers
// without moving any widget; the form that takes a map also restacks.
void TFPhotoWindow::SetRanks(const std::vector<int>& ranks) {
    for (int i = 0; i < ObjectCount(); ++i)
        FObjects[i]->SetSequence(ranks[i]);
}

void TFPhotoWindow::DeleteSelectedObject() {
    TClientTextBalloon* selected = FSelectedObject;
    if (!selected)
        return;
    if (!TMessageDialog::AskYesNo(QStringLiteral("Would you like to delete the selected object?")))
        return;
    // The question may have let a close run: look the object up again.
    if (IndexOf(FSelectedObject.data()) < 0)
        return;
    // Nothing leaves the list in this method itself: push runs the command's redo at once, and the
    // removal happens there. The snapshot has to be taken first, while the object still exists.
    FUndoStack->push(new TObjectPresenceCommand(this, SnapshotOf(FSelectedObject), false,
                                                QStringLiteral("Delete object")));
}

void TFPhotoWindow::RemoveObject(int id) {
    TClientTextBalloon* object = FindObject(id);
    // An unknown id gives a null object and so index -1, and the call does nothing.
    const int index = IndexOf(object);
    if (index < 0)
        return;
    // Worked out before the erase, while index and ranks still match the list. The result fits the
    // shortened list and is therefore set after the erase.
    const std::vector<int> ranks = TStackingOrder::AfterDelete(Ranks(), index);
    // Let go before the erase, which destroys the widget because the list owns it.
    if (FSelectedObject == object)
        FSelectedObject = nullptr;
    FObjects.erase(FObjects.begin() + index);
    SetRanks(ranks);
    FRecorded.erase(id);
    // The photo without the object is a change the save question must know of.
    FWindowModified = true;
    // The handles and the dialog are taken off the removed object first; then the window class may
    // choose another one to select.
    SelectObject(nullptr);
    SelectAfterDelete();
}

// The plain window leaves nothing selected; TFImageEditor selects the last object of the list
// instead.
void TFPhotoWindow::SelectAfterDelete() {}

void TFPhotoWindow::BringSelectedToFront() {
    const int index = IndexOf(FSelectedObject.data());
    if (index < 0)
        return;
    // The history gets ranks by id, because positions in the list shift when objects are deleted
    // and restored. This map must be taken before SetRanks, or undo would have no old order to
    // return to.
    const std::map<int, int> before = RanksById();
    std::vector<int> ranks = Ranks();
    TStackingOrder::ToFront(ranks, index);
    SetRanks(ranks);
    FWindowModified = true;
    FUndoStack->push(
        new TStackingCommand(this, before, RanksById(), QStringLiteral("Bring to front")));
}

// Works like BringSelectedToFront with the opposite end of the order: old ranks by id, new ranks
// set, then both maps pushed as one step.
void TFPhotoWindow::SendSelectedToBack() {
    const int index = IndexOf(FSelectedObject.data());
    if (index < 0)
        return;
    const std::map<int, int> before = RanksById();
    std::vector<int> ranks = Ranks();
    TStackingOrder::ToBack(ranks, index);
    SetRanks(ranks);
    FWindowModified = true;
    FUndoStack->push(
        new TStackingCommand(this, before, RanksById(), QStringLiteral("Send to back")));
}

// Objects that are no balloon have no id here and are left out, so they keep their rank when such
// a map is set again.
std::map<int, int> TFPhotoWindow::RanksById() const {
    std::map<int, int> ranks;
    for (const auto& object : FObjects)
        if (const auto* balloon = dynamic_cast<const TClientTextBalloon*>(object.get()))
            ranks[balloon->Id()] = object->Sequence();
    return ranks;
}

// Ids in the map without an object are passed over, and objects missing from the map keep their
// rank. The widgets are then put in the new order.
void TFPhotoWindow::SetRanks(const std::map<int, int>& ranks) {
    for (const auto& object : FObjects)
        if (const auto* balloon = dynamic_cast<const TClientTextBalloon*>(object.get()))
            if (const auto found = ranks.find(balloon->Id()); found != ranks.end())
                object->SetSequence(found->second);
    Restack();
}

// Raises the widgets from the lowest rank to the highest, each one landing above those before it.
// With A, B, C ranked 2, 0, 1 the calls go B, C, A, and A ends in front. The stable sort lets
// equal ranks keep their list order.
void TFPhotoWindow::Restack() {
    std::vector<TPhotoObject*> order;
    for (const auto& object : FObjects)
        order.push_back(object.get());
    std::stable_sort(order.begin(), order.end(), [](TPhotoObject* a, TPhotoObject* b) {
        return a->Sequence() < b->Sequence();
    });
    for (TPhotoObject* object : order)
        object->Control()->raise();
    // The photo and its frame stay under every object, the handles over them.
    FImageCard->DoSendToBack();
    if (FSelectFrame && FSelectedObject)
        FSelectFrame->RefreshHandles();
}

// Key presses are taken from the selected object alone. Returning true stops the event before the
// object sees it; keys that ObjectKey does not use go on to the object.
bool TFPhotoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == FSelectedObject.data() &&
        ObjectKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Returns true for a key it has used, also when the move or selection changed nothing, so the
// object does not act on it as well. Arrows move by 1 pixel, or by 10 with Shift.
bool TFPhotoWindow::ObjectKey(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        NudgeSelected(QPoint(-step, 0));
        return true;
    case Qt::Key_Right:
        NudgeSelected(QPoint(step, 0));
        return true;
    case Qt::Key_Up:
        NudgeSelected(QPoint(0, -step));
        return true;
    case Qt::Key_Down:
        NudgeSelected(QPoint(0, step));
        return true;
    case Qt::Key_Delete:
        // Not from inside the object's own key event: the object may go.
        QMetaObject::invokeMethod(this, &TFPhotoWindow::DeleteSelectedObject, Qt::QueuedConnection);
        return true;
    case Qt::Key_Tab:
        SelectNext(1);
        return true;
    // Qt reports Shift+Tab as a key of its own, not as Tab with a modifier.
    case Qt::Key_Backtab:
        SelectNext(-1);
        return true;
    default:
        return false;
    }
}

void TFPhotoWindow::NudgeSelected(QPoint delta) {
    TClientTextBalloon* object = FSelectedObject;
    if (!object || !object->parentWidget())
        return;
    const QPoint to = TObjectPlacement::Clamped(object->pos() + delta, object->size(),
                                                object->parentWidget()->size());
    // Once clamping leaves the object where it is, as at an edge, the key press sets no modified
    // mark and makes no undo step.
    if (to == object->pos())
        return;
    object->move(to);
    object->SetModified(true);
    // The keys stay with the photo: the dialog follows without taking the focus.
    Select(object, false);
    CommitObject(object, QStringLiteral("Move"), TObjectStateCommand::mgNudge);
}

// Walks the objects in list order, which need not be their stacking order. The focus goes to the
// new object, since eventFilter acts on key presses sent to the selected one.
void TFPhotoWindow::SelectNext(int step) {
    if (FObjects.empty())
        return;
    const int count = ObjectCount();
    const int index = IndexOf(FSelectedObject.data());
    // Wraps both ways. The second modulo is for stepping back: with 3 objects, index 0 and step
    // -1, -1 % 3 is -1 in C++, and (-1 + 3) % 3 gives 2, the last. Without a selection it starts
    // at the first object.
    const int next = index < 0 ? 0 : ((index + step) % count + count) % count;
    auto* object = dynamic_cast<TClientTextBalloon*>(FObjects[next].get());
    if (!object)
        return;
    Select(object, false);
    object->setFocus();
}

// DisplayRect() is read before the pass calls Refit, so it can serve as the old photo rectangle.
void TFPhotoWindow::ImageCardResize() {
    ResizePass(FImageCard->DisplayRect());
}

void TFPhotoWindow::ResizePass(const QRect& oldPhoto) {
    // Refitting may resize the card, which would call us again.
    if (FInResizePass)
        return;
    FInResizePass = true;
    FImageCard->Refit();
    const QRect newPhoto = FImageCard->DisplayRect();
    // Each object is scaled from the old photo rectangle and window size to the new ones, so all
    // four values must be settled before this loop.
    for (const auto& object : FObjects) {
        QWidget* control = object->Control();
        control->setGeometry(
            TResizePass::ScaleObject(control->geometry(), oldPhoto, newPhoto, LastSize(), size()));
    }
    // The handles follow their object.
    if (FSelectFrame && FSelectedObject && !FObjects.empty())
        FSelectFrame->Attach(FSelectedObject);
    // Updated after the loop, because LastSize() has to give the size of the previous pass while
    // the objects are being scaled.
    FLastWidth = width();
    FLastHeight = height();
    FInResizePass = false;
    // A view change, not an edit: the recorded states move along.
    RecordAll();
}

// May be called while rendering is already on, as when a save is chosen in the close question. The
// flag keeps it to one wait cursor, so a single EndRender balances any number of calls.
void TFPhotoWindow::BeginRender() {
    if (!FRendering)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    FRendering = true;
    if (FSelectFrame)
        FSelectFrame->HideHandles();
    for (const auto& object : FObjects)
        object->SetPrinting(true);
}

// Brings back objects, handles and cursor. Without a rendering in progress it leaves the cursor
// alone, so an extra call takes no cursor that someone else has set.
void TFPhotoWindow::EndRender() {
    for (const auto& object : FObjects)
        object->SetPrinting(false);
    if (FSelectFrame && FSelectedObject)
        FSelectFrame->RefreshHandles();
    if (FRendering)
        QApplication::restoreOverrideCursor();
    FRendering = false;
}

bool TFPhotoWindow::SavePhoto(bool /*askName*/) {
    // Each window class saves in its own way; a bare photo window has nowhere to save to.
    return false;
}

// Tells whether the photo itself was written. An image error gives false; a failure of the
// description alone gives true, so the caller still treats the photo as saved. For these two
// errors the message is shown here, and the caller need not add one.
bool TFPhotoWindow::WriteComposite(const QString& target) {
    try {
        return FImageCard->SaveComposite(target);
    } catch (const EImageError& error) {
        TMessageDialog::ShowError(
            QStringLiteral("The photo could not be saved.\n%1").arg(error.Message()));
        return false;
    } catch (const EIniFileException& error) {
        // The photo itself is written; only its description is missing.
        TMessageDialog::ShowError(
            QStringLiteral("The photo was saved, but its description could not be written.\n%1")
                .arg(error.Message()));
        return true;
    }
}

// close() runs closeEvent before it returns, and FClosed is set there once the close is accepted.
bool TFPhotoWindow::RequestClose() {
    close();
    return FClosed;
}

QString TFPhotoWindow::NameWithoutExtension(const QString& path) {
    // Only the last extension goes: "a.b.jpg" is "a.b".
    return ChangeFileExt(PathName(path), QString());
}

QString TFPhotoWindow::QuestionName() const {
    return NameWithoutExtension(FFileName);
}

// True means that the window may go: nothing was changed, the save succeeded, or the user chose
// No. A failed or cancelled save gives false just like Cancel, so the window stays open with its
// edits.
bool TFPhotoWindow::AskSaveChanges() {
    if (!IsModified())
        return true;
    const QString text =
        QStringLiteral("You have changed the photo %1. Save changes?").arg(QuestionName());
    switch (TMessageDialog::AskYesNoCancel(text)) {
    case TMessageDialog::mrYes:
        return SavePhoto(false);
    case TMessageDialog::mrNo:
        return true;
    default:
        return false;
    }
}

// The question comes between two hooks: BeforeCloseQuestion may begin a rendering state, and
// AfterRefusedClose may end it when the window stays. The dialog is hidden on an accepted close,
// as it outlives this window.
void TFPhotoWindow::closeEvent(QCloseEvent* event) {
    BeforeCloseQuestion();
    const bool closing = AskSaveChanges();
    if (closing) {
        FClosed = true;
        TOptionsDialog::HideGlobal();
        event->accept();
    } else {
        AfterRefusedClose();
        event->ignore();
    }
    // Reached with rendering still on when the user chose No or there was nothing to save; a
    // completed save has ended it already.
    if (FRendering)
        EndRender();
}

void TFPhotoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ImageCardResize();
}

// --- Undo history ------------------------------------------------------------------------

namespace {

// A state taken in another view (before the window was resized) in the view of now.
TObjectState InView(TObjectState state, const TViewFrame& now) {
    // An empty photo rectangle offers nothing to scale from, so such a state is returned
    // untouched, still with its old view.
    if (state.View == now || state.View.Photo.isEmpty())
        return state;
    state.Model.SetBounds(TResizePass::ScaleObject(state.Model.Bounds(), state.View.Photo,
                                                   now.Photo, state.View.Form, now.Form));
    state.View = now;
    return state;
}

} // namespace

// Photo rectangle and window size together are what scaling needs to carry an object's bounds from
// one view to another.
TViewFrame TFPhotoWindow::View() const {
    return {FImageCard->DisplayRect(), size()};
}

// Null when the id is not in the list, for instance while its object is deleted and may yet be
// restored by undo.
TClientTextBalloon* TFPhotoWindow::FindObject(int id) const {
    for (const auto& object : FObjects)
        if (auto* balloon = dynamic_cast<TClientTextBalloon*>(object.get());
            balloon && balloon->Id() == id)
            return balloon;
    return nullptr;
}

// The present view is stamped on the state, so that InView can convert the bounds after the window
// has been resized.
TObjectState TFPhotoWindow::StateOf(const TClientTextBalloon* object) const {
    TObjectState state = object->State();
    state.View = View();
    return state;
}

// Replaces the object's baseline, the "before" of its next undo step.
void TFPhotoWindow::Record(const TClientTextBalloon* object) {
    FRecorded[object->Id()] = StateOf(object);
}

void TFPhotoWindow::RecordAll() {
    for (const auto& object : FObjects)
        if (const auto* balloon = dynamic_cast<const TClientTextBalloon*>(object.get()))
            Record(balloon);
}

// Turns an edit already made on the widget into an undo step. Moved from x 100 to 130 and then to
// 150, an object gives a step from 100 to 130 and one from 130 to 150, since each commit renews
// the baseline. While FApplying is set the change comes from the history itself and must not
// become a new step.
void TFPhotoWindow::CommitObject(TClientTextBalloon* object, const QString& text, int merge) {
    if (!object || FApplying || IndexOf(object) < 0)
        return;
    const TObjectState after = StateOf(object);
    const auto recorded = FRecorded.find(object->Id());
    // Without a baseline there is nothing to go back to: the present state becomes the baseline
    // and no step is made.
    if (recorded == FRecorded.end()) {
        FRecorded[object->Id()] = after;
        return;
    }
    const TObjectState before = recorded->second;
    // Dragged back to where it was, or a colour chosen again: no step.
    if (InView(before, after.View) == after)
        return;
    // Stored before the push, which runs the step's redo at once, so the baseline is already
    // current at that point. The old state was copied above for the same reason.
    recorded->second = after;
    FUndoStack->push(new TObjectStateCommand(this, object->Id(), before, after, text, merge));
}

void TFPhotoWindow::ApplyObjectState(int id, const TObjectState& state) {
    TClientTextBalloon* object = FindObject(id);
    if (!object)
        return;
    // The step may date from another window size, so its state is brought to the present view
    // before it is compared or applied.
    const TObjectState wanted = InView(state, View());
    // A step just pushed finds its object already so (the edit made it): nothing to redo,
    // and the dialog the user types into is left alone.
    if (StateOf(object) == wanted) {
        Record(object);
        return;
    }
    // Keeps CommitObject quiet while the state goes in; otherwise undoing a step could push a new
    // one.
    FApplying = true;
    object->ApplyState(wanted);
    FApplying = false;
    AfterHistoryChange(object);
}

// The baseline is renewed first: should reloading the dialog report an edit, CommitObject compares
// with the new state and finds no change.
void TFPhotoWindow::AfterHistoryChange(TClientTextBalloon* object) {
    Record(object);
    CheckObjectsInside();
    if (object == FSelectedObject) {
        if (FSelectFrame)
            FSelectFrame->Attach(object);
        TOptionsDialog::ReloadGlobal(object);
    }
}

void TFPhotoWindow::ObjectChangedByHistory(TClientTextBalloon* object) {
    AfterHistoryChange(object);
}

void TFPhotoWindow::PhotoChangedByHistory() {
    FImageCard->update();
    CheckObjectsInside();
    // The photo may show elsewhere now; the objects stay where they are.
    RecordAll();
}

// Gathers what RestoreObject needs to build the object anew. Take it while the object is in the
// list; afterwards its index would be -1 and its rank missing from the map.
TObjectSnapshot TFPhotoWindow::SnapshotOf(TClientTextBalloon* object) const {
    TObjectSnapshot snapshot;
    snapshot.Id = object->Id();
    snapshot.State = StateOf(object);
    snapshot.Index = IndexOf(object);
    snapshot.Ranks = RanksById();
    // A picture keeps both its source and its current bitmap, since the state alone does not bring
    // them back on restoring.
    if (const auto* picture = qobject_cast<const TImageBaloon*>(object)) {
        snapshot.Picture = true;
        snapshot.SourceBitmap = picture->SourceBitmap();
        snapshot.CurrentPicture = picture->CurrentPicture();
        snapshot.SourceFile = picture->SourceFile();
    }
    return snapshot;
}

void TFPhotoWindow::RestoreObject(const TObjectSnapshot& snapshot) {
    // The same choice of parent as in AddBalloon, so that the stored bounds refer to the same
    // coordinates.
    QWidget* panel = FImageCard->InnerPanel() ? FImageCard->InnerPanel() : FImageCard;
    std::unique_ptr<TClientTextBalloon> object;
    if (snapshot.Picture)
        object = std::make_unique<TImageBaloon>(panel);
    else
        object = std::make_unique<TTextBaloon>(panel);
    TClientTextBalloon* raw = object.get();
    // The old id must be on before Wire, which records the state under it, and before any history
    // step looks the object up.
    raw->SetId(snapshot.Id);
    raw->ApplyState(InView(snapshot.State, View()));
    if (auto* picture = qobject_cast<TImageBaloon*>(raw)) {
        // The pictures exactly as they were, turns included.
        picture->SetPictures(snapshot.SourceBitmap, snapshot.CurrentPicture);
        picture->SetSourceFile(snapshot.SourceFile);
    }
    // The list may be shorter than when the snapshot was taken: a stored index of 4 with 2 objects
    // present inserts at 2, the end.
    const int index = std::clamp(snapshot.Index, 0, ObjectCount());
    FObjects.insert(FObjects.begin() + index, std::move(object));
    Wire(raw);
    // Sets the ranks of the snapshot on all objects named in it and restacks, so the new widget
    // takes its former depth; it must be in the list by now.
    SetRanks(snapshot.Ranks);
    raw->show();
    FWindowModified = true;
    SelectObject(raw);
}

// A null picture, one no longer in this window, or a code outside 1 to 5 is ignored, so the
// history receives no empty step.
void TFPhotoWindow::TurnPicture(TImageBaloon* picture, int code) {
    if (!picture || IndexOf(picture) < 0 || code < 1 || code > 5)
        return;
    // The turn is left to the command, whose redo runs inside push. It gets the id, as the widget
    // may be replaced by a delete and its undo.
    FUndoStack->push(new TPictureTurnCommand(this, picture->Id(), code));
}

// --- Photo operations ----------------------------------------------------------------------

void TFPhotoWindow::RotatePhoto(int code) {
    if (code < 1 || code > 5)
        return;
    // As with pictures, the turn is made when push runs the command, not before it.
    FUndoStack->push(new TPhotoTurnCommand(this, code));
}

namespace {
// cacheKey() tells whether two images share the same data without looking at pixels. Images built
// separately differ here even when their pixels are equal.
bool SamePicture(const TCardPicture::TSnapshot& a, const TCardPicture::TSnapshot& b) {
    return a.Full.cacheKey() == b.Full.cacheKey() && a.BlackWhite == b.BlackWhite &&
           a.Threshold == b.Threshold && a.Background == b.Background;
}
} // namespace

void TFPhotoWindow::SetPhotoBlackWhite(bool blackWhite, int threshold) {
    // Both snapshots are taken around the setters, so the step holds the complete picture state on
    // either side.
    const TCardPicture::TSnapshot before = FImageCard->PictureSnapshot();
    FImageCard->SetBlackWhiteThreshold(threshold);
    FImageCard->SetBlackWhite(blackWhite);
    const TCardPicture::TSnapshot after = FImageCard->PictureSnapshot();
    // Off while it was off: the photo is as it was.
    if (!before.BlackWhite && !blackWhite && before.Threshold == threshold)
        return;
    // A threshold changed while black and white is off still gets this far, because SamePicture
    // compares thresholds too.
    if (!SamePicture(before, after))
        FUndoStack->push(
            new TPhotoStateCommand(this, before, after, QStringLiteral("Black and white")));
    PhotoChangedByHistory();
}

// The photo is changed first and the finished change is then pushed with both snapshots.
// PhotoChangedByHistory follows because the new size can move the photo's rectangle: the objects
// are not scaled, but their recorded states need the new view.
void TFPhotoWindow::ResizePhoto(int width, int height) {
    const TCardPicture::TSnapshot before = FImageCard->PictureSnapshot();
    FImageCard->ResizeImage(width, height);
    FUndoStack->push(new TPhotoStateCommand(this, before, FImageCard->PictureSnapshot(),
                                            QStringLiteral("Photo size")));
    PhotoChangedByHistory();
}

// Keeps the order of ResizePhoto: snapshot, change, push, then refresh. A snapshot taken after the
// fill would leave undo with nothing to restore.
void TFPhotoWindow::FillBackground(const QColor& colour) {
    const TCardPicture::TSnapshot before = FImageCard->PictureSnapshot();
    FImageCard->FillBackground(colour);
    FUndoStack->push(new TPhotoStateCommand(this, before, FImageCard->PictureSnapshot(),
                                            QStringLiteral("Background color")));
    PhotoChangedByHistory();
}

// --- Pictures ------------------------------------------------------------------------------

QString TFPhotoWindow::ImportTitleName() const {
    return NameWithoutExtension(FImageCard->Filename());
}

namespace {

// Names joined as the insertion splits them: by semicolons, unless a name holds one.
QString JoinImportList(const QStringList& files) {
    const bool semicolon = std::none_of(files.begin(), files.end(), [](const QString& file) {
        return file.contains(QLatin1Char(';'));
    });
    QStringList quoted;
    for (const QString& file : files)
        quoted << QLatin1Char('"') + file + QLatin1Char('"');
    // Two plain names become "a.jpg";"b.jpg", while a name such as x;y.jpg switches the whole list
    // to commas: "x;y.jpg","b.jpg".
    return quoted.join(semicolon ? QLatin1Char(';') : QLatin1Char(','));
}

} // namespace

void TFPhotoWindow::AddPictureFromFile() {
    // The file explorer of the albums stands in as the folder-and-file chooser.
    TFSelectDirDialog dialog(TFSelectDirDialog::spBrowse, this);
    const QString title = QStringLiteral("Import to selected photo: ") + ImportTitleName();
    dialog.setWindowTitle(title);
    dialog.SetPrompt(title);
    dialog.SetFileMode(true);
    dialog.SetMultiSelect(false);
    dialog.SetMask(QLatin1String(TPictureInsertion::PictureMask));
    if (!dialog.Execute(FImportFolder))
        return;
    const QStringList files = dialog.SelectedFiles();
    if (files.isEmpty())
        return;
    // A single file goes through the same quoted list as the photos from the overview, so
    // InsertImportList serves both ways in.
    FImportList = JoinImportList(files);
    InsertImportList();
}

void TFPhotoWindow::InsertPhotos() {
    QString album;
    try {
        // Reading the settings can throw; the message is shown and the insertion given up before
        // the overview opens.
        album = TSettings().CurrentAlbumWithDefault();
    } catch (const EIniFileException& error) {
        TMessageDialog::ShowError(error.Message());
        return;
    }
    TFImageOverview overview(ProgramFolder(), this);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::InsertPhotos));
    if (!overview.Execute(album))
        return;
    // In the order the photos were selected.
    const QStringList files = SplitPhotoList(overview.ResultList());
    if (files.isEmpty())
        return;
    FImportList = JoinImportList(files);
    InsertImportList();
}

void TFPhotoWindow::InsertImportList() {
    update();
    if (FImportList.isEmpty())
        return;
    AddPictures(TPictureInsertion::InsertPictures(FImportList, FImageCard, true, false));
}

// Takes over the pictures and hands each to the object list. An empty vector returns early, so no
// empty macro lands in the history.
void TFPhotoWindow::AddPictures(std::vector<std::unique_ptr<TImageBaloon>> pictures) {
    if (pictures.empty())
        return;
    TImageBaloon* last = nullptr;
    // Every picture pushes a step of its own; the macro folds them together, so one undo removes
    // the whole insertion.
    FUndoStack->beginMacro(pictures.size() == 1 ? QStringLiteral("Insert picture")
                                                : QStringLiteral("Insert pictures"));
    for (auto& picture : pictures) {
        last = picture.get();
        AddObjectWithHistory(std::move(picture), QStringLiteral("Insert picture"));
    }
    FUndoStack->endMacro();
    // Selected after the macro is closed and once for the whole batch, so the dialog opens for the
    // last picture alone.
    SelectObject(last);
}

void TFPhotoWindow::PreviewPhoto() {
    // Rendered in memory: the preview needs no file of its own.
    QImage composite;
    BeginRender();
    try {
        composite = FImageCard->RenderComposite();
    } catch (const EImageError& error) {
        // Ended before the message, so that the dialog does not appear under the wait cursor and
        // the handles are back.
        EndRender();
        TMessageDialog::ShowError(error.Message());
        return;
    }
    // The composite is a finished image by now, so the window returns to normal before the preview
    // opens.
    EndRender();
    TFPicturePreview preview(this);
    preview.ExecutePicture(composite);
}
