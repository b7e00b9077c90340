#include "platform/mail/MailAddress.h"

#include <QRegularExpression>

namespace vorna::mail {

bool isPlainAddress(const QString &address)
{
    // The local part: printable ASCII less blanks and the characters that delimit addresses
    // in headers and commands. The domain: letters, digits, hyphens, dots between labels.
    static const QRegularExpression plain(
        QStringLiteral("\\A[!#$%&'*+\\-/=?^_`{|}~.A-Za-z0-9]{1,64}@[A-Za-z0-9](?:[A-Za-z0-9\\-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9\\-]*[A-Za-z0-9])?)*\\z"));
    return address.size() <= 254 && plain.match(address).hasMatch();
}

namespace {

bool plainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

} // namespace

QByteArray headerText(const QString &text)
{
    QString flat = text;
    for (QChar &c : flat)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    // A header line holds at most 998 characters: a longer text is cut, "Subject: " and
    // the name of any other header fitting beside it.
    constexpr qsizetype kMaxText = 900;
    if (plainAscii(flat) && !flat.contains(QLatin1String("=?")))
        return flat.toLatin1().left(kMaxText);
    // Encoded words of at most 45 bytes of text each (60 in base64, 72 with the markers),
    // split between characters, never inside one.
    QByteArray words;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!words.isEmpty())
            words += ' ';
        words += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < flat.size();) {
        const qsizetype width = flat[i].isHighSurrogate() && i + 1 < flat.size() ? 2 : 1;
        const QByteArray bytes = flat.mid(i, width).toUtf8();
        if (chunk.size() + bytes.size() > 45) {
            flush();
            if (words.size() + 75 > kMaxText)
                return words;
        }
        chunk += bytes;
        i += width;
    }
    flush();
    return words;
}

QByteArray attachmentDisposition(const QString &fileName)
{
    QString flat = fileName;
    for (QChar &c : flat)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    if (plainAscii(flat) && !flat.contains(u'"') && !flat.contains(u'\\'))
        return "attachment; filename=\"" + flat.toLatin1() + '"';
    // RFC 2231: attribute characters stay, every other byte percent-encoded.
    return "attachment; filename*=UTF-8''" + flat.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

} // namespace vorna::mail
