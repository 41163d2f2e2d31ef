// kwinto-tool: the suite's files from the command line, through the classes the programs use.

#include "EToolError.h"
#include "ToolCommands.h"
#include "codecs/TPictureLimits.h"
#include "common/ProgramValues.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const char* const UsageText =
    "usage: kwinto-tool [--program-folder DIR] COMMAND ...\n"
    "  slideshow create OUT PHOTO... [--max-size WxH]\n"
    "  slideshow list FILE\n"
    "  slideshow extract FILE FOLDER\n"
    "  slideshow add-sound FILE PICTURE-NUMBER WAV\n"
    "  album list\n"
    "  album create NAME\n"
    "  album rename OLD NEW\n"
    "  album delete NAME\n"
    "  album import NAME FILE... --on-collision skip|overwrite|rename\n"
    "  phones list\n"
    "  phones scramble|unscramble   (standard input to standard output)\n"
    "  thumbnails FOLDER [--size N] [--out DIR] [--no-cache]\n"
    "  contactsheet --out FILE.pdf|FILE.jpg [--per-page K] [--orientation "
    "best|landscape|portrait]\n"
    "               [--names] [--frames] [--stretch] [--scale] PHOTO...\n"
    "  compose PHOTO --out FILE [--fill COLOUR] [--balloon TYPE,FOCUS,LEFT,TOP,WIDTH,HEIGHT,TEXT]...\n"
    "          [--picture FILE,LEFT,TOP,WIDTH,HEIGHT[,transparent]]... [--layout]\n"
    "Output: one item per line, fields separated by a tab. Exit status: 0 done, 1 error,\n"
    "2 wrong usage.\n";

// Takes --program-folder out of the words, wherever it stands.
QString TakeProgramFolder(QStringList& words) {
    QString folder = QDir::currentPath();
    for (qsizetype i = 0; i < words.size();) {
        if (words[i] == u"--")
            break;
        if (words[i] == u"--program-folder") {
            if (i + 1 >= words.size())
                throw EToolError::Usage(QStringLiteral("--program-folder needs a folder"));
            folder = words[i + 1];
            words.remove(i, 2);
        } else if (words[i].startsWith(QStringLiteral("--program-folder="))) {
            folder = words[i].mid(int(sizeof("--program-folder=")) - 1);
            words.remove(i);
        } else {
            ++i;
        }
    }
    if (!QFileInfo(folder).isDir())
        throw EToolError::Failure(
            QStringLiteral("The program folder %1 does not exist").arg(folder));
    QString absolute = QFileInfo(folder).absoluteFilePath();
    while (absolute.size() > 1 && absolute.endsWith(u'/'))
        absolute.chop(1);
    return absolute;
}

// Whether the command is compose, which builds widgets (off screen) and so needs a
// QApplication; every other command runs on a QCoreApplication.
bool NeedsWidgets(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray word(argv[i]);
        if (word == "--program-folder") {
            ++i;
            continue;
        }
        if (word.startsWith("--program-folder="))
            continue;
        // Compose builds photo windows off screen; contact sheets draw text and pictures.
        return word == "compose" || word == "contactsheet";
    }
    return false;
}

} // namespace

QString ToolField(const QString& text) {
    QString field = text;
    for (QChar& c : field)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return field;
}

// Output that did not reach its file (a full disk, /dev/full, a size limit) is a failure:
// the stream is checked once at the end, with the system's reason.
void CheckOutput(QTextStream& out) {
    out.flush();
    if (out.status() == QTextStream::Ok)
        return;
    const auto* device = qobject_cast<const QFileDevice*>(out.device());
    throw EToolError::Failure(QStringLiteral("Cannot write standard output: %1")
                                  .arg(device ? device->errorString() : QStringLiteral("?")));
}

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with "File too large" and is reported, instead of
    // the signal ending the tool half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    std::unique_ptr<QCoreApplication> app;
    if (NeedsWidgets(argc, argv)) {
        // No window is ever shown: nothing may depend on a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The off-screen platform's chatter is no output of the tool's.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    TPictureLimits::InstallQtAllocationLimit();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList words = app->arguments().mid(1);
    try {
        TToolContext context{TakeProgramFolder(words), out};
        SetProgramFolder(context.ProgramFolder);
        const QString group = words.value(0);
        const QStringList rest = words.mid(1);
        if (group == u"slideshow")
            SlideshowCommand(context, rest);
        else if (group == u"album")
            AlbumCommand(context, rest);
        else if (group == u"phones")
            PhonesCommand(context, rest);
        else if (group == u"thumbnails")
            ThumbnailsCommand(context, rest);
        else if (group == u"contactsheet")
            ContactsheetCommand(context, rest);
        else if (group == u"compose")
            ComposeCommand(context, rest);
        else if (group == u"--help" || group == u"help") {
            out << UsageText;
            return 0;
        } else
            throw EToolError::Usage(group.isEmpty()
                                        ? QStringLiteral("no command given")
                                        : QStringLiteral("unknown command %1").arg(group));
        CheckOutput(out);
    } catch (const EToolError& error) {
        out.flush();
        err << "kwinto-tool: " << error.Message() << '\n';
        if (error.Kind() == EToolError::tkUsage) {
            err << UsageText;
            return 2;
        }
        return 1;
    } catch (const std::exception& error) {
        out.flush();
        err << "kwinto-tool: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
