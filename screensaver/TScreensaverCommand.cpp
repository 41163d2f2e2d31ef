/*
 * Turns the argument list into a mode and a window, in a fixed order of precedence: a window id
 * anywhere in the list, then a root option anywhere, then the first argument alone. A command that
 * matches nothing keeps its defaults, Configure and window 0.
 */
#include "TScreensaverCommand.h"

quint64 TScreensaverCommand::ParseWindowId(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    quint64 id = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        id = trimmed.mid(2).toULongLong(&ok, 16);
    else
        id = trimmed.toULongLong(&ok, 10);
    // X window ids have 29 bits; anything larger is not a window.
    return ok && id <= 0x1FFFFFFFu ? id : 0;
}

TScreensaverCommand TScreensaverCommand::Parse(const QStringList& arguments,
                                               const QString& xscreensaverWindow) {
    TScreensaverCommand command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--window-id") || argument == QLatin1String("-window-id")) {
            // The id is the next argument; when the option stands last there is none, which counts
            // as 0.
            const quint64 id = i + 1 < arguments.size() ? ParseWindowId(arguments[i + 1]) : 0;
            if (id == 0)
                return command; // a window we cannot use: configuration, as for any other
            command.Mode = TMode::Embedded;
            command.Window = id;
            return command;
        }
    }
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--root") || argument == QLatin1String("-root")) {
            command.Window = ParseWindowId(xscreensaverWindow);
            command.Mode = command.Window != 0 ? TMode::Embedded : TMode::Show;
            return command;
        }
    }
    const QString first = arguments.isEmpty() ? QString() : arguments.first().toUpper();
    if (first == QLatin1String("/S")) {
        command.Mode = TMode::Show;
    } else if (first == QLatin1String("/P")) {
        bool ok = false;
        // value(1) is an empty string when no handle follows; that does not convert, so Window
        // becomes 0 and the mode stays Preview.
        const quint64 handle = arguments.value(1).toULongLong(&ok);
        command.Mode = TMode::Preview;
        command.Window = ok ? handle : 0;
    }
    return command;
}
