#pragma once
// A message to send: plain text and files attached as they are on disk.

#include <QString>
#include <QStringList>

#include <vector>

namespace vorna::mail {

struct MailAttachment
{
    QString path;        // read when the message is sent, streamed, never held whole
    QString name;        // as the recipient sees it; empty: the file's own name
    QString contentType; // empty: from the name's extension (contentTypeFor)
};

struct MailMessage
{
    QString from;    // a plain address (isPlainAddress)
    QStringList to;  // plain addresses, each a recipient of the envelope and of the To header
    QString subject; // any text: encoded for the header, line breaks made blanks
    QString body;    // plain text, UTF-8
    std::vector<MailAttachment> attachments;
};

/// The media type a file name's extension stands for; application/octet-stream when unknown.
QString contentTypeFor(const QString &fileName);

} // namespace vorna::mail
