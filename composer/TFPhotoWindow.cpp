#include "TFPhotoWindow.h"

#include "THICSelectWindow.h"
#include "TObjectsInside.h"
#include "TOptionsDialog.h"
#include "TResizePass.h"
#include "TStackingOrder.h"
#include "balloons/TObjectPlacement.h"
#include "balloons/TTextBaloon.h"
#include "common/CommonForms.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TMessageDialog.h"
#include "imagecard/TImageCard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

TFPhotoWindow::TFPhotoWindow(QWidget* parent)
    : QWidget(parent)
    , FImageCard(new TImageCard(this)) {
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
    NormaliseFormFonts(this);
}

TFPhotoWindow::~TFPhotoWindow() {
    // Objects sit on the card; free them before the card goes with the children.
    FObjects.clear();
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

bool TFPhotoWindow::IsModified() const {
    if (FWindowModified)
        return true;
    for (const auto& object : FObjects)
        if (object->Modified())
            return true;
    return false;
}

void TFPhotoWindow::SetModified(bool modified) {
    FWindowModified = modified;
    if (!modified)
        for (const auto& object : FObjects)
            object->SetModified(false);
}

void TFPhotoWindow::AddObject(std::unique_ptr<TPhotoObject> object) {
    object->SetSequence(ObjectCount());
    if (auto* balloon = dynamic_cast<TClientTextBalloon*>(object.get())) {
        balloon->SetOnMouseUp([this](TClientTextBalloon* sender, Qt::MouseButton,
                                     Qt::KeyboardModifiers, QPoint) { ObjectReleased(sender); });
        balloon->installEventFilter(this);
    }
    FObjects.push_back(std::move(object));
}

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
    AddObject(std::move(owned));
    balloon->show();
    SelectObject(balloon);
    AfterObjectAdded();
    return balloon;
}

void TFPhotoWindow::SelectObject(TClientTextBalloon* object) {
    Select(object, true);
}

void TFPhotoWindow::Select(TClientTextBalloon* object, bool focusDialog) {
    FSelectedObject = object;
    CheckObjectsInside();
    if (!FSelectFrame) {
        FSelectFrame = new THICSelectWindow(this);
        // A resize through the handles belongs to no object's own mark.
        FSelectFrame->SetOnChange([this](THICSelectWindow*) {
            SetModified(true);
            CheckObjectsInside();
        });
    }
    if (!object) {
        FSelectFrame->HideHandles();
        TOptionsDialog::HideGlobal();
        return;
    }
    FSelectFrame->Attach(object);
    TOptionsDialog::Global().ShowObject(
        object, FSelectFrame, FImageCard, [this] { DeleteSelectedObject(); }, focusDialog);
}

void TFPhotoWindow::ObjectReleased(TClientTextBalloon* object) {
    SelectObject(object);
}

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
    const int index = IndexOf(FSelectedObject.data());
    if (index < 0)
        return;
    const std::vector<int> ranks = TStackingOrder::AfterDelete(Ranks(), index);
    FSelectedObject = nullptr;
    FObjects.erase(FObjects.begin() + index);
    SetRanks(ranks);
    // The photo without the object is a change the save question must know of.
    FWindowModified = true;
    SelectObject(nullptr);
    SelectAfterDelete();
}

void TFPhotoWindow::SelectAfterDelete() {}

void TFPhotoWindow::BringSelectedToFront() {
    const int index = IndexOf(FSelectedObject.data());
    if (index < 0)
        return;
    FSelectedObject->raise();
    std::vector<int> ranks = Ranks();
    TStackingOrder::ToFront(ranks, index);
    SetRanks(ranks);
    FWindowModified = true;
    if (FSelectFrame)
        FSelectFrame->RefreshHandles();
}

void TFPhotoWindow::SendSelectedToBack() {
    const int index = IndexOf(FSelectedObject.data());
    if (index < 0)
        return;
    FSelectedObject->lower();
    std::vector<int> ranks = Ranks();
    TStackingOrder::ToBack(ranks, index);
    SetRanks(ranks);
    // The photo and its frame stay under every object.
    FImageCard->DoSendToBack();
    FWindowModified = true;
}

bool TFPhotoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == FSelectedObject.data() &&
        ObjectKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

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
    if (to == object->pos())
        return;
    object->move(to);
    object->SetModified(true);
    // The keys stay with the photo: the dialog follows without taking the focus.
    Select(object, false);
}

void TFPhotoWindow::SelectNext(int step) {
    if (FObjects.empty())
        return;
    const int count = ObjectCount();
    const int index = IndexOf(FSelectedObject.data());
    const int next = index < 0 ? 0 : ((index + step) % count + count) % count;
    auto* object = dynamic_cast<TClientTextBalloon*>(FObjects[next].get());
    if (!object)
        return;
    Select(object, false);
    object->setFocus();
}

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
    for (const auto& object : FObjects) {
        QWidget* control = object->Control();
        control->setGeometry(
            TResizePass::ScaleObject(control->geometry(), oldPhoto, newPhoto, LastSize(), size()));
    }
    // The handles follow their object.
    if (FSelectFrame && FSelectedObject && !FObjects.empty())
        FSelectFrame->Attach(FSelectedObject);
    FLastWidth = width();
    FLastHeight = height();
    FInResizePass = false;
}

void TFPhotoWindow::BeginRender() {
    if (!FRendering)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    FRendering = true;
    if (FSelectFrame)
        FSelectFrame->HideHandles();
    for (const auto& object : FObjects)
        object->SetPrinting(true);
}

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
    // The composite save of the card is not in this build yet: nothing is written, and a
    // save that wrote nothing must never count as success.
    return false;
}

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
    if (FRendering)
        EndRender();
}

void TFPhotoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ImageCardResize();
}
