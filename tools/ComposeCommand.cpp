// kwinto-tool compose: the objects a photo window would make, on the card it would use, saved
// through the card's composite save.
#include "EToolError.h"
#include "TComposeArguments.h"
#include "ToolCommands.h"
#include "balloons/TImageBaloon.h"
#include "balloons/TTextBaloon.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "common/PhotoInfo.h"
#include "composer/TFImageEditor.h"
#include "composer/TOptionsDialog.h"
#include "composer/TPictureInsertion.h"
#include "imagecard/TImageCard.h"
#include "platform/EIniFileException.h"

#include <QFileInfo>

namespace {

// Large enough that a photo is never reduced for the screen.
const QSize ToolScreen(16384, 16384);

// Formats one object as a line of JSON. Subtracting the photo's position undoes the shift that
// AddBalloon and AddPicture apply, so the numbers are photo pixels again: with the photo at (1,1),
// an object at (11,21) in the window is printed with left 10 and top 20.
QString LayoutLine(const TClientTextBalloon& object, QPoint photo) {
    const QRect r = object.geometry().translated(-photo);
    const auto* balloon = qobject_cast<const TTextBaloon*>(&object);
    // qobject_cast gives null for an object that is no TTextBaloon, and such an object is reported
    // as a picture.
    const QString kind = balloon
                             ? QLatin1String(TComposeArguments::TypeName(balloon->BalloonType()))
                             : QStringLiteral("picture");
    QString tail = QStringLiteral("null");
    // Without a focus there is no tail to describe, and the word null goes out unquoted as a JSON
    // null.
    if (balloon && balloon->BalloonFocus() != bfNone) {
        // The triangle is shifted by the corner of the translated rectangle, so its points are in
        // photo pixels like the rectangle itself. They are printed as first base point, second
        // base point, tip.
        const TTailTriangle t = balloon->Model().TailTriangle(r.height()).Shifted(r.x(), r.y());
        tail = QStringLiteral("[%1,%2,%3,%4,%5,%6]")
                   .arg(t.Base1.x())
                   .arg(t.Base1.y())
                   .arg(t.Base2.x())
                   .arg(t.Base2.y())
                   .arg(t.Tip.x())
                   .arg(t.Tip.y());
    }
    // Nothing needs escaping here: the kind is one of a few fixed words and the other values are
    // numbers or the tail built above.
    return QStringLiteral(R"({"kind":"%1","left":%2,"top":%3,"width":%4,"height":%5,"tail":%6})")
        .arg(kind)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(tail);
}

// Bounds are relative to the photo, while setGeometry wants window coordinates, hence the shift by
// the photo's corner.
void AddBalloon(TFImageEditor& window, const TComposeArguments::TObject& wanted, QPoint photo) {
    TTextBaloon* balloon = window.AddBalloon(wanted.Type);
    balloon->SetBalloonFocus(wanted.Focus);
    balloon->setGeometry(wanted.Bounds.translated(photo));
    balloon->SetText(wanted.Text);
    // Without a --fill before it on the command line, the balloon keeps the colour and
    // transparency the window gave it.
    if (wanted.Fill) {
        // As "Color" in the object properties does.
        balloon->SetBalloonColor(*wanted.Fill);
        balloon->SetTransparent(false);
    }
}

// The picture belongs to this function until AddPictures takes it over, so a throw before that
// point frees it.
void AddPicture(TFImageEditor& window, const TComposeArguments::TObject& wanted, QPoint photo) {
    std::unique_ptr<TImageBaloon> picture;
    try {
        picture = TPictureInsertion::CreatePicture(wanted.File, window.ImageCard(), false);
    } catch (const EImageError& error) {
        throw EToolError::Failure(error.Message());
    }
    // Placed after creation, so the bounds from the command line replace whatever size the picture
    // was created with.
    picture->setGeometry(wanted.Bounds.translated(photo));
    if (wanted.Transparent)
        picture->SetTransparent(true);
    // The vector is filled with push_back because an initializer list would have to copy the
    // unique_ptr, which can not be copied.
    std::vector<std::unique_ptr<TImageBaloon>> pictures;
    pictures.push_back(std::move(picture));
    window.AddPictures(std::move(pictures));
}

} // namespace

// Builds the composition in a real photo window and saves it from the window's card. The order
// matters: the size of the photo fixes the size of the window, the opened photo gives the origin
// for the objects, and the objects must be in place before the layout is printed and the composite
// saved.
void ComposeCommand(TToolContext& context, const QStringList& words) {
    // Wrong usage throws here, before a file is read or a window made.
    const TComposeArguments arguments(words);
    QSize size;
    try {
        size = TImageFile::ReadSize(arguments.Photo);
    } catch (const EImageError& error) {
        throw EToolError::Failure(error.Message());
    }
    // The photo window, shown off screen with the photo at its own size, one pixel in.
    TFImageEditor window;
    // Set before the photo is opened, so that the card already knows the large screen when it
    // works out the display size.
    window.ImageCard()->SetScreenSize(ToolScreen);
    // One pixel of margin on each side: a photo of 300x200 gets a window of 302x202.
    window.resize(size + QSize(2, 2));
    window.OpenPhoto(QFileInfo(arguments.Photo).absoluteFilePath());
    TImageCard* card = window.ImageCard();
    // The display size must equal the size read from the file. If the photo were shown scaled,
    // window pixels would no longer be photo pixels and the bounds would land in the wrong place.
    if (card->ErrorState() || card->DisplayRect().size() != size)
        throw EToolError::Failure(
            QStringLiteral("%1: the photo can not be opened").arg(arguments.Photo));
    const QPoint photo = card->DisplayRect().topLeft();
    // The photo's description goes with it, as when the window opened it.
    card->SetPhotoInfo(ReadPhotoInfo(window.FileName()));
    // Command-line order is stacking order, so balloons and pictures are added in one mixed pass
    // and not kind by kind.
    for (const TComposeArguments::TObject& wanted : arguments.Objects) {
        if (wanted.Picture)
            AddPicture(window, wanted, photo);
        else
            AddBalloon(window, wanted, photo);
    }
    TOptionsDialog::HideGlobal();
    // Printed before the save, so the layout can appear in the output even when the save then
    // fails.
    if (arguments.Layout)
        for (int i = 0; i < window.ObjectCount(); ++i)
            context.Out << LayoutLine(*static_cast<TClientTextBalloon*>(window.Object(i)), photo)
                        << '\n';

    QString refusal;
    // Keeps the text of the card's message instead of showing it. Each message replaces the one
    // before, and the last one becomes the error if SaveComposite returns false.
    card->SetMessageSink([&refusal](const QString& text) { refusal = text; });
    card->SetShowSaveProgress(false);
    // BeginRender is paired by hand with EndRender: in both handlers below and after the try
    // block. A new handler or an early return in between needs its own call.
    window.BeginRender();
    bool written = false;
    try {
        written = card->SaveComposite(QFileInfo(arguments.Out).absoluteFilePath());
    } catch (const EImageError& error) {
        window.EndRender();
        throw EToolError::Failure(error.Message());
    } catch (const EIniFileException& error) {
        window.EndRender();
        throw EToolError::Failure(error.Message());
    }
    window.EndRender();
    if (!written)
        throw EToolError::Failure(refusal);
    // Nothing to ask on closing: the composition is saved.
    window.SetModified(false);
}
