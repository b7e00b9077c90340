#pragma once
// Addresses and header texts that go into a message's headers and the SMTP commands: what is
// accepted there must not be able to add a header line or a command of its own.

#include <QByteArray>
#include <QString>

namespace vorna::mail {

/// Whether the text is a plain address "local@domain": printable ASCII without blanks,
/// quotes, angle brackets, parentheses, commas or semicolons, one "@" with text on both
/// sides, a domain of dot-separated labels.
bool isPlainAddress(const QString &address);

/// A header's text as it may stand after "Name: ": line breaks and other control characters
/// become blanks, and a text beyond printable ASCII becomes RFC 2047 encoded words
/// ("=?UTF-8?B?...?="), each under 76 characters, separated by blanks. At most 900
/// characters: a header line holds 998, and a longer text is cut between characters.
QByteArray headerText(const QString &text);

/// The Content-Disposition of an attached file named so: a plain ASCII name quoted, any
/// other as RFC 2231 "filename*=UTF-8''..." with its bytes percent-encoded.
QByteArray attachmentDisposition(const QString &fileName);

} // namespace vorna::mail
