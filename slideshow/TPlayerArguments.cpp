/*
 * Takes the window option and its value out of the command line in one pass, then reads what
 * remains by position.
 */
#include "TPlayerArguments.h"

TPlayerArguments TPlayerArguments::Parse(const QStringList& arguments) {
    TPlayerArguments parsed;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--window-id") && i + 1 < arguments.size()) {
            const QString id = arguments[++i].trimmed();
            bool ok = false;
            // "0x1A" and "26" both give 26; text that is no number ends as 0, the same as no
            // option.
            parsed.Window = id.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                ? id.mid(2).toULongLong(&ok, 16)
                                : id.toULongLong(&ok, 10);
            if (!ok)
                parsed.Window = 0;
            continue;
        }
        positional.append(arguments[i]);
    }
    parsed.Container = positional.value(0);
    parsed.ScreensaverMode = positional.value(1) == QLatin1String("S");
    return parsed;
}
