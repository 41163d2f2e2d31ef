/*
 * Lists the devices in the mobile phone list, or works as a filter that scrambles or unscrambles
 * such a list from standard input to standard output. The listing is text on the command's stream,
 * while the filters pass raw bytes around that stream.
 */
#include "EToolError.h"
#include "ToolCommands.h"
#include "albums/PhoneListScrambling.h"
#include "albums/TZedudaPhoneList.h"
#include "platform/TSystemPaths.h"

#include <QFile>

namespace {

QByteArray ReadStandardInput() {
    QFile in;
    // Opened without the Text flag, so line ends arrive unchanged.
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw EToolError::Failure(QStringLiteral("Cannot read standard input"));
    return in.readAll();
}

void WriteStandardOutput(TToolContext& context, const QByteArray& bytes) {
    // The bytes go straight to stdout, so text still held in the command's stream must leave first
    // to keep the order.
    context.Out.flush();
    QFile out;
    // The byte count and the flush are both checked, so output cut short, as by a full disk, ends
    // in an error.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        throw EToolError::Failure(
            QStringLiteral("Cannot write standard output: %1").arg(out.errorString()));
}

} // namespace

void PhonesCommand(TToolContext& context, const QStringList& words) {
    if (words.size() != 1)
        throw EToolError::Usage(QStringLiteral("phones takes one of list, scramble, unscramble"));
    const QString& verb = words[0];
    if (verb == u"list") {
        TZedudaPhoneList phones(TSystemPaths::ExecutableFolder());
        if (!phones.Load())
            throw EToolError::Failure(phones.ErrorText());
        // An empty list counts as a failure, so a caller never gets success with no lines.
        if (phones.Devices().isEmpty())
            throw EToolError::Failure(QStringLiteral("The mobile phone list %1 holds no devices")
                                          .arg(phones.PhoneListFile()));
        for (const TZedudaPhone& phone : phones.Devices())
            context.Out << ToolField(phone.DisplayName()) << '\t' << phone.PhotoWidth << '\t'
                        << phone.PhotoHeight << '\n';
    } else if (verb == u"scramble") {
        WriteStandardOutput(context, ScramblePhoneList(ReadStandardInput()));
    } else if (verb == u"unscramble") {
        WriteStandardOutput(context, UnscramblePhoneList(ReadStandardInput()));
    } else {
        throw EToolError::Usage(QStringLiteral("unknown phones command %1").arg(verb));
    }
}
