#!/usr/bin/python3
"""An SMTP server on the loopback for the tests: binds 127.0.0.1 on a free port, prints the
port on its first line, and keeps every message it accepts in the folder given: N.eml as
received, N.json (envelope, decoded subject, headers, text body, attachments) and the
attachments under N/ as files.

Modes: accept; refuse-rcpt (550 to every RCPT); refuse-data (554 after DATA's text);
drop (the connection closed when DATA's text arrived, without a reply).
--cert/--key: offer STARTTLS with that certificate and require it before MAIL;
--ssl: TLS from the first byte instead (with --cert/--key).
--user/--password: require AUTH (over TLS) with that login.
It stops by itself after --lifetime seconds."""

import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Handler:
    def __init__(self, folder, mode):
        self.folder = folder
        self.mode = mode
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.mode == "refuse-rcpt":
            return "550 5.1.1 <%s>: mailbox unavailable" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.mode == "drop":
            server.transport.abort()
            return "421 closing"
        if self.mode == "refuse-data":
            return "554 5.7.1 message refused by policy"
        self.count += 1
        self.save(self.count, envelope)
        return "250 OK queued as %d" % self.count

    def save(self, number, envelope):
        raw = envelope.original_content or envelope.content
        base = os.path.join(self.folder, str(number))
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        os.makedirs(base, exist_ok=True)
        for index, part in enumerate(message.iter_attachments()):
            name = part.get_filename()
            path = os.path.join(base, "%d.bin" % index)
            with open(path, "wb") as f:
                f.write(part.get_payload(decode=True))
            attachments.append({"filename": name, "content_type": part.get_content_type(), "path": path})
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "subject": str(message["Subject"]),
            "raw_subject": raw_header(raw, b"Subject"),
            "from": str(message["From"]),
            "to": str(message["To"]),
            "date": str(message["Date"]),
            "message_id": str(message["Message-ID"]),
            "body": body.get_content() if body is not None else None,
            "attachments": attachments,
        }
        with open(base + ".json.part", "w", encoding="utf-8") as f:
            json.dump(summary, f, ensure_ascii=False, indent=1)
        os.replace(base + ".json.part", base + ".json")


def raw_header(raw, name):
    """The header's text as sent, folded lines joined."""
    head = raw.split(b"\r\n\r\n", 1)[0].replace(b"\r\n ", b" ").replace(b"\r\n\t", b" ")
    for line in head.split(b"\r\n"):
        if line.lower().startswith(name.lower() + b":"):
            return line[len(name) + 1:].strip().decode("latin-1")
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--mode", default="accept", choices=["accept", "refuse-rcpt", "refuse-data", "drop"])
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--ssl", action="store_true")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--lifetime", type=float, default=300)
    args = parser.parse_args()

    handler = Handler(args.folder, args.mode)
    context = None
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and args.user is not None
              and auth_data.login == args.user.encode() and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False)

    def protocol():
        options = dict(hostname="localhost", data_size_limit=64 * 1024 * 1024)
        if context is not None and not args.ssl:
            options.update(tls_context=context, require_starttls=True)
        if args.user is not None:
            options.update(authenticator=authenticate, auth_required=True, auth_require_tls=True)
        return SMTP(handler, **options)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(protocol, "127.0.0.1", 0, ssl=context if args.ssl else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.call_later(args.lifetime, loop.stop)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
