#pragma once

#include "balloons/TBalloonTypes.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The words of "kwinto-tool compose", in the order given: the objects stack in that order,
// and a --fill applies to the balloons after it. Throws EToolError (usage) for anything it
// cannot read.
class TComposeArguments {
public:
    struct TObject {
        bool Picture = false;
        TBalloonType Type = btTalk;
        TBalloonFocus Focus = bfNone;
        QRect Bounds; // photo pixels, tail included
        QString Text;
        std::optional<QColor> Fill;
        QString File; // pictures
        bool Transparent = false;
    };

    explicit TComposeArguments(const QStringList& words);

    QString Photo;
    QString Out;
    bool Layout = false;
    std::vector<TObject> Objects;

    // "talk" -> btTalk ...; false for an unknown name.
    static bool ParseType(const QString& name, TBalloonType& type);
    static bool ParseFocus(const QString& name, TBalloonFocus& focus);
    static const char* TypeName(TBalloonType type);
};
