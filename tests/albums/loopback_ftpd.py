"""An FTP server on loopback for the upload tests.

usage: loopback_ftpd.py ROOT USER PASSWORD BYTES_PER_SECOND [CERT_FILE]
Prints the port it listens on, then serves until killed. BYTES_PER_SECOND above 0 slows
every upload down to that rate, so a test can act while a transfer runs. With CERT_FILE the
server makes a throwaway self-signed certificate for 127.0.0.1, writes it (PEM) to CERT_FILE
for the client to trust or not, and requires explicit TLS on the control and data
connections, so a file that arrives came over TLS.
"""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(cert_file):
    """A self-signed certificate for 127.0.0.1; returns the path of certificate and key."""
    from OpenSSL import crypto

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(int.from_bytes(os.urandom(8), "big"))
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    cert.sign(key, "sha256")
    pem = crypto.dump_certificate(crypto.FILETYPE_PEM, cert)
    with open(cert_file, "wb") as out:
        out.write(pem)
    # Certificate and key for the server itself, beside it in the test's folder.
    both = cert_file + ".server.pem"
    descriptor = os.open(both, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "wb") as out:
        out.write(pem + crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    return both


def tls_handler(certificate):
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class HandshakeFirstDTPHandler(TLS_DTPHandler):
        # libcurl opens the data connection and starts its TLS handshake before it sends
        # STOR. pyftpdlib takes a data connection that is readable before a transfer command
        # for one the client closed, and drops it: the upload then fails. Let the handshake
        # run, and wait quietly for the command after it.
        def readable(self):
            if self._ssl_accepting or self._ssl_want_read:
                return True
            if self._ssl_established and not self.receive and not self._initialized:
                return False
            return super().readable()

    handler = TLS_FTPHandler
    handler.certfile = certificate
    handler.tls_control_required = True
    handler.tls_data_required = True
    handler.dtp_handler = HandshakeFirstDTPHandler
    return handler


def main():
    root, user, password, rate = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    cert_file = sys.argv[5] if len(sys.argv) > 5 else ""
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    if cert_file:
        handler = tls_handler(make_certificate(cert_file))
    else:
        handler = FTPHandler
    handler.authorizer = authorizer
    if rate > 0:
        dtp = ThrottledDTPHandler
        dtp.read_limit = rate
        handler.dtp_handler = dtp
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
