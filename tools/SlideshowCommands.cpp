/*
 * Creates slideshow files, lists and extracts their entries, and adds sounds to them.
 * SlideshowCommand parses the words once and picks a function by the first positional word; that
 * word stays in the list, so each function finds its own arguments from index 1 on. Entries are
 * addressed by record numbers starting at 1, the ones that the listing prints. Library errors are
 * turned into EToolError failures on the way out.
 */
#include "EToolError.h"
#include "TToolArguments.h"
#include "ToolCommands.h"
#include "codecs/EImageError.h"
#include "mainwindow/TSlideshowWriter.h"
#include "platform/TRegularFile.h"
#include "slideshow/EInOutError.h"
#include "slideshow/TSoundPictureList.h"
#include "slideshow/WavRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>

namespace {

// Five digits at most keep toInt from overflowing. Text that does not match gives an invalid QSize
// of -1 by -1, so the one test below refuses both "abc" and "0x600"; "800X600" is accepted.
QSize MaxSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QSize size =
        match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (size.width() < 1 || size.height() < 1)
        throw EToolError::Usage(
            QStringLiteral("--max-size wants WIDTHxHEIGHT of at least 1x1, not %1").arg(text));
    return size;
}

void Create(TToolContext& context, const TToolArguments& arguments) {
    const QStringList& words = arguments.Positional();
    // The verb counts too: "create", OUT and one photo make three words, and the photos start at
    // index 2.
    if (words.size() < 3)
        throw EToolError::Usage(QStringLiteral("slideshow create needs OUT and a PHOTO"));
    const QString out = words[1];
    // Stays empty without --max-size, which tells the writer that no limit was given.
    std::optional<QSize> max;
    if (arguments.Has(QStringLiteral("max-size")))
        max = MaxSize(arguments.Option(QStringLiteral("max-size")));
    try {
        TSlideshowWriter::Write(out, words.mid(2), max);
    } catch (const EInOutError& error) {
        throw EToolError::Failure(error.Message());
    }
    const QFileInfo target(out);
    context.Out << "Slideshow saved as " << target.fileName() << '\n';
}

// The name is filled in last, so a "%1" inside it is not taken for a placeholder by a later arg().
QString EntryLine(int record, const TPictureRecord& entry) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(record)
        .arg(entry.IsPicture() ? QStringLiteral("picture") : QStringLiteral("sound"))
        .arg(entry.DataSize)
        .arg(ToolField(entry.Name));
}

void List(TToolContext& context, const QStringList& words) {
    if (words.size() != 2)
        throw EToolError::Usage(QStringLiteral("slideshow list needs FILE"));
    TPictureList list;
    list.SetFileName(words[1]);
    const QList<TPictureRecord> entries = list.Entries();
    // Record numbers start at 1 while the list index starts at 0.
    for (qsizetype i = 0; i < entries.size(); ++i)
        context.Out << EntryLine(int(i + 1), entries[i]) << '\n';
}

// Entries that share a name (every shrunk slide is stored as "tmp.JPG") would overwrite
// each other: the second and later ones get "_2", "_3", ... before the extension.
QString UniqueName(const QString& name, QSet<QString>& used) {
    // A dot at the start does not begin an extension: ".sound" becomes ".sound_2", while "a.b.jpg"
    // becomes "a.b_2.jpg".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot <= 0 ? name : name.left(dot);
    const QString extension = dot <= 0 ? QString() : name.mid(dot);
    QString unique = name;
    // Counts on until the name is free, so a generated name can not clash with one already handed
    // out. If "tmp.JPG" and "tmp_2.JPG" are both taken, another "tmp.JPG" becomes "tmp_3.JPG".
    for (int number = 2; used.contains(unique); ++number)
        unique = QStringLiteral("%1_%2%3").arg(base).arg(number).arg(extension);
    // Generated names are remembered too, so a later entry really called "tmp_2.JPG" is renamed in
    // its turn.
    used.insert(unique);
    return unique;
}

// Unpacks every entry of FILE into FOLDER, creating the folder if needed, and prints each name
// once its file is in place.
void Extract(TToolContext& context, const QStringList& words) {
    if (words.size() != 3)
        throw EToolError::Usage(QStringLiteral("slideshow extract needs FILE and FOLDER"));
    TPictureList list;
    list.SetFileName(words[1]);
    const qsizetype count = list.Entries().size();
    const QString folder = words[2];
    if (!QDir().mkpath(folder))
        throw EToolError::Failure(QStringLiteral("Cannot create folder %1").arg(folder));
    // Each entry is extracted into a private folder first and then renamed into place.
    QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".kwinto-tool-XXXXXX")));
    // The private folder lies inside the target folder because rename() can not move a file to
    // another file system. QTemporaryDir deletes it with anything left in it when this function
    // ends, also by an exception.
    if (!staging.isValid())
        throw EToolError::Failure(QStringLiteral("Cannot write to folder %1").arg(folder));
    list.SetExtractFolder(staging.path() + u'/');
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QSet<QString> used;
    for (int record = 1; record <= count; ++record) {
        list.ExtractEntry(record);
        // fileName() drops any folder part, so the target is directly in the chosen folder. Names
        // are made unique only among the entries of this run; a file already there under the same
        // name is replaced.
        const QString target =
            prefix + UniqueName(QFileInfo(list.ExtractedFile()).fileName(), used);
        // rename() replaces a link lying at the target instead of writing through it.
        if (::rename(QFile::encodeName(list.ExtractedFile()).constData(),
                     QFile::encodeName(target).constData()) != 0)
            throw EToolError::Failure(
                QStringLiteral("Cannot write %1: %2").arg(target, TRegularFile::ErrorText(errno)));
        context.Out << ToolField(target) << '\n';
        // Flushed for each file, so the names of those already in place are out even if a later
        // entry fails.
        context.Out.flush();
    }
}

// Checks the number and the WAV file before the slideshow is touched, so a bad sound leaves it as
// it was.
void AddSound(TToolContext& context, const QStringList& words) {
    if (words.size() != 4)
        throw EToolError::Usage(
            QStringLiteral("slideshow add-sound needs FILE, PICTURE-NUMBER and WAV"));
    bool ok = false;
    const int record = words[2].toInt(&ok);
    if (!ok)
        throw EToolError::Usage(QStringLiteral("PICTURE-NUMBER must be a record number"));
    QFile wav;
    QString reason;
    if (!TRegularFile::Open(wav, words[3], QIODevice::ReadOnly, reason))
        throw EToolError::Failure(QStringLiteral("Cannot open %1: %2").arg(words[3], reason));
    TWavSound sound;
    // At most the first 1 << 20 bytes, 1 MiB, are read for this check; the parsed result is not
    // used further, and AddSound is given the file's name.
    if (!ParseWav(wav.read(1 << 20), sound))
        throw EToolError::Failure(QStringLiteral("%1 is not a playable WAV file").arg(words[3]));
    TPictureList list;
    list.SetFileName(words[1]);
    list.AddSound(words[3], record);
    // The entries are fetched again after the change, and the last one is reported as the new
    // sound: with three entries before, the line starts with record 4.
    const QList<TPictureRecord> entries = list.Entries();
    context.Out << EntryLine(int(entries.size()), entries.last()) << '\n';
}

} // namespace

void SlideshowCommand(TToolContext& context, const QStringList& words) {
    const TToolArguments arguments(words, {QStringLiteral("max-size")});
    // value(0) gives an empty string when there is no word at all, which ends in the unknown
    // command error below.
    const QString verb = arguments.Positional().value(0);
    // The parser knows --max-size for all verbs, so the other verbs have to refuse it here.
    if (verb != u"create" && arguments.Has(QStringLiteral("max-size")))
        throw EToolError::Usage(QStringLiteral("--max-size belongs to slideshow create"));
    // An EToolError thrown by the functions matches neither handler and passes through, so usage
    // errors keep their kind.
    try {
        if (verb == u"create")
            Create(context, arguments);
        else if (verb == u"list")
            List(context, arguments.Positional());
        else if (verb == u"extract")
            Extract(context, arguments.Positional());
        else if (verb == u"add-sound")
            AddSound(context, arguments.Positional());
        else
            throw EToolError::Usage(QStringLiteral("unknown slideshow command %1").arg(verb));
    } catch (const EInOutError& error) {
        throw EToolError::Failure(error.Message());
    } catch (const EImageError& error) {
        throw EToolError::Failure(error.Message());
    }
}
