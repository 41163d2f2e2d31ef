/*
 * Strips a device name's prefix up to "> -" for display.
 */
#include "TZedudaPhone.h"

QString TZedudaPhone::DisplayName() const {
    const qsizetype mark = Name.indexOf(QStringLiteral("> -"));
    return (mark < 0 ? Name : Name.mid(mark + 3)).trimmed();
}
