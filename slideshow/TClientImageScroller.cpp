/*
 * Shows one file of a list at a time in an image card between two arrows. SetImageIndex checks the
 * range, stores the index and calls ShowImage, which gives the file name to the card and then
 * updates the arrows. Arrow clicks go through the same virtual methods, so an override in a
 * derived class covers them too.
 */
#include "TClientImageScroller.h"

#include "common/TButtonPanel.h"
#include "imagecard/TClientImageCard.h"

#include <QHBoxLayout>

namespace {
constexpr int ArrowWidth = 15;
} // namespace

TClientImageScroller::TClientImageScroller(QWidget* parent)
    : QFrame(parent)
    , FPrior(new TButtonPanel(this))
    , FNext(new TButtonPanel(this))
    , FCard(new TClientImageCard(this, TClientImageCard::TVariant::Player)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (TButtonPanel* arrow : {FPrior, FNext}) {
        arrow->setFixedWidth(ArrowWidth);
        arrow->setEnabled(false);
    }
    FPrior->SetCaption(QStringLiteral("<"));
    FNext->SetCaption(QStringLiteral(">"));
    FCard->SetBorderSize(0);
    layout->addWidget(FPrior);
    layout->addWidget(FCard, 1);
    layout->addWidget(FNext);
    connect(FPrior, &TButtonPanel::Clicked, this, [this] { ArrowClick(-1); });
    connect(FNext, &TButtonPanel::Clicked, this, [this] { ArrowClick(1); });
}

void TClientImageScroller::SetFilenames(const QStringList& names) {
    FOwnNames = names;
    FFilenames = &FOwnNames;
}

// Null returns to the list owned here, so FFilenames always has a list to point at. A list passed
// in is not copied and must outlive its use.
void TClientImageScroller::UseFilenames(const QStringList* names) {
    FFilenames = names ? names : &FOwnNames;
}

void TClientImageScroller::SetButtonVisible(bool visible) {
    FButtonVisible = visible;
    FPrior->setVisible(visible);
    FNext->setVisible(visible);
}

void TClientImageScroller::SetImageIndex(int value) {
    if (value < 0 || value >= Filenames().size())
        return;
    FCard->SetShrinkOnly(true);
    // Must be worked out before FImageIndex is overwritten: 2 to 5 is forward, 2 to 2 is not.
    const bool forward = FImageIndex < value;
    FImageIndex = value;
    ShowImage(forward);
}

void TClientImageScroller::ShowImage(bool /*forward*/) {
    // Refresh keeps the index of a longer list that was replaced.
    if (FImageIndex < 0 || FImageIndex >= Filenames().size())
        return;
    FCard->SetFilename(Filenames().at(FImageIndex));
    UpdateAfterShow();
}

void TClientImageScroller::UpdateAfterShow() {
    // With three files, index 0 enables only next, 1 both and 2 only prior.
    FNext->setEnabled(FImageIndex < Filenames().size() - 1);
    FPrior->setEnabled(FImageIndex > 0);
}

void TClientImageScroller::ClearImage() {
    FCard->FillTransition(0, false);
}

void TClientImageScroller::Refresh() {
    if (FImageIndex == -1)
        return;
    SetImageIndex(1);
    ShowImage(true);
}

void TClientImageScroller::ArrowClick(int step) {
    SetImageIndex(FImageIndex + step);
}
