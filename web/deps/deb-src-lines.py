#!/usr/bin/env python3
"""Prints deb-src lines for every Debian mirror the machine's apt is configured with.

Arguments: sources.list files or folders of *.list / *.sources files. Reads one-line entries
("deb [opts] URI SUITE COMPONENT...") and deb822 stanzas (Types/URIs/Suites/Components/Signed-By),
keeps the deb ones, and writes each (URI, suite) once as a deb-src line.
"""
import os
import sys


def one_line_entries(text):
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if not line.startswith("deb "):
            continue
        words = line.split()[1:]
        opts = ""
        if words and words[0].startswith("["):
            opt_words = []
            while words:
                w = words.pop(0)
                opt_words.append(w)
                if w.endswith("]"):
                    break
            opts = " ".join(opt_words)[1:-1].strip()
        if len(words) >= 3:
            yield opts, words[0], words[1], words[2:]


def deb822_entries(text):
    stanzas, fields, key = [], {}, None
    for raw in text.splitlines() + [""]:
        if raw.startswith("#"):
            continue
        if not raw.strip():
            if fields:
                stanzas.append(fields)
            fields, key = {}, None
            continue
        if raw[0] in " \t" and key:
            fields[key] += " " + raw.strip()
            continue
        key, _, value = raw.partition(":")
        key = key.strip().lower()
        fields[key] = value.strip()
    for s in stanzas:
        if "deb" not in s.get("types", "").split() or s.get("enabled", "yes").lower() == "no":
            continue
        opts = f"signed-by={s['signed-by']}" if s.get("signed-by", "").startswith("/") else ""
        for uri in s.get("uris", "").split():
            for suite in s.get("suites", "").split():
                yield opts, uri, suite, s.get("components", "main").split()


def main():
    files = []
    for arg in sys.argv[1:]:
        if os.path.isdir(arg):
            files += [os.path.join(arg, f) for f in sorted(os.listdir(arg)) if f.endswith((".list", ".sources"))]
        elif os.path.isfile(arg):
            files.append(arg)
    seen = set()
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        entries = deb822_entries(text) if path.endswith(".sources") else one_line_entries(text)
        for opts, uri, suite, components in entries:
            if (uri, suite) in seen:
                continue
            seen.add((uri, suite))
            prefix = f"deb-src [{opts}]" if opts else "deb-src"
            print(f"{prefix} {uri} {suite} {' '.join(components)}")


if __name__ == "__main__":
    main()
