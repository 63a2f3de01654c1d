#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The version of project() (LUMORA_VERSION) agrees with every place that
shows it, and the programs in LUMORA_PROGRAMS (colon-separated) answer
--version, --help and a bad call without a display."""
import os
import re
import subprocess
import unittest
import xml.etree.ElementTree as ET

VERSION = os.environ["LUMORA_VERSION"]
SOURCE = os.environ["LUMORA_SOURCE_DIR"]
PROGRAMS = [p for p in os.environ.get("LUMORA_PROGRAMS", "").split(":") if p]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def source_file(*parts):
    return os.path.join(SOURCE, *parts)


def run_without_display(program, *args):
    # No display, and the programs' own language (German), whatever the
    # caller's desktop speaks.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                        "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    return subprocess.run([program, *args], env=env, capture_output=True,
                          text=True, timeout=30, check=False)


class Versions(unittest.TestCase):
    def test_version_is_three_numbers(self):
        self.assertRegex(VERSION, r"^\d+\.\d+\.\d+$")

    def test_programs_report_it(self):
        self.assertTrue(PROGRAMS, "no program to ask")
        for program in PROGRAMS:
            with self.subTest(program=os.path.basename(program)):
                result = run_without_display(program, "--version")
                self.assertEqual(result.returncode, 0, result.stderr)
                first = result.stdout.splitlines()[0]
                self.assertEqual(first, f"{os.path.basename(program)} {VERSION}")
                self.assertIn("GPLv3+", result.stdout)

    def test_metainfo_newest_release(self):
        root = ET.parse(source_file("data", "org.lumora.Fassregel.metainfo.xml")).getroot()
        self.assertEqual(root.findtext("project_license"), "GPL-3.0-or-later")
        releases = root.findall("releases/release")
        self.assertTrue(releases, "no <release>")
        newest = releases[0]  # AppStream lists the newest first
        self.assertEqual(newest.get("version"), VERSION)
        self.assertRegex(newest.get("date") or "", r"^\d{4}-\d{2}-\d{2}$")
        langs = {p.get(XML_LANG) for p in newest.findall("description/p")}
        self.assertEqual(langs, {None, "de"}, "one English and one German paragraph")

    def test_debian_changelog(self):
        with open(source_file("debian", "changelog"), encoding="utf-8") as f:
            first = f.readline()
        match = re.match(r"^[a-z0-9][a-z0-9.+-]+ \((?:\d+:)?(.+)-[^-)]+\) ", first)
        self.assertIsNotNone(match, first)
        self.assertEqual(match.group(1), VERSION)

    def test_manual_pages(self):
        for page in ("lumora-fassregel.1", "lumora-formel.1"):
            with self.subTest(page=page):
                with open(source_file("data", page), encoding="utf-8") as f:
                    th = next(line for line in f if line.startswith(".TH "))
                self.assertIn(f'"Lumora {VERSION}"', th)


class WithoutDisplay(unittest.TestCase):
    CASES = [
        # arguments, exit status, text at the start of standard output, of standard error
        (["--help"], 0, {"lumora-fassregel": "Aufruf: lumora-fassregel", "lumora-formel": "Aufruf: lumora-formel"}, ""),
        (["--bogus"], 2, {}, None),
    ]

    def test_calls(self):
        for program in PROGRAMS:
            name = os.path.basename(program)
            for args, status, out, err in self.CASES:
                with self.subTest(program=name, args=args):
                    result = run_without_display(program, *args)
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertTrue(result.stdout.startswith(out.get(name, "")), result.stdout)
                    if err is None:
                        self.assertRegex(result.stderr, rf"^{name}: .*--bogus.*\n$")
                    else:
                        self.assertEqual(result.stderr, err)


if __name__ == "__main__":
    unittest.main()
