/*
 * Sorts a command's words in one pass into positional words and a map of options, refusing names
 * the command did not declare.
 */
#include "TToolArguments.h"

#include "EToolError.h"

TToolArguments::TToolArguments(const QStringList& words, const QSet<QString>& options,
                               const QSet<QString>& flags) {
    bool onlyPositional = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (onlyPositional || !word.startsWith(QStringLiteral("--"))) {
            FPositional << word;
            continue;
        }
        if (word == u"--") { // everything after it is a name, even "--x"
            onlyPositional = true;
            continue;
        }
        const qsizetype equals = word.indexOf(u'=');
        // For "--size=80" the equals sign is at 6, so four characters from position 2 give "size";
        // a length of -1 takes the rest of the word.
        const QString name = word.mid(2, equals < 0 ? -1 : equals - 2);
        // A flag is stored with an empty value, which is enough for Has(). Written with "=", it is
        // looked up among the options instead.
        if (equals < 0 && flags.contains(name)) {
            FOptions[name] = QString();
            continue;
        }
        if (!options.contains(name))
            throw EToolError::Usage(QStringLiteral("unknown option %1").arg(word));
        if (equals >= 0) {
            FOptions[name] = word.mid(equals + 1);
        } else if (i + 1 < words.size()) {
            // The next word is used even if it starts with dashes; a repeated option keeps its
            // last value.
            FOptions[name] = words[++i];
        } else {
            throw EToolError::Usage(QStringLiteral("option --%1 needs a value").arg(name));
        }
    }
}
