#!/usr/bin/env python3
"""serve.py FOLDER [--port 8080] [--bind 127.0.0.1]: serves the built page as a static server
does, sending the gzip copy of a file (FILE.gz beside it) to browsers that take gzip."""
import argparse
import functools
import http.server
import os

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream',
         '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.html': 'text/html; charset=utf-8',
         '.css': 'text/css', '.png': 'image/png', '.scenario': 'text/plain; charset=utf-8'}


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        # The page, its list of files and the service worker are looked at anew each time.
        path = self.path.split('?')[0]
        if path.endswith('/') or path.endswith(('.html', 'files.json', 'sw.js')):
            self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        gz = path + '.gz'
        if 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(gz) and os.path.isfile(path):
            f = open(gz, 'rb')
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Content-Length', str(size))
            self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return f
        return super().send_head()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(str(path))[1]) or super().guess_type(path)

    def log_message(self, fmt, *args):
        if os.environ.get('PALACE_SERVE_QUIET') != '1':
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('folder')
    ap.add_argument('--port', type=int, default=8080)
    ap.add_argument('--bind', default='127.0.0.1')
    a = ap.parse_args()
    handler = functools.partial(Handler, directory=a.folder)
    server = http.server.ThreadingHTTPServer((a.bind, a.port), handler)
    print(f'serving {a.folder} on http://{a.bind}:{a.port}/', flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
