/*
 * Turns the words of the compose command into a photo, an output file and an ordered list of
 * objects. The constructor goes through the words once, adding each balloon or picture as it is
 * met and carrying the latest fill colour along. The name tables serve both directions: parsing
 * finds an index by name, and TypeName finds the name by index. Whatever may come in any order,
 * such as the photo and --out, is checked only after the last word.
 */
#include "TComposeArguments.h"

#include "EToolError.h"

namespace {

// The position is the enum value: ParseType casts the index to TBalloonType and TypeName indexes
// with the type. Both the order and the count of 4 in ParseType must follow the enum.
const char* const TypeNames[] = {"talk", "think", "stress", "text"};
// Tied to TBalloonFocus in the same way, with the count of 9 repeated in ParseFocus.
const char* const FocusNames[] = {"none",  "topleft",    "top",    "topright",   "left",
                                  "right", "bottomleft", "bottom", "bottomright"};

// Expects at least four fields, left, top, width and height, which the callers make sure of.
// Spaces around a number are allowed.
QRect ParseBounds(const QStringList& fields, const QString& option) {
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = fields[i].trimmed().toInt(&ok);
        if (!ok)
            throw EToolError::Usage(
                QStringLiteral("%1: %2 is not a whole number").arg(option, fields[i]));
    }
    // Only the size is limited; left and top may be negative, which places an object partly or
    // wholly outside the photo.
    if (values[2] < 1 || values[3] < 1)
        throw EToolError::Usage(
            QStringLiteral("%1: width and height must be at least 1").arg(option));
    return QRect(values[0], values[1], values[2], values[3]);
}

} // namespace

// The match is case-sensitive, and type is left unchanged when the name is unknown.
bool TComposeArguments::ParseType(const QString& name, TBalloonType& type) {
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(TypeNames[i])) {
            type = static_cast<TBalloonType>(i);
            return true;
        }
    return false;
}

bool TComposeArguments::ParseFocus(const QString& name, TBalloonFocus& focus) {
    for (int i = 0; i < 9; ++i)
        if (name == QLatin1String(FocusNames[i])) {
            focus = static_cast<TBalloonFocus>(i);
            return true;
        }
    return false;
}

// There is no range check, so the value must be one that has an entry in TypeNames.
const char* TComposeArguments::TypeName(TBalloonType type) {
    return TypeNames[type];
}

TComposeArguments::TComposeArguments(const QStringList& words) {
    std::optional<QColor> fill;
    QStringList positional;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        // A word with a single dash is still positional, so a photo called "-a.jpg" can be given.
        if (!word.startsWith(QStringLiteral("--"))) {
            positional << word;
            continue;
        }
        QString value;
        // Only the first equals sign separates, so a balloon text or file name may contain more of
        // them.
        const qsizetype equals = word.indexOf(u'=');
        if (equals >= 0) {
            value = word.mid(equals + 1);
            word = word.left(equals);
        }
        if (word == u"--layout") {
            if (equals >= 0)
                throw EToolError::Usage(QStringLiteral("--layout takes no value"));
            Layout = true;
            continue;
        }
        if (equals < 0) {
            if (i + 1 >= words.size())
                throw EToolError::Usage(QStringLiteral("option %1 needs a value").arg(word));
            // The next word is taken as the value whatever it looks like, and the index moves on
            // so that it is not read again as a word of its own.
            value = words[++i];
        }
        if (word == u"--out") {
            Out = value;
        } else if (word == u"--fill") {
            const QColor colour = QColor::fromString(value);
            if (!colour.isValid())
                throw EToolError::Usage(QStringLiteral("--fill: %1 is no colour").arg(value));
            // Holds for all later balloons until the next --fill; balloons already in Objects have
            // their own copy and keep it.
            fill = colour;
        } else if (word == u"--balloon") {
            // TYPE,FOCUS,LEFT,TOP,WIDTH,HEIGHT,TEXT: the text is all after the sixth comma.
            const QStringList fields = value.split(u',');
            // The text may be empty, but its comma must be there: "talk,top,1,2,30,40," still
            // splits into seven fields.
            if (fields.size() < 7)
                throw EToolError::Usage(
                    QStringLiteral("--balloon wants TYPE,FOCUS,LEFT,TOP,WIDTH,HEIGHT,TEXT"));
            TObject object;
            if (!ParseType(fields[0].trimmed(), object.Type))
                throw EToolError::Usage(
                    QStringLiteral("--balloon: unknown type %1 (talk, think, stress or text)")
                        .arg(fields[0]));
            if (!ParseFocus(fields[1].trimmed(), object.Focus))
                throw EToolError::Usage(
                    QStringLiteral("--balloon: unknown focus %1").arg(fields[1]));
            object.Bounds = ParseBounds(fields.mid(2, 4), QStringLiteral("--balloon"));
            // Puts back the commas that the split removed. "talk,top,10,20,200,80,Hi, you" gives
            // eight fields: 2 to 5 are the bounds, and 6 and 7 join to "Hi, you".
            object.Text = fields.mid(6).join(u',');
            object.Fill = fill;
            Objects.push_back(object);
        } else if (word == u"--picture") {
            // FILE,LEFT,TOP,WIDTH,HEIGHT[,transparent]: the name may hold commas itself.
            QStringList fields = value.split(u',');
            TObject object;
            object.Picture = true;
            // Six fields are required so that a file name and four numbers remain once the marker
            // is removed.
            if (fields.size() >= 6 && fields.last().trimmed() == u"transparent") {
                object.Transparent = true;
                fields.removeLast();
            }
            // The first field is empty when FILE was left out, as in ",5,6,70,80".
            if (fields.size() < 5 || fields.first().isEmpty())
                throw EToolError::Usage(
                    QStringLiteral("--picture wants FILE,LEFT,TOP,WIDTH,HEIGHT[,transparent]"));
            // Counted from the end, because the commas in the name make the front uncertain.
            // "a,b.png,5,6,70,80" has six fields: the last four are the bounds and the first two
            // join to "a,b.png".
            object.Bounds = ParseBounds(fields.mid(fields.size() - 4), QStringLiteral("--picture"));
            object.File = fields.mid(0, fields.size() - 4).join(u',');
            Objects.push_back(object);
        } else {
            throw EToolError::Usage(QStringLiteral("unknown option %1").arg(word));
        }
    }
    if (positional.size() != 1)
        throw EToolError::Usage(QStringLiteral("compose needs one PHOTO"));
    // Also catches "--out=" with nothing after it.
    if (Out.isEmpty())
        throw EToolError::Usage(QStringLiteral("compose needs --out FILE"));
    Photo = positional.first();
}
