#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// One e-mail with attachments handed to the user's mail client, whose compose window shows
// it; the user adds the recipients and sends. Made, filled, sent once and freed.
class TMapiControl : public QObject {
    Q_OBJECT

public:
    using TMapiErrEvent = std::function<void(TMapiControl& sender, int errorCode)>;
    using TNotifyEvent = std::function<void(TMapiControl& sender)>;

    explicit TMapiControl(QObject* owner = nullptr);

    QString Subject() const { return FSubject; }
    void SetSubject(const QString& subject) { FSubject = subject; }
    QString Body() const { return FBody; }
    void SetBody(const QString& body) { FBody = body; }
    QString FromName() const { return FFromName; }
    void SetFromName(const QString& name) { FFromName = name; }
    QString FromAdress() const { return FFromAdress; }
    void SetFromAdress(const QString& address) { FFromAdress = address; }
    const QStringList& Recipients() const { return FRecipients; }
    void SetRecipients(const QStringList& lines) { FRecipients = lines; }
    const QStringList& CopyTo() const { return FCopyTo; }
    void SetCopyTo(const QStringList& lines) { FCopyTo = lines; }
    const QStringList& BlindCopyTo() const { return FBlindCopyTo; }
    void SetBlindCopyTo(const QStringList& lines) { FBlindCopyTo = lines; }
    const QStringList& AttachedFiles() const { return FAttachedFiles; }
    void SetAttachedFiles(const QStringList& lines) { FAttachedFiles = lines; }
    const QStringList& DisplayFileName() const { return FDisplayFileName; }
    bool ShowDialog() const { return FShowDialog; }
    void SetShowDialog(bool show) { FShowDialog = show; }
    bool UseAppHandle() const { return FUseAppHandle; }
    void SetUseAppHandle(bool use) { FUseAppHandle = use; }

    void SetOnUserAbort(TNotifyEvent handler) { FOnUserAbort = std::move(handler); }
    void SetOnMapiError(TMapiErrEvent handler) { FOnMapiError = std::move(handler); }
    void SetOnSuccess(TNotifyEvent handler) { FOnSuccess = std::move(handler); }

    // 0 handed over, 1 no mail client (as if the user cancelled), else an error code.
    int SendMail();

    // The message every caller's "Send ..." command prepares.
    static const QString SlideshowBody;
    static QString SlideshowSubject(const QString& slideshowFile);
    // The photos of a photo list text, read by their quoting (a comma inside a quoted path
    // stays part of it).
    static QStringList PhotoAttachments(const QString& photoListText);

private:
    QString FSubject;
    QString FBody;
    QString FFromName;
    QString FFromAdress;
    QStringList FRecipients;
    QStringList FCopyTo;
    QStringList FBlindCopyTo;
    QStringList FAttachedFiles;
    QStringList FDisplayFileName;
    bool FShowDialog = false;
    bool FUseAppHandle = false;
    TNotifyEvent FOnUserAbort;
    TMapiErrEvent FOnMapiError;
    TNotifyEvent FOnSuccess;
};
