/*
 * Makes upload names from the time and two digits, and reserves one on disk. Claim asks Next for a
 * name, which passes the clock and the random source to Format, and tries to create that file
 * until it succeeds, the folder refuses or the tries run out.
 */
#include "TUploadName.h"

#include "platform/TNumberedName.h"

#include <QRandomGenerator>

TUploadName::TUploadName()
    : TUploadName([] { return QDateTime::currentDateTime(); },
                  [] { return static_cast<int>(QRandomGenerator::global()->bounded(100)); }) {}

TUploadName::TUploadName(TClock clock, TRandom random)
    : FClock(std::move(clock))
    , FRandom(std::move(random)) {}

// The double modulo folds any number into 0 to 99, so the name keeps its length: 107 gives "07"
// and -5 gives "95".
QString TUploadName::Format(const QDateTime& when, int digits) {
    return when.toString(QStringLiteral("yyMMddHHmmss")) +
           QStringLiteral("%1").arg(((digits % 100) + 100) % 100, 2, 10, QLatin1Char('0')) +
           QStringLiteral(".jpg");
}

QString TUploadName::Next() const {
    return Format(FClock(), FRandom());
}

QString TUploadName::Claim(const QString& folder, QString& reason) const {
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const QString path = folder + u'/' + Next();
        switch (TNumberedName::CreateFile(path, reason)) {
        case TNumberedName::TClaim::Claimed:
            return path;
        case TNumberedName::TClaim::Failed:
            return QString();
        case TNumberedName::TClaim::Taken:
            // Leaves only the switch; the loop then draws a fresh name.
            break;
        }
    }
    reason = QStringLiteral("No free upload name in %1").arg(folder);
    return QString();
}
