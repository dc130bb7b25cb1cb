# The tests' FTP server when it must behave like a slow line or a server that goes away:
# pyftpdlib with every data connection throttled to RATE bytes per second (0: no limit) and
# every download ended after CUT bytes (0: whole files), the SIZE answer still the whole size.
# Arguments: HOST PORT ROOT USER PASSWORD RATE CUT
import io
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FileProducer, FTPHandler, ThrottledDTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer

host, port, root, user, password, rate, cut = sys.argv[1:8]
rate, cut = int(rate), int(cut)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")


class Handler(FTPHandler):
    def ftp_RETR(self, file):
        if cut <= 0:
            return FTPHandler.ftp_RETR(self, file)
        with open(file, "rb") as f:
            data = f.read()[:cut]
        fd = io.BytesIO(data)
        fd.name = file
        self.push_dtp_data(FileProducer(fd, self._current_type), isproducer=True, file=fd, cmd="RETR")
        return file


Handler.authorizer = authorizer
if rate > 0:
    class Dtp(ThrottledDTPHandler):
        read_limit = rate
        write_limit = rate

    Handler.dtp_handler = Dtp
config_logging(level=logging.INFO)
FTPServer((host, int(port)), Handler).serve_forever()
