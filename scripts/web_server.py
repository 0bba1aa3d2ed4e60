#!/usr/bin/env python3
"""Serves the browser pages of one folder on 127.0.0.1, as any static server can be set up to:

- a file with a precompressed copy beside it (NAME.br, NAME.gz, written by scripts/build-web.sh)
  is sent as that copy with its Content-Encoding, when the request accepts it (brotli first);
- every answer carries validators (ETag, Last-Modified) and "Cache-Control: no-cache", so a
  second visit revalidates each file and takes its body from the browser's cache (304), and a
  rebuilt page is never shown stale;
- HTTP/1.1 with keep-alive, answering several requests at once.

Usage: web_server.py FOLDER PORT   (PORT 0: a free port). Prints "serving http://127.0.0.1:PORT/"
once it listens.
"""

import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
         '.wasm': 'application/wasm', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.json': 'application/json'}
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 excluded)."""
    codings = set()
    for part in (header or '').split(','):
        name, _, parameters = part.strip().partition(';')
        quality = parameters.strip()
        if quality.startswith('q='):
            try:
                if float(quality[2:]) <= 0:
                    continue
            except ValueError:
                continue  # a quality that is no number accepts nothing
        codings.add(name.strip().lower())
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    root = '.'

    def log_message(self, format, *args):
        pass  # quiet: the browser's own tools show the requests

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def fail(self, status, text, send_body):
        body = f'{status} {text}\n'.encode()
        self.send_response(status)
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def answer(self, send_body):
        relative = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/')
        name = os.path.realpath(os.path.join(self.root, relative))
        if os.path.commonpath([name, self.root]) != self.root or not os.path.isfile(name):
            self.fail(404, 'Not Found', send_body)
            return
        kind = TYPES.get(os.path.splitext(name)[1], 'application/octet-stream')
        sent, coding = name, None
        accepted = accepted_encodings(self.headers.get('Accept-Encoding'))
        for candidate, ending in ENCODINGS:
            if candidate in accepted and os.path.isfile(name + ending):
                sent, coding = name + ending, candidate
                break
        status = os.stat(sent)
        tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}{"-" + coding if coding else ""}"'
        headers = {'Content-Type': kind, 'ETag': tag, 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding',
                   'Last-Modified': email.utils.formatdate(status.st_mtime, usegmt=True)}
        if coding:
            headers['Content-Encoding'] = coding
        if tag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
            self.send_response(304)
            for key, value in headers.items():
                self.send_header(key, value)
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header('Content-Length', str(status.st_size))
        self.end_headers()
        if send_body:
            with open(sent, 'rb') as data:
                while chunk := data.read(1 << 16):
                    self.wfile.write(chunk)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: web_server.py FOLDER PORT')
    Handler.root = os.path.realpath(sys.argv[1])
    if not os.path.isdir(Handler.root):
        sys.exit(f'web_server.py: {sys.argv[1]}: no such folder (run scripts/build-web.sh first)')
    server = http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[2])), Handler)
    server.daemon_threads = True
    print(f'serving http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
