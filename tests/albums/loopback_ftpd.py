"""An FTP server on loopback for the upload tests.

usage: loopback_ftpd.py ROOT USER PASSWORD BYTES_PER_SECOND
Prints the port it listens on, then serves until killed. BYTES_PER_SECOND above 0 slows
every upload down to that rate, so a test can act while a transfer runs.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password, rate = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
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
