"""An SMTP server on loopback for the account "game@example.org" with the password "secret".

Usage: mail_server.py [certificate key]. Without a certificate it offers no TLS, and accepts the password in the clear.
Prints its port, and then one line of JSON for each mail.
"""

import asyncio
import email
import email.policy
import json
import logging
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Printer:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        summary = {
            "From": envelope.mail_from,
            "To": envelope.rcpt_tos,
            "Subject": mail["Subject"],
            "Body": mail.get_body().get_content(),
            "Attachments": {part.get_filename(): part.get_content().hex() for part in mail.iter_attachments()},
        }
        print(json.dumps(summary), flush=True)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    return AuthResult(success=tuple(login) == (b"game@example.org", b"secret"), handled=False)


async def serve(certificate_and_key):
    tls = None
    if certificate_and_key:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*certificate_and_key)

    def make_session():
        return SMTP(
            Printer(),
            hostname="loopback",
            tls_context=tls,
            require_starttls=bool(tls),
            auth_required=bool(tls),
            auth_require_tls=bool(tls),
            authenticator=authenticate,
        )

    server = await asyncio.get_running_loop().create_server(make_session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


logging.disable()
asyncio.run(serve(sys.argv[1:]))
