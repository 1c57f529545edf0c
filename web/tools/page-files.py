#!/usr/bin/env python3
"""page-files.py PAGE: writes PAGE/files.json (each file's size for the loading bar, the files the
service worker keeps and a version digest of them all) and a gzip copy beside each file that
compresses (the server sends it to browsers that take gzip)."""
import gzip
import hashlib
import json
import os
import sys

page = sys.argv[1]
KEEP = ['index.html', 'loader.js', 'style.css', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
        'palace.js', 'palace.wasm', 'palace.data.js', 'palace.data']
digest = hashlib.sha256()
sizes = {}
for name in KEEP:
    path = os.path.join(page, name)
    with open(path, 'rb') as f:
        data = f.read()
    digest.update(name.encode() + b'\0' + data)
    sizes[name] = len(data)
    if not name.endswith('.png'):
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        gz = path + '.gz'
        if len(packed) < len(data):
            with open(gz, 'wb') as f:
                f.write(packed)
        elif os.path.exists(gz):
            os.remove(gz)
with open(os.path.join(page, 'files.json'), 'w') as f:
    json.dump({'version': digest.hexdigest()[:16], 'sizes': sizes, 'keep': KEEP, 'big': ['palace.wasm', 'palace.data']}, f, indent=1)
