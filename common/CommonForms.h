#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QWidget;

// Gives every control of a form the suite's font and colours (button panels, check boxes...).
void NormaliseFormFonts(QWidget* form);
// Fixed-size buttons whose captions would be cut: their font shrinks in half points, down to
// smallestPoints, until the longest caption fits within room pixels; all of them get that font,
// so a row or column of buttons keeps one look.
void FitCaptions(const QList<QAbstractButton*>& buttons, int room, qreal smallestPoints = 6);
// Sizes an image control to its picture's aspect ratio: a picture taller than wide sets the
// width from the height, otherwise the height from the width.
void FitImageAspect(QWidget* imageControl, QSize picture);
// Opens a web address in the user's browser; when the desktop cannot, says so with the
// address, which the user can copy from the message.
void OpenWebAddress(const QString& address);
// The message shown then.
QString WebAddressFailedText(const QString& address);
// The dialogs' button row: stretch, then "OK" (the default button) and "Cancel", named btnOK
// and btnCancel; the caller may insert buttons at the row's start.
QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel);
