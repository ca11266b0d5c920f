"""A web server on 127.0.0.1 that serves a test's pages and records what is asked of it."""

import dataclasses
import http.server
import mimetypes
import os
import threading
import time
import urllib.parse

REPORT_PATH = "/report"
HOLD_SAFETY_SECONDS = 300


@dataclasses.dataclass
class Page:
    body: bytes | str = b""
    content_type: str = "text/html; charset=utf-8"
    status: int = 200
    headers: dict = dataclasses.field(default_factory=dict)


def attachment(body, filename="download.bin"):
    """A response the browser would save to a file rather than show."""
    return Page(body, "application/octet-stream",
                headers={"Content-Disposition": f'attachment; filename="{filename}"'})


def auth_challenge(realm="Tessaly test"):
    """A response asking for a user name and password."""
    return Page("<p>Authorization required</p>", status=401,
                headers={"WWW-Authenticate": f'Basic realm="{realm}"'})


@dataclasses.dataclass(frozen=True)
class Request:
    time: float  # time.monotonic() when the request arrived
    method: str
    path: str  # with its query

    @property
    def route(self):
        return urllib.parse.urlsplit(self.path).path

    @property
    def query(self):
        return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.path).query,
                                           keep_blank_values=True))


class LoopbackServer:
    """Serves pages from a dict {path: str | bytes | Page} and then from a folder.

    A page reports what its scripts saw with fetch('/report?key=value'); those
    arrive in reports(). A held path answers only once it is released.
    """

    def __init__(self, pages=None, folder=None, port=0):
        self._pages = dict(pages or {})
        self._folder = folder
        self._requests = []
        self._holds = {}
        self._lock = threading.Lock()
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", port), self._handler())
        self._server.daemon_threads = True
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)

    @property
    def port(self):
        return self._server.server_address[1]

    def url(self, path="/"):
        return f"http://127.0.0.1:{self.port}{path}"

    def start(self):
        self._thread.start()
        return self

    def stop(self):
        for released in list(self._holds.values()):
            released.set()
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()

    def set_page(self, path, page):
        with self._lock:
            self._pages[path] = page

    def hold(self, path):
        """Requests for path wait from now on until release(path)."""
        with self._lock:
            self._holds[path] = threading.Event()

    def release(self, path):
        with self._lock:
            released = self._holds.pop(path, None)
        if released:
            released.set()

    def requests(self, route=None):
        """Every request so far, in order, or those whose path without query is route."""
        with self._lock:
            return [r for r in self._requests if route is None or r.route == route]

    def reports(self):
        """The queries of the pages' reports, as dicts, in order."""
        return [request.query for request in self.requests(REPORT_PATH)]

    def _record(self, method, path):
        request = Request(time.monotonic(), method, path)
        with self._lock:
            self._requests.append(request)
            return request, self._holds.get(request.route)

    def _find(self, route):
        with self._lock:
            page = self._pages.get(route)
        if page is None and self._folder:
            page = _file_page(self._folder, route)
        if page is None or isinstance(page, Page):
            return page
        return Page(page)

    def _handler(self):
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self._answer(send_body=True)

            def do_POST(self):
                self.rfile.read(int(self.headers.get("Content-Length") or 0))
                self._answer(send_body=True)

            def do_HEAD(self):
                self._answer(send_body=False)

            def _answer(self, send_body):
                request, held = server._record(self.command, self.path)
                if held:
                    held.wait(HOLD_SAFETY_SECONDS)
                if request.route == REPORT_PATH:
                    page = Page(status=204)
                else:
                    page = server._find(request.route) or Page("<p>Not found</p>", status=404)
                try:
                    self._send(page, send_body)
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the browser gave up on this response

            def _send(self, page, send_body):
                body = page.body.encode() if isinstance(page.body, str) else page.body
                self.send_response(page.status)
                self.send_header("Content-Type", page.content_type)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.send_header("Access-Control-Allow-Origin", "*")
                for name, value in page.headers.items():
                    self.send_header(name, value)
                self.end_headers()
                if send_body and body:
                    self.wfile.write(body)

            def log_message(self, format, *args):
                pass  # the request log is kept in requests()

        return Handler


def _file_page(folder, route):
    relative = os.path.normpath(urllib.parse.unquote(route).lstrip("/") or "index.html")
    path = os.path.join(folder, relative)
    if relative.startswith("..") or not os.path.isfile(path):
        return None
    with open(path, "rb") as file:
        body = file.read()
    return Page(body, mimetypes.guess_type(path)[0] or "application/octet-stream")
