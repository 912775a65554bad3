"""The self-update over a real host: the release check against a loopback stand-in of the code
hosting service, the update menu item, the installer download behind redirects in the process
window, the signature check of the unpacked installer and the installer's command line."""

import hashlib
import io
import json
import os
import shutil
import sys
import tempfile
import threading
import unittest
import zipfile
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import test_script_palette as palette
from orvak_host import ADDON_VERSION, Host, ac_version, setting, wait_until
from test_script_runs import edit_config, run_entry, wait_for_exit_line, write_script

OWNER, REPO = "Fernholt", "orvak-archicad-automation"
LATEST = f"/repos/{OWNER}/{REPO}/releases/latest"
WEB = "https://web.e2e.invalid"
RELEASE_PAGE = f"{WEB}/{OWNER}/{REPO}/releases/latest"
UPDATE_MENU = 32003
STILL_CHECKING = "Orvak is still checking GitHub for the latest release."
WARNING_ALERT, ERROR_ALERT = -2, -1
RESOURCES = os.path.join(os.path.dirname(__file__), "..", "..", "archicad-addon", "Resources", "OrvakAddOn.rc.json")
APP = "OrvakInstaller.app"
EXECUTABLE = "Contents/MacOS/OrvakInstaller"
RECORD = "Contents/_CodeSignature/CodeResources"
ZIP_PATH = "/files/OrvakInstaller_Mac.zip"


def update_strings():
    with open(RESOURCES, encoding="utf-8") as file:
        return json.load(file)["strings"]["32011"]


def installer_team():
    """The signing team the build expects: ORVAK_INSTALLER_TEAM_ID in the build's CMake cache."""
    folder = os.path.dirname(os.path.realpath(setting("ORVAK_HOST")))
    while folder != os.path.dirname(folder):
        cache = os.path.join(folder, "CMakeCache.txt")
        if os.path.exists(cache):
            with open(cache, encoding="utf-8") as file:
                for line in file:
                    if line.startswith("ORVAK_INSTALLER_TEAM_ID:"):
                        return line.split("=", 1)[1].strip()
            break
        folder = os.path.dirname(folder)
    return "ORVAKTEAM01"


def installer_archive(signed_by=None, changed_after_signing=False, extra_entries=()):
    """The installer archive; signed_by: the team whose record names every file of the bundle."""
    files = {
        "Contents/Info.plist": b"<plist><dict><key>CFBundleExecutable</key><string>OrvakInstaller</string></dict></plist>\n",
        EXECUTABLE: b"#!/bin/sh\necho installer\n",
        "Contents/Resources/readme.txt": b"The Orvak Installer.\n",
    }
    if signed_by is not None:
        record = {"team": signed_by, "files": {path: hashlib.sha256(body).hexdigest() for path, body in files.items()}}
        files = dict(files, **{RECORD: json.dumps(record).encode()})
    if changed_after_signing:
        files[EXECUTABLE] += b"echo changed\n"
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for path, body in files.items():
            archive.writestr(f"{APP}/{path}", body)
        for name in extra_entries:
            archive.writestr(name, b"outside\n")
    return buffer.getvalue()


class ReleaseService:
    """The code hosting service's REST endpoint and download host on loopback: the latest release
    and an installer behind a 302 to an absolute address and a 301 to a path."""

    def __init__(self):
        self.lock = threading.Lock()
        self.archive = b""
        self.requested = []
        service = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                with service.lock:
                    service.requested.append(self.path)
                    status, headers, body = service.answer(self.path)
                self.send_response(status)
                for name, value in headers:
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                self.close_connection = True

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def answer(self, path):
        if path == LATEST:
            release = {"tag_name": "9.9.9", "assets": [
                {"name": f"Orvak_9.9.9_AC{ac_version()}_Mac.zip", "browser_download_url": self.url + "/assets/addon.zip"},
                {"name": "OrvakInstaller_Mac.zip", "browser_download_url": self.url + "/download/latest"},
            ]}
            return 200, [("Content-Type", "application/json")], json.dumps(release).encode()
        if path == "/download/latest":
            return 302, [("Location", self.url + "/download/mirror")], b""
        if path == "/download/mirror":
            return 301, [("Location", ZIP_PATH)], b""
        if path == ZIP_PATH:
            return 200, [("Content-Type", "application/zip")], self.archive
        return 404, [("Content-Type", "application/json")], b'{"message": "Not Found"}'

    def serve_archive(self, archive):
        with self.lock:
            self.archive = archive
            self.requested.clear()

    def requests(self):
        with self.lock:
            return list(self.requested)

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Tools:
    """The tool folder: "ditto" unpacks with python's zipfile, "open" records its arguments; both log their calls."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder)
        self.logs = {}
        for name, action in (("ditto", "zipfile.ZipFile(sys.argv[3]).extractall(sys.argv[4])"), ("open", "pass")):
            log = self.logs[name] = os.path.join(folder, name + ".log")
            script = os.path.join(folder, name)
            with open(script, "w", encoding="utf-8") as file:
                file.write(f"#!{sys.executable}\nimport json, sys, zipfile\n"
                           f"with open({log!r}, 'a') as log:\n    log.write(json.dumps(sys.argv[1:]) + '\\n')\n"
                           f"{action}\n")
            os.chmod(script, 0o755)

    def calls(self, name):
        if not os.path.exists(self.logs[name]):
            return []
        with open(self.logs[name], encoding="utf-8") as file:
            return [json.loads(line) for line in file]

    def forget(self):
        for log in self.logs.values():
            if os.path.exists(log):
                os.remove(log)


class SelfUpdateTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="orvak-update-e2e-")
        cls.addClassCleanup(shutil.rmtree, cls.work, True)
        cls.service = ReleaseService()
        cls.addClassCleanup(cls.service.close)
        cls.tools = Tools(os.path.join(cls.work, "tools"))
        cls.host = Host(env={"ORVAK_GITHUB_API_URL": cls.service.url, "ORVAK_GITHUB_WEB_URL": WEB},
                        extra_args=["--tool-dir", cls.tools.folder])
        cls.host.start()
        cls.addClassCleanup(cls.host.stop)

    def choose_update_and_accept(self):
        """Chooses the update item until the release check has completed; the prompt is answered
        with its first button, as the scripted user does by default. Answers the alerts of that choice."""
        def choose():
            self.host.call("Host.ClearAlerts")
            self.host.call("Host.ChooseMenuItem", {"menuResId": UPDATE_MENU, "itemIndex": 1})
            alerts = self.host.call("Host.GetAlerts")["alerts"]
            return alerts if alerts and alerts[0]["message"] != STILL_CHECKING else None

        self.tools.forget()
        # Each test gets a fresh installer folder even when two run within the same second.
        shutil.rmtree(os.path.join(self.host.data_folder, "Temporary", "OrvakInstaller"), ignore_errors=True)
        self.windows_before = len(self.process_windows())
        alerts = wait_until(choose, timeout=30, interval=0.1)
        self.assertTrue(alerts, "the release check never completed")
        strings = update_strings()
        prompt = alerts[0]
        self.assertEqual((prompt["kind"], prompt["title"], prompt["message"], prompt["detail"], prompt["buttons"]),
                         (WARNING_ALERT, strings[0], strings[1].replace("%s", ADDON_VERSION).replace("%T", "9.9.9"),
                          strings[2], strings[3:5] + [""]))
        return alerts

    def process_windows(self):
        return self.host.call("Host.GetProcessWindows")["windows"]

    def check_download(self):
        downloads = [path for path in self.service.requests() if not path.startswith("/repos/")]
        self.assertEqual(downloads, ["/download/latest", "/download/mirror", ZIP_PATH])
        windows = self.process_windows()[self.windows_before:]
        self.assertEqual([window["title"] for window in windows], ["Orvak Update"])
        window = windows[0]
        self.assertEqual((window["phaseCount"], window["controlType"]), (1, 1))
        self.assertEqual(window["phases"], [{"text": "Downloading the Orvak Installer...", "maxValue": 100, "showPercent": True}])
        self.assertEqual(window["values"][-1:], [100])
        self.assertTrue(window["closed"])

    def unpacked(self):
        """The ditto call: -x -k, the archive and its folder, where the archive lies in a fresh
        installer folder named by the time and the host's process id."""
        calls = self.tools.calls("ditto")
        self.assertEqual(len(calls), 1, calls)
        flags, archive, folder = calls[0][:2], calls[0][2], calls[0][3]
        self.assertEqual((flags, os.path.dirname(archive), os.path.basename(archive)), (["-x", "-k"], folder, "OrvakInstaller_Mac.zip"))
        self.assertRegex(os.path.basename(folder.rstrip("/")), rf"^\d+_{self.host.process.pid}$")
        self.assertEqual(os.path.basename(os.path.dirname(folder.rstrip("/"))), "OrvakInstaller")
        return folder.rstrip("/")

    def failure_detail(self, alerts):
        """The reason and the advice of the one error alert after the prompt."""
        self.assertEqual(len(alerts), 2, alerts)
        failure = alerts[1]
        self.assertEqual((failure["kind"], failure["title"], failure["message"], failure["buttons"]),
                         (ERROR_ALERT, "Orvak Update", "Failed to start the Orvak Installer.", ["OK", "", ""]))
        reason, _, advice = failure["detail"].partition("\n\n")
        self.assertEqual(advice, f"You can also download the new version from {RELEASE_PAGE} and replace the Add-On manually.")
        return reason

    def test_installer_without_a_valid_signature_is_never_started(self):
        cases = [
            ("unsigned", installer_archive()),
            ("another team", installer_archive(signed_by=installer_team() + "X")),
            ("changed after signing", installer_archive(signed_by=installer_team(), changed_after_signing=True)),
        ]
        for name, archive in cases:
            with self.subTest(name):
                self.service.serve_archive(archive)
                alerts = self.choose_update_and_accept()
                self.check_download()
                self.unpacked()
                self.assertIn("signature", self.failure_detail(alerts).lower())
                self.assertEqual(self.tools.calls("open"), [])

    def test_archive_with_an_entry_outside_its_folder_is_not_unpacked(self):
        for entry in ("../escaped.txt", f"{APP}/../../escaped.txt", "/tmp/escaped.txt"):
            with self.subTest(entry):
                self.service.serve_archive(installer_archive(signed_by=installer_team(), extra_entries=[entry]))
                alerts = self.choose_update_and_accept()
                self.check_download()
                self.assertTrue(self.failure_detail(alerts))
                self.assertEqual((self.tools.calls("ditto"), self.tools.calls("open")), ([], []))

    def test_cancelled_download_sends_no_request_and_shows_nothing_more(self):
        self.service.serve_archive(installer_archive(signed_by=installer_team()))
        self.host.call("Host.CancelProcessWindow")
        alerts = self.choose_update_and_accept()
        self.assertEqual(len(alerts), 1, alerts)
        self.assertEqual([path for path in self.service.requests() if not path.startswith("/repos/")], [])
        windows = self.process_windows()[self.windows_before:]
        self.assertEqual([(window["canceled"], window["closed"]) for window in windows], [(True, True)])
        self.assertEqual((self.tools.calls("ditto"), self.tools.calls("open")), ([], []))

    def test_signed_installer_is_started_with_the_hand_off_arguments(self):
        self.service.serve_archive(installer_archive(signed_by=installer_team()))
        alerts = self.choose_update_and_accept()
        self.assertEqual(len(alerts), 1, alerts)
        self.check_download()
        folder = self.unpacked()
        calls = self.tools.calls("open")
        self.assertEqual(len(calls), 1, calls)
        call = calls[0]
        self.assertEqual(call[:1] + call[2:4], ["-n", "--args", "--addOnFile"])
        self.assertEqual(call[1].rstrip("/"), os.path.join(folder, APP))
        self.assertEqual(os.path.realpath(call[4]), os.path.realpath(setting("ORVAK_ADDON")))
        self.assertEqual(call[5:], ["--versions", str(ac_version()), "--archicadPort", str(self.host.port),
                                    "--archicadPid", str(self.host.process.pid)])


    def test_run_button_offers_the_update_first_when_configured(self):
        scripts = os.path.join(self.work, "scripts")
        write_script(os.path.join(scripts, "hello.sh"), '#!/bin/sh\necho "hello $*"\n')
        palette.entries(self.host)
        edit_config(self.host.data_folder, lambda config: config.update(
            askUpdatingAddOnBeforeEachExecution=True,
            localFolders=[{"displayName": "Local", "path": scripts, "includePattern": r".*\.sh", "excludePattern": ""}]))
        self.addCleanup(edit_config, self.host.data_folder, lambda config: config.update(askUpdatingAddOnBeforeEachExecution=False))
        palette.reload_scripts(self.host)
        self.wait_for_release_check()

        team = installer_team()
        # (case, the prompt's answer, the installer, whether the script runs)
        cases = [("declined", 2, installer_archive(signed_by=team), True),
                 ("installer refused", 1, installer_archive(), True),
                 ("installer started", 1, installer_archive(signed_by=team), False)]
        for name, answer, archive, runs in cases:
            with self.subTest(name):
                self.service.serve_archive(archive)
                self.tools.forget()
                shutil.rmtree(os.path.join(self.host.data_folder, "Temporary", "OrvakInstaller"), ignore_errors=True)
                self.host.call("Host.ClearAlerts")
                self.host.call("Host.ScriptAlertAnswers", {"buttons": [answer]})
                run_entry(self.host, "hello.sh (Local)")
                # The update runs inside the click; a script that starts has said so before the click returns.
                executing = [line for line in palette.report(self.host) if "Executing " in line]
                self.assertEqual(len(executing), 1 if runs else 0, palette.report(self.host))
                self.assertEqual(len(self.tools.calls("open")), 0 if runs else 1)
                if runs:
                    wait_for_exit_line(self.host)

    def wait_for_release_check(self):
        """Chooses the update item, declining the prompt, until the prompt comes instead of the note
        that the check still runs."""
        def prompted():
            self.host.call("Host.ClearAlerts")
            self.host.call("Host.ScriptAlertAnswers", {"buttons": [2]})
            self.host.call("Host.ChooseMenuItem", {"menuResId": UPDATE_MENU, "itemIndex": 1})
            alerts = self.host.call("Host.GetAlerts")["alerts"]
            return alerts and alerts[0]["message"] != STILL_CHECKING
        self.assertTrue(wait_until(prompted, timeout=30, interval=0.1), "the release check never completed")


if __name__ == "__main__":
    unittest.main()
