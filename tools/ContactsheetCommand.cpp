/*
 * Prints the given photos onto contact sheets, saved as one PDF or as JPEG files depending on the
 * ending of --out. The words are first split into flags and the rest, and all options are checked
 * before a photo is handed to the printer. TSheetOutput then drives a TImagePrinter, which
 * collects the photos it could not read instead of stopping at them. Those errors go to standard
 * error and the files written to the command's output. The command still ends as a failure if
 * there was an error, although the sheets exist by then.
 */
#include "EToolError.h"
#include "TToolArguments.h"
#include "ToolCommands.h"
#include "albums/PhotoListText.h"
#include "codecs/EImageError.h"
#include "platform/TPrinters.h"
#include "printing/TDocumentRectangle.h"
#include "printing/TImagePrinter.h"
#include "printing/TSheetOutput.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// Kept with their dashes because they are compared with whole words. "--names=x" does not match
// and is later refused by TToolArguments as an unknown option.
const QStringList Flags{QStringLiteral("--names"), QStringLiteral("--frames"),
                        QStringLiteral("--stretch"), QStringLiteral("--scale")};

TSheetOptions ReadOptions(const TToolArguments& arguments, const QSet<QString>& flags) {
    TSheetOptions options;
    options.DrawImageName = flags.contains(QStringLiteral("--names"));
    options.DrawFrame = flags.contains(QStringLiteral("--frames"));
    options.StretchImage = flags.contains(QStringLiteral("--stretch"));
    options.ScaleImage = flags.contains(QStringLiteral("--scale"));
    // Starts as true so that the default of 1 passes; toInt sets it to false for text that is no
    // number.
    bool ok = true;
    options.ImagesPerPage = arguments.Has(QStringLiteral("per-page"))
                                ? arguments.Option(QStringLiteral("per-page")).toInt(&ok)
                                : 1;
    TDocumentRectangle::TGrid grid;
    // Only the answer of GridOf counts here, as the test for an allowed number of images; the grid
    // it fills in is not used.
    if (!ok || !TDocumentRectangle::GridOf(options.ImagesPerPage, grid))
        throw EToolError::Usage(
            QStringLiteral("--per-page wants 1, 2, 4, 6, 8, 9, 12, 16, 20, 24, 30 or 36"));
    const QString orientation =
        arguments.Option(QStringLiteral("orientation"), QStringLiteral("best"));
    if (orientation == u"best")
        options.OrientationType = TSheetOptions::otBestFit;
    else if (orientation == u"landscape")
        options.OrientationType = TSheetOptions::otLandscape;
    else if (orientation == u"portrait")
        options.OrientationType = TSheetOptions::otPortrait;
    else
        throw EToolError::Usage(QStringLiteral("--orientation wants best, landscape or portrait"));
    return options;
}

} // namespace

void ContactsheetCommand(TToolContext& context, const QStringList& words) {
    QStringList rest;
    QSet<QString> flags;
    // The flags are taken out first because TToolArguments is told only of options with a value
    // and would refuse them.
    for (const QString& word : words) {
        if (Flags.contains(word))
            flags.insert(word);
        else
            rest << word;
    }
    const TToolArguments arguments(
        rest, {QStringLiteral("out"), QStringLiteral("per-page"), QStringLiteral("orientation")});
    const QString out = arguments.Option(QStringLiteral("out"));
    if (out.isEmpty())
        throw EToolError::Usage(QStringLiteral("contactsheet needs --out FILE"));
    if (arguments.Positional().isEmpty())
        throw EToolError::Usage(QStringLiteral("contactsheet needs at least one PHOTO"));
    // Lower case makes "Sheet.PDF" count as a PDF. The suffix is what follows the last dot, so a
    // name without a dot is refused.
    const QString suffix = QFileInfo(out).suffix().toLower();
    const bool pdf = suffix == u"pdf";
    if (!pdf && suffix != u"jpg" && suffix != u"jpeg")
        throw EToolError::Usage(QStringLiteral("--out must end in .pdf, .jpg or .jpeg"));
    const TSheetOptions options = ReadOptions(arguments, flags);

    QStringList photos;
    for (const QString& photo : arguments.Positional())
        photos << QFileInfo(photo).absoluteFilePath();
    // The printer takes the photos as one joined list, with absolute paths so that it does not
    // depend on the current folder.
    TImagePrinter printer(JoinPhotoList(photos), options);
    QStringList written;
    try {
        // A PDF holds all sheets in the one file named by --out, whereas WriteJpegs returns the
        // names of the files it made.
        if (pdf) {
            TSheetOutput::WritePdf(printer, out, TPrinters::DefaultPaperSize());
            written << out;
        } else {
            written = TSheetOutput::WriteJpegs(printer, out);
        }
    } catch (const EImageError& error) {
        throw EToolError::Failure(error.Message());
    }
    // Errors are read only now because the printer gathers them while the sheets are written.
    QTextStream err(stderr);
    for (const QString& error : printer.Errors())
        err << "kwinto-tool: " << ToolField(error) << '\n';
    for (const QString& file : written)
        context.Out << ToolField(file) << '\n';
    // Comes last so that the written files are listed even if photos failed. With two entries in
    // Errors(), the output is two error lines and the file names, and then the command fails with
    // "2 photo(s) could not be read".
    if (!printer.Errors().isEmpty())
        throw EToolError::Failure(
            QStringLiteral("%1 photo(s) could not be read").arg(printer.Errors().size()));
}
