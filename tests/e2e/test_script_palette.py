"""The script palette over a real host: config.json, the script list from local folders and from a
loopback stand-in for the code hosting service, the user's own scripts, the run-script shortcuts,
the buttons that open pages and folders, and what a restart on the same data folder brings back."""

import json
import os
import shlex
import shutil
import stat
import tempfile
import threading
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from orvak_host import Host

PALETTE, PALETTE_MENU, SHORTCUTS_DIALOG, SHORTCUTS_MENU = 32004, 32002, 32030, 32026
PROJECT_BUTTON, POPUP, SOURCE_BUTTON, ADD_BUTTON, DELETE_BUTTON, SHORTCUTS_BUTTON = 1, 2, 4, 5, 6, 7
SHORTCUT_MENUS = list(range(32020, 32026))
SEPARATOR = "----"
RELOAD = "Reload scripts..."
ERROR_ALERT = -1

OWNER, REPO = "Fernholt", "orvak-archicad-automation"
DISPLAY = f"{OWNER}/{REPO}"
CONTENTS = f"/repos/{OWNER}/{REPO}/contents/"
WEB = "https://web.e2e.invalid"
TOKEN = "tok-e2e-0123"
DOWNLOADING = f"Orvak is downloading content from GitHub repository: {DISPLAY}"
FAILED_DOWNLOAD = "Orvak: Failed to download "
FAILED_LISTING = f"Orvak: Failed to list {DISPLAY} on GitHub"
REPORT_HEADER = "----- Orvak Script Execution Report -----\n"

# What the stand-in service holds: path in the repository -> file body.
REPOSITORY_FILES = {
    "builtin-scripts/a.py": b"print('a')\n",
    "builtin-scripts/B.PY": b"print('B')\n",
    "builtin-scripts/readme.md": b"# scripts\n",
    "builtin-scripts/tools/c.py": b"print('c')\n",
}
# Listing entries whose path would leave the download folder.
ESCAPING_PATHS = ["../evil.py", "builtin-scripts/../../x.py"]


class FakeService:
    """A loopback HTTP server with canned answers by request path and a record of every request
    with its headers. Unknown paths answer 404."""

    def __init__(self):
        self.answers = {}
        self.requests = []
        self.lock = threading.Lock()
        service = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                headers = {name.lower(): value for name, value in self.headers.items()}
                with service.lock:
                    service.requests.append((self.path, headers))
                    status, body, claimed = service.answers.get(self.path, (404, b'{"message": "Not Found"}', None))
                self.send_response(status)
                self.send_header("Content-Type", "application/octet-stream")
                # A claimed length above the body's makes the body break off when the connection closes.
                self.send_header("Content-Length", str(claimed or len(body)))
                self.end_headers()
                self.wfile.write(body)
                self.wfile.flush()
                self.close_connection = True

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def serve(self, path, body, status=200, claimed=None):
        if not isinstance(body, bytes):
            body = json.dumps(body).encode()
        with self.lock:
            self.answers[path] = (status, body, claimed)

    def requests_to(self, path):
        with self.lock:
            return [headers for requested, headers in self.requests if requested == path]

    def all_requests(self):
        with self.lock:
            return list(self.requests)

    def forget_requests(self):
        with self.lock:
            self.requests.clear()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def file_entry(path, url):
    return {"type": "file", "path": path, "download_url": url}


def dir_entry(path):
    return {"type": "dir", "path": path, "download_url": None}


def raw_path(path):
    return f"/{OWNER}/{REPO}/main/{path}"


class CodeHosting:
    """The REST endpoint, the download host it names, and a foreign host a download_url may name."""

    def __init__(self):
        self.api, self.raw, self.foreign = FakeService(), FakeService(), FakeService()

    def serve_default_repository(self, extra_entries=()):
        """builtin-scripts with a.py, B.PY, readme.md, a missing and a cut-off file, escaping paths
        and tools/ (c.py, a link back to its parent, a submodule, then a file behind the submodule)."""
        for path, body in REPOSITORY_FILES.items():
            self.raw.serve(raw_path(path), body)
        self.raw.serve(raw_path("builtin-scripts/cut.py"), b"print(", claimed=4096)
        for path in ESCAPING_PATHS:
            self.raw.serve(raw_path(path), b"escaped\n")
        url = lambda path: self.raw.url + raw_path(path)
        names = ["a.py", "B.PY", "readme.md", "gone.py", "cut.py"]
        top = [file_entry("builtin-scripts/" + name, url("builtin-scripts/" + name)) for name in names]
        top += [dir_entry("builtin-scripts/tools")] + [file_entry(path, url(path)) for path in ESCAPING_PATHS]
        self.api.serve(CONTENTS + "builtin-scripts", top + list(extra_entries))
        self.api.serve(CONTENTS + "builtin-scripts/tools", [
            file_entry("builtin-scripts/tools/c.py", url("builtin-scripts/tools/c.py")),
            dir_entry("builtin-scripts"),
            {"type": "submodule", "path": "builtin-scripts/tools/lib", "download_url": None},
            file_entry("builtin-scripts/tools/after.py", url("builtin-scripts/tools/after.py")),
        ])

    def env(self):
        return {"ORVAK_GITHUB_API_URL": self.api.url, "ORVAK_GITHUB_DOWNLOAD_URL": self.raw.url, "ORVAK_GITHUB_WEB_URL": WEB}

    def close(self):
        for service in (self.api, self.raw, self.foreign):
            service.close()


class OpenTool:
    """A tool folder whose "open" records each call's arguments, as the stand-in's /usr/bin/open."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.log = os.path.join(folder, "open.log")
        script = os.path.join(folder, "open")
        with open(script, "w", encoding="utf-8") as file:
            file.write('#!/bin/sh\n{ echo "$#"; for argument in "$@"; do printf "%%s\\n" "$argument"; done; } >> %s\n'
                       % shlex.quote(self.log))
        os.chmod(script, 0o755)

    def calls(self):
        """The argument lists of the calls so far, oldest first."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as file:
            lines = file.read().splitlines()
        calls, index = [], 0
        while index < len(lines):
            count = int(lines[index])
            calls.append(lines[index + 1:index + 1 + count])
            index += 1 + count
        return calls


# ---- reading and driving the palette ------------------------------------------------------------

def palette_of(host):
    palettes = [p for p in host.call("Host.GetPalettes")["palettes"] if p["resId"] == PALETTE]
    if len(palettes) != 1:
        raise AssertionError(f"palette {PALETTE}: {palettes}")
    return palettes[0]


def item_of(host, index):
    return next(item for item in palette_of(host)["items"] if item["index"] == index)


def entries(host):
    return [SEPARATOR if entry["separator"] else entry["text"] for entry in item_of(host, POPUP)["entries"]]


def select(host, text):
    """Picks the popup entry with this text, as the user does; answers its position."""
    position = entries(host).index(text) + 1
    host.call("Host.SelectPopUpItem", {"resId": PALETTE, "itemIndex": POPUP, "value": position})
    return position


def reload_scripts(host):
    host.call("Host.SelectPopUpItem", {"resId": PALETTE, "itemIndex": POPUP, "value": len(entries(host))})


def click(host, item):
    host.call("Host.ClickPaletteItem", {"resId": PALETTE, "itemIndex": item})


def menu_item(host, menu):
    return next(m for m in host.call("Host.GetMenus")["menus"] if m["menuResId"] == menu)["items"][0]


def report(host):
    return host.call("Host.GetReportLines")["lines"]


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder) for root, _, names in os.walk(folder) for name in names)


def config_file(data_folder):
    found = [os.path.join(root, "config.json") for root, _, names in os.walk(data_folder) if "config.json" in names]
    if len(found) != 1:
        raise AssertionError(f"config.json files under the data folder: {found}")
    return found[0]


def download_folder(data_folder):
    return os.path.join(data_folder, "Temporary", "Orvak")


class RepositoryAndLocalFoldersTest(unittest.TestCase):
    """One host on a fresh data folder against the stand-in service: what the start builds, then
    reloads after config.json is edited, and the buttons and palette messages."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="orvak-palette-e2e-")
        cls.addClassCleanup(shutil.rmtree, cls.work, True)
        cls.service = CodeHosting()
        cls.addClassCleanup(cls.service.close)
        cls.service.serve_default_repository()
        cls.tool = OpenTool(os.path.join(cls.work, "tools"))
        cls.data = os.path.join(cls.work, "data")
        cls.host = Host(data_dir=cls.data, env=cls.service.env(), extra_args=["--tool-dir", cls.tool.folder])
        cls.host.start()
        cls.addClassCleanup(cls.host.stop)
        # What the start built, before any test changes it.
        cls.start_entries = entries(cls.host)
        cls.start_report = report(cls.host)
        cls.start_requests = cls.service.api.all_requests() + cls.service.raw.all_requests()
        cls.start_downloads = files_under(download_folder(cls.data))
        cls.start_files = files_under(cls.work)

    def test_fresh_start_writes_config_and_lists_the_default_repository(self):
        path = config_file(self.data)
        self.assertEqual(os.path.basename(os.path.dirname(path)), "Orvak")
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)
        with open(path, encoding="utf-8") as file:
            config = json.load(file)
        self.assertEqual(config["repositories"], [{
            "displayName": "Orvak", "repoOwner": OWNER, "repoName": REPO, "relativeLoc": "builtin-scripts", "token": "",
            "excludeFromDownloadPattern": "", "includePattern": "", "excludePattern": ""}])
        self.assertEqual((config["localFolders"], config["askUpdatingAddOnBeforeEachExecution"], config["uvLocation"],
                          config["pythonLocation"]), ([], False, "", ""))

        # Only files directly in builtin-scripts with the extension py, in the paths' order.
        self.assertEqual(self.start_entries, ["B.PY (Orvak)", "a.py (Orvak)", SEPARATOR, RELOAD])

        downloaded = {os.path.join(OWNER, REPO, *path.split("/")): body for path, body in REPOSITORY_FILES.items()}
        self.assertEqual(self.start_downloads, sorted(downloaded))
        for name, body in downloaded.items():
            with open(os.path.join(download_folder(self.data), name), "rb") as file:
                self.assertEqual(file.read(), body, name)

        lines = self.start_report
        self.assertIn(DOWNLOADING, lines)
        for path in REPOSITORY_FILES:
            self.assertIn(f"Downloaded {DISPLAY}/{path}", lines)
        for name in ("a.py", "B.PY"):
            self.assertIn(f"Added to the popup: {DISPLAY}/builtin-scripts/{name}", lines)
        # The submodule stops the listing of tools/: the file behind it is never fetched.
        self.assertTrue(any(line.startswith(FAILED_LISTING) for line in lines), lines)
        self.assertNotIn(raw_path("builtin-scripts/tools/after.py"), [path for path, _ in self.start_requests])

    def test_failed_downloads_save_and_list_nothing(self):
        # A 404, a body that breaks off, and paths that climb out of the repository's folder.
        for path in ["builtin-scripts/gone.py", "builtin-scripts/cut.py"] + ESCAPING_PATHS:
            with self.subTest(path=path):
                prefix = f"{FAILED_DOWNLOAD}{DISPLAY}/{path}: "
                self.assertTrue(any(line.startswith(prefix) and len(line) > len(prefix) for line in self.start_report),
                                self.start_report)
                self.assertNotIn(f"Downloaded {DISPLAY}/{path}", self.start_report)
        written = [name for name in self.start_files if os.path.basename(name) in ("evil.py", "x.py", "gone.py", "cut.py")]
        self.assertEqual(written, [])

    def test_listing_requests_each_folder_once_without_a_token(self):
        for folder in ("builtin-scripts", "builtin-scripts/tools"):
            with self.subTest(folder=folder):
                requests = [headers for path, headers in self.start_requests if path == CONTENTS + folder]
                self.assertEqual(len(requests), 1, self.start_requests)
                self.assertEqual(requests[0].get("accept"), "application/vnd.github+json")
                self.assertIn("Chrome/135.0.0.0", requests[0].get("user-agent", ""))
        self.assertEqual([path for path, headers in self.start_requests if "authorization" in headers], [])

    def test_reload_after_editing_config_lists_local_folders_and_sends_the_token(self):
        mine = os.path.join(self.work, "local scripts")
        plain = os.path.join(self.work, "plain")
        bad = os.path.join(self.work, "bad pattern")
        missing = os.path.join(self.work, "no such folder")
        for folder, names in ((mine, ["one.py", "Two.PY", "notes.txt", "skip_me.py", "sub/three.py"]),
                              (plain, ["p.py", "q.txt", "deeper/r.py"]), (bad, ["z.py"])):
            for name in names:
                os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
                with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                    file.write("print()\n")
        path = config_file(self.data)
        with open(path, encoding="utf-8") as file:
            config = json.load(file)
        config["repositories"][0]["token"] = TOKEN
        config["localFolders"] = [
            # Both patterns: only the exclude pattern counts.
            {"displayName": "Mine", "path": mine, "includePattern": "sub/.*", "excludePattern": ".*skip.*"},
            {"displayName": "", "path": plain, "includePattern": "", "excludePattern": ""},
            {"displayName": "Gone", "path": missing, "includePattern": "", "excludePattern": ""},
            {"displayName": "Bad", "path": bad, "includePattern": "([", "excludePattern": ""},
        ]
        with open(path, "w", encoding="utf-8") as file:
            json.dump(config, file)
        foreign = "/elsewhere/foreign.py"
        self.service.foreign.serve(foreign, b"print('foreign')\n")
        self.service.serve_default_repository([file_entry("builtin-scripts/foreign.py", self.service.foreign.url + foreign)])
        stale = os.path.join(download_folder(self.data), "stale.txt")
        with open(stale, "w", encoding="utf-8") as file:
            file.write("from an earlier load\n")
        for service in (self.service.api, self.service.raw, self.service.foreign):
            service.forget_requests()
        self.host.call("Host.ClearReport")

        reload_scripts(self.host)

        self.assertEqual(entries(self.host), [
            "Two.PY (Mine)", "notes.txt (Mine)", "one.py (Mine)", "three.py (Mine)", "p.py (plain)",
            "B.PY (Orvak)", "a.py (Orvak)", "foreign.py (Orvak)", SEPARATOR, RELOAD])
        lines = report(self.host)
        self.assertIn(f"Orvak: Local script folder not found, skipping it: {missing}", lines)
        self.assertIn(f"Orvak is loading scripts from local folder: {mine}", lines)
        self.assertIn("Skipping use of skip_me.py due to exclude pattern", lines)
        self.assertIn("Added to the popup: sub/three.py (Mine)", lines)
        self.assertTrue(any(bad in line and not line.startswith("Added") for line in lines), lines)
        self.assertFalse(any("(Bad)" in line for line in lines), lines)
        self.assertFalse(os.path.exists(stale), "the download folder was not emptied")
        with open(path, encoding="utf-8") as file:
            self.assertEqual(json.load(file), config, "the add-on wrote the user's settings back")

        bearer = f"Bearer {TOKEN}"
        listings = self.service.api.all_requests()
        downloads = self.service.raw.all_requests()
        self.assertEqual(sorted(path for path, _ in listings), [CONTENTS + "builtin-scripts", CONTENTS + "builtin-scripts/tools"])
        for path, headers in listings + downloads:
            with self.subTest(path=path):
                self.assertEqual(headers.get("authorization"), bearer)
        self.assertTrue(all("Chrome/54.0.2840.99" in headers.get("user-agent", "") for _, headers in downloads), downloads)
        foreign_requests = self.service.foreign.requests_to(foreign)
        self.assertEqual(len(foreign_requests), 1)
        self.assertNotIn("authorization", foreign_requests[0])

        # A local folder's script opens its folder, blanks and all, as one argument.
        select(self.host, "one.py (Mine)")
        before = len(self.tool.calls())
        click(self.host, SOURCE_BUTTON)
        self.assertEqual([call[0].rstrip("/") for call in self.tool.calls()[before:]], [mine])
        self.assertEqual(len(self.tool.calls()[-1]), 1)

    def test_buttons_open_the_project_page_and_a_scripts_page(self):
        before = len(self.tool.calls())
        click(self.host, PROJECT_BUTTON)
        select(self.host, "a.py (Orvak)")
        click(self.host, SOURCE_BUTTON)
        self.assertEqual(self.tool.calls()[before:], [
            [f"{WEB}/{OWNER}/{REPO}"], [f"{WEB}/{OWNER}/{REPO}/blob/main/builtin-scripts/a.py"]])

    def test_empty_shortcut_slot_reports_an_error(self):
        self.host.call("Host.ClearAlerts")
        self.host.call("Host.ClearReport")
        self.assertEqual(self.host.call("Host.ChooseMenuItem", {"menuResId": SHORTCUT_MENUS[0], "itemIndex": 1}), {"handlerResult": 0})
        alerts = self.host.call("Host.GetAlerts")["alerts"]
        self.assertEqual([(a["kind"], a["title"], a["message"], a["detail"], a["buttons"]) for a in alerts],
                         [(ERROR_ALERT, "Orvak Script Execution", "Error", "No script assigned to shortcut slot 1.", ["OK", "", ""])])
        self.assertEqual(report(self.host), [REPORT_HEADER + "ERROR: No script assigned to shortcut slot 1."])

    def test_close_box_and_palette_messages(self):
        def state():
            return palette_of(self.host)["visible"], menu_item(self.host, PALETTE_MENU)["checked"]

        def message(number):
            return self.host.call("Host.SendPaletteMessage", {"resId": PALETTE, "message": number})

        if not palette_of(self.host)["visible"]:
            self.host.call("Host.ChooseMenuItem", {"menuResId": PALETTE_MENU, "itemIndex": 1})
        self.assertEqual(state(), (True, True))
        self.assertEqual(message(7), {"visible": True})
        self.host.call("Host.ClosePalette", {"resId": PALETTE})
        self.assertEqual(state(), (False, False))
        self.assertEqual(message(7), {"visible": False})
        message(3)
        self.assertEqual(state(), (True, True))
        message(2)
        self.assertEqual(state(), (False, False))
        message(6)
        self.assertEqual(state(), (True, True))
        message(1)
        self.assertEqual(state(), (False, False))


class UserScriptsAndShortcutsTest(unittest.TestCase):
    """The user's scripts and the shortcut slots, then a second host on the same data folder."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="orvak-palette-e2e-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.service = CodeHosting()
        self.addCleanup(self.service.close)
        self.service.serve_default_repository()
        self.tool = OpenTool(os.path.join(self.work, "tools"))
        self.data = os.path.join(self.work, "data")
        self.scripts = os.path.join(self.work, "my scripts")
        os.makedirs(self.scripts)
        self.first, self.second = (os.path.join(self.scripts, name) for name in ("first.py", "second.py"))
        for path in (self.first, self.second):
            with open(path, "w", encoding="utf-8") as file:
                file.write("print()\n")

    def start_host(self):
        host = Host(data_dir=self.data, env=self.service.env(), extra_args=["--tool-dir", self.tool.folder])
        host.start()
        self.addCleanup(host.stop)
        return host

    def shortcut_menus(self, host):
        return [(menu_item(host, menu)["text"], menu_item(host, menu)["enabled"]) for menu in SHORTCUT_MENUS[:3]]

    def test_user_scripts_and_shortcuts_survive_a_restart(self):
        repository = ["B.PY (Orvak)", "a.py (Orvak)", SEPARATOR, RELOAD]
        host = self.start_host()
        self.assertEqual([text for text, _ in self.shortcut_menus(host)], [f"Run Script Shortcut {n}" for n in (1, 2, 3)])

        host.call("Host.ScriptFileDialog", {"paths": [self.first, self.second]})
        click(host, ADD_BUTTON)
        # The last chosen goes on top; the new top item is selected and may be removed.
        self.assertEqual(entries(host), ["second.py", "first.py", SEPARATOR] + repository)
        self.assertEqual(item_of(host, POPUP)["selection"], 1)
        self.assertTrue(item_of(host, DELETE_BUTTON)["enabled"])
        select(host, "a.py (Orvak)")
        self.assertFalse(item_of(host, DELETE_BUTTON)["enabled"])

        # A cancelled dialog adds nothing.
        host.call("Host.ScriptFileDialog", {"cancel": True})
        click(host, ADD_BUTTON)
        self.assertEqual(len(entries(host)), 7)

        # The dialog lists the popup's scripts after "(unassigned)": second.py is entry 2, first.py 3.
        host.call("Host.ScriptDialogClicks", {"resId": SHORTCUTS_DIALOG, "items": [21],
                                              "selections": [{"itemIndex": 4, "value": 3}, {"itemIndex": 7, "value": 2}],
                                              "texts": [{"itemIndex": 8, "text": "Second\nscript"}]})
        click(host, SHORTCUTS_BUTTON)
        self.assertEqual(entries(host)[:2], ["second.py   [Shortcut 2]", "first.py   [Shortcut 1]"])
        menus = self.shortcut_menus(host)
        self.assertEqual(menus[0], ("Run Script Shortcut 1", True))
        self.assertTrue(menus[1][1])
        self.assertFalse(set("\r\n") & set(menus[1][0]), menus[1])
        self.assertTrue(menus[1][0].startswith("Second") and menus[1][0].endswith("script"), menus[1])
        self.assertEqual(menus[2], ("Run Script Shortcut 3", False))

        # A user script opens its folder, blanks and all, as one argument.
        select(host, "first.py   [Shortcut 1]")
        click(host, SOURCE_BUTTON)
        self.assertEqual([[argument.rstrip("/") for argument in call] for call in self.tool.calls()], [[self.scripts]])
        host.stop()

        again = self.start_host()
        self.assertEqual(self.shortcut_menus(again), menus)
        for shown in (False, True):
            with self.subTest(palette_shown=shown):
                if shown:
                    again.call("Host.ChooseMenuItem", {"menuResId": PALETTE_MENU, "itemIndex": 1})
                    self.assertTrue(palette_of(again)["visible"])
                # Stored top to bottom, put back one by one on top: the order turns round.
                self.assertEqual(entries(again), ["first.py   [Shortcut 1]", "second.py   [Shortcut 2]", SEPARATOR] + repository)
                self.assertEqual(item_of(again, POPUP)["selection"], 2)
                self.assertEqual(self.shortcut_menus(again), menus)


if __name__ == "__main__":
    unittest.main()
