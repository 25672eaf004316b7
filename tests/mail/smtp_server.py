"""A real SMTP server on 127.0.0.1 for the mail tests.

Prints the port it listens on, then stores every message it accepts in the
output folder: N.eml (the bytes as received), N.json (envelope, decoded
headers, whether TLS and which login were used, the parts) and N.part-K (each
part's decoded content, as Python's own mail parser reads it).
"""
import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import signal
import ssl
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


class Store:
    def __init__(self, folder, refused, delay):
        self.folder = folder
        self.refused = refused
        self.delay = delay
        self.count = 0

    async def handle_MAIL(self, server, session, envelope, address, options):
        await asyncio.sleep(self.delay)
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        await asyncio.sleep(self.delay)
        if address in self.refused:
            return "550 5.1.1 Destinatario desconocido"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(self.delay)
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as raw:
            raw.write(envelope.original_content)
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        parts = []
        for k, part in enumerate(p for p in message.walk() if not p.is_multipart()):
            name = "%s.part-%d" % (base, k)
            with open(name, "wb") as out:
                out.write(part.get_payload(decode=True))
            parts.append({"type": part.get_content_type(),
                          "charset": part.get_content_charset() or "",
                          "filename": part.get_filename() or "",
                          "file": name})
        summary = {"mail_from": envelope.mail_from,
                   "rcpt_tos": envelope.rcpt_tos,
                   "from": str(message["From"]),
                   "to": str(message["To"]),
                   "subject": str(message["Subject"]),
                   "date": str(message["Date"]),
                   "tls": session.ssl is not None,
                   "login": getattr(session, "login", ""),
                   "parts": parts}
        with open(base + ".json", "w", encoding="utf-8") as out:
            json.dump(summary, out, ensure_ascii=False)
        return "250 Message accepted"


def authenticator(user, password):
    def check(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        if ok:
            session.login = mechanism
        return AuthResult(success=ok, handled=False)
    return check


def stuck_server(folder, greeting):
    """Notes each connection in the file "connected", greets or not, then
    answers nothing."""
    async def serve(reader, writer):
        with open(os.path.join(folder, "connected"), "a") as notice:
            notice.write("connected\n")
        if greeting:
            writer.write(b"220 Hola\r\n")
            await writer.drain()
        await asyncio.sleep(3600)
    return serve


def tls_context(cert, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


async def main():
    # The tests provoke failures on purpose; the server's tracebacks would only hide the real ones.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--login", help="user:password required to send")
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--silent", action="store_true", help="accept connections, never greet")
    parser.add_argument("--stall", action="store_true", help="greet, then never answer")
    parser.add_argument("--slow", type=float, default=0,
                        help="seconds to wait before answering each sender, recipient and message")
    parser.add_argument("--starttls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--implicit-tls", nargs=2, metavar=("CERT", "KEY"))
    args = parser.parse_args()

    loop = asyncio.get_running_loop()
    if args.silent or args.stall:
        server = await asyncio.start_server(stuck_server(args.out, args.stall), "127.0.0.1", 0)
    else:
        store = Store(args.out, set(args.refuse), args.slow)
        options = {"auth_require_tls": False}
        if args.login:
            options["authenticator"] = authenticator(*args.login.split(":", 1))
            options["auth_required"] = True
        if args.starttls:
            options["tls_context"] = tls_context(*args.starttls)
            options["require_starttls"] = True
        implicit = tls_context(*args.implicit_tls) if args.implicit_tls else None
        server = await loop.create_server(lambda: SMTP(store, **options), "127.0.0.1", 0,
                                          ssl=implicit)
    print(server.sockets[0].getsockname()[1], flush=True)
    stop = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    await stop.wait()
    server.close()


asyncio.run(main())
