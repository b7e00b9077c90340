/*
 * Picks an attachment's media type by looking up the file name's extension in a small fixed table.
 */
#include "platform/mail/MailMessage.h"

#include <QFileInfo>

namespace vorna::mail {

QString contentTypeFor(const QString &fileName)
{
    static const struct
    {
        const char *suffix;
        const char *type;
    } known[] = {
        {"pdf", "application/pdf"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"csv", "text/csv"},
        {"txt", "text/plain"},
    };
    // Just the part after the last dot counts: "list.v2.PDF" gives "pdf". Table entries must be
    // lower case.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto &k : known)
        if (suffix == QLatin1String(k.suffix))
            return QString::fromLatin1(k.type);
    return QStringLiteral("application/octet-stream");
}

} // namespace vorna::mail
