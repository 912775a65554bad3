"""The Script UI palette over a real host and a real headless browser: a script shows its HTML page
with ShowScriptUI, the page answers through window.ACAPI, and the script polls GetScriptUIResult.
The page is driven with Host.EvaluateInBrowser, which acts as the user's click inside the page."""

import itertools
import re
import threading
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from orvak_host import BAD_PARAMETERS, HostTestCase, wait_until

SCRIPT_UI = 32041
GROW_BOTH, GROW_NONE = 3, 0
MIN_WIDTH, MIN_HEIGHT = 160, 60
MAX_SIZE = 32767
PAGE_TIMEOUT = 20
NO_RESULT_OPEN = {"hasResult": False, "isOpen": True}
NO_RESULT_CLOSED = {"hasResult": False, "isOpen": False}

PAGE_STYLE = "<style>html, body { margin: 0; padding: 0; } button { display: block; }</style>"
SUBMIT_AND_CLOSE = (
    "<button id='b' onclick=\"ACAPI.SubmitResult('42').then(function (v) { document.title = 'submitted:' + v; })\">OK</button>"
    "<button id='c' onclick=\"ACAPI.ClosePalette().then(function (v) { document.title = 'closed:' + v; })\">Close</button>")

_page_numbers = itertools.count(1)


def new_tag():
    # Each page marks itself, so a poll never mistakes the previous page for the one just sent.
    return f"page{next(_page_numbers)}"


def tag_script(tag):
    return f"<script>window.pageTag = '{tag}';</script>"


def page(tag, body):
    return f"<!DOCTYPE html><html><head>{PAGE_STYLE}</head><body>{tag_script(tag)}{body}</body></html>"


class OtherSite:
    """A loopback web site with one page that a link of the Script UI page leads to."""

    PATH = "/other.html"

    def __init__(self):
        self.paths = []
        site = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                site.paths.append(self.path)
                body = b"<html><body><script>window.pageTag = 'other';</script>other</body></html>"
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}{self.PATH}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class ScriptUIDriver(HostTestCase):
    """What a script and the user at the palette do, as small steps."""

    def show_raw(self, html, **options):
        return self.host.execute_ok("ShowScriptUI", {"htmlContent": html, **options})

    def show(self, html, **options):
        """Shows a page made with tag_script and waits until that very page has loaded."""
        self.assertEqual(self.show_raw(html, **options), {"success": True})
        self.wait_loaded(re.search(r"window\.pageTag = '(\w+)'", html).group(1))

    def wait_loaded(self, tag):
        probe = f"window.pageTag === '{tag}' ? document.readyState : 'other page'"
        loaded = wait_until(lambda: self.try_evaluate(probe) == "complete", PAGE_TIMEOUT)
        self.assertTrue(loaded, f"page {tag} never finished loading")

    def try_evaluate(self, expression):
        """The expression's value, or None while the page cannot answer (between two documents)."""
        answer = self.host.request("Host.EvaluateInBrowser", {"resId": SCRIPT_UI, "expression": expression})
        return answer["result"].get("value") if answer.get("succeeded") else None

    def evaluate(self, expression):
        return self.host.call("Host.EvaluateInBrowser", {"resId": SCRIPT_UI, "expression": expression}).get("value")

    def click(self, element_id):
        self.evaluate(f"document.getElementById('{element_id}').click()")

    def result(self):
        return self.host.execute_ok("GetScriptUIResult")

    def palette(self):
        palettes = [p for p in self.host.call("Host.GetPalettes")["palettes"] if p["resId"] == SCRIPT_UI]
        self.assertLessEqual(len(palettes), 1, palettes)
        return palettes[0] if palettes else None

    def client_size(self):
        palette = self.palette()
        return palette["clientWidth"], palette["clientHeight"]

    def message(self, number):
        return self.host.call("Host.SendPaletteMessage", {"resId": SCRIPT_UI, "message": number})

    def navigation_calls(self):
        """The DisableNavigation calls since the call log was last cleared, as their "disabled" keys."""
        return [c["key"] for c in self.host.call("Host.GetCallLog", {"function": "DG::Browser::DisableNavigation"})["calls"]]

    def wait_for_title(self, expected):
        came = wait_until(lambda: self.evaluate("document.title") == expected, PAGE_TIMEOUT)
        self.assertTrue(came, f"the page's title is {self.evaluate('document.title')!r}, not {expected!r}")

    def wait_height_follows_content(self, at_least=0):
        """Waits until the palette's client height and the page's viewport equal the page's content height."""
        def settled():
            height = self.client_size()[1]
            content = self.evaluate("document.body.scrollHeight")
            viewport = self.evaluate("window.innerHeight")
            return content if height == content == viewport and content >= at_least else None

        content = wait_until(settled, PAGE_TIMEOUT)
        self.assertIsNotNone(content, f"client height {self.client_size()[1]}, content height "
                             f"{self.evaluate('document.body.scrollHeight')}, viewport {self.evaluate('window.innerHeight')}")
        return content


class ScriptUIBeforeShowTest(ScriptUIDriver):
    """A fresh host: nothing of the Script UI exists until a valid ShowScriptUI."""

    def test_commands_are_documented_in_their_group(self):
        groups = self.host.response_schemas().groups
        group = next((g for g in groups if g["name"] == "Script UI Commands"), None)
        self.assertIsNotNone(group, [g["name"] for g in groups])
        self.assertEqual([c["name"] for c in group["commands"]], ["ShowScriptUI", "GetScriptUIResult"])

    def test_no_palette_before_show_and_out_of_range_sizes_show_nothing(self):
        self.assertEqual(self.result(), NO_RESULT_CLOSED)
        self.assertIsNone(self.palette())
        refused = self.host.request("Host.EvaluateInBrowser", {"resId": SCRIPT_UI, "expression": "1"})
        self.assertIs(refused.get("succeeded"), False, refused)

        html = page(new_tag(), "<p>too big</p>")
        cases = [
            ({"width": 40000, "height": 300}, "width"),
            ({"width": 300, "height": MAX_SIZE + 1}, "height"),
            ({"width": 40000}, "width"),
            # Would come out as 400 if it were read into 32 bits.
            ({"width": 2 ** 32 + 400, "height": 300}, "width"),
        ]
        for options, name in cases:
            with self.subTest(options=options):
                answer = self.show_raw(html, **options)
                self.assertIs(answer.get("success"), False, answer)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS, answer)
                self.assertIn(name, answer["error"]["message"])
                palette = self.palette()
                self.assertFalse(palette is not None and palette["visible"], palette)
                self.assertEqual(self.result(), NO_RESULT_CLOSED)


class ScriptUITest(ScriptUIDriver):
    """One host and one palette for all cases; each case shows its own page first."""

    def test_page_submits_result_and_closes_palette(self):
        tag = new_tag()
        self.show(page(tag, SUBMIT_AND_CLOSE))
        self.click("b")
        self.assertEqual(self.result(), {"hasResult": True, "result": "42", "isOpen": True})
        self.assertEqual(self.result(), NO_RESULT_OPEN)
        self.wait_for_title("submitted:true")

        self.click("c")
        self.assertEqual(self.result(), NO_RESULT_CLOSED)
        self.assertFalse(self.palette()["visible"])
        self.wait_for_title("closed:true")

        # The next page opens the closed palette again.
        tag = new_tag()
        self.show(page(tag, SUBMIT_AND_CLOSE))
        self.assertTrue(self.palette()["visible"])
        self.assertEqual(self.result(), NO_RESULT_OPEN)

    def test_submitted_argument_kinds(self):
        tag = new_tag()
        self.show(page(tag, "<p>kinds</p>"))
        cases = [
            ("'abc'", "abc"),
            ("''", ""),
            ("'Größe ✓ 😀'", "Größe ✓ 😀"),
            ("'first', 'second'", "first"),
            ("", ""),
            ("null", ""),
            ("7", ""),
            ("2.5", ""),
            ("true", ""),
            ("{text: 'x'}", ""),
            ("['x']", ""),
            ("function () { return 'x'; }", ""),
        ]
        for argument, text in cases:
            with self.subTest(argument=argument):
                self.assertIs(self.evaluate(f"ACAPI.SubmitResult({argument})"), True)
                self.assertEqual(self.result(), {"hasResult": True, "result": text, "isOpen": True})

        self.evaluate("ACAPI.SubmitResult('older')")
        self.evaluate("ACAPI.SubmitResult('newer')")
        self.assertEqual(self.result(), {"hasResult": True, "result": "newer", "isOpen": True})
        self.assertEqual(self.result(), NO_RESULT_OPEN)

        # A new page drops a result that nobody collected.
        self.evaluate("ACAPI.SubmitResult('stale')")
        tag = new_tag()
        self.show(page(tag, "<p>next</p>"))
        self.assertEqual(self.result(), NO_RESULT_OPEN)

    def test_auto_height_follows_growing_content(self):
        tag = new_tag()
        grow = ("<button id='grow' onclick=\"var d = document.createElement('div'); d.style.height = '900px';"
                " document.body.appendChild(d);\">Grow</button>")
        self.show(page(tag, f"<div style='height: 120px'>top</div>{grow}"), width=400, height=200, autoHeight=True)
        first = self.wait_height_follows_content()
        self.assertEqual(self.client_size()[0], 400)
        self.click("grow")
        self.wait_height_follows_content(at_least=first + 900)
        self.assertEqual(self.client_size()[0], 400)

    def test_reported_heights_are_cut_and_clamped(self):
        tag = new_tag()
        self.show(page(tag, "<p>fixed</p>"), width=400, height=300)
        self.assertIs(self.evaluate("ACAPI.ReportContentHeight(250)"), True)
        self.assertEqual(self.client_size(), (400, 300), "without autoHeight a report changes nothing")

        tag = new_tag()
        self.show(page(tag, "<div style='height: 150px'>fixed</div>"), width=400, height=300, autoHeight=True)
        self.wait_height_follows_content()
        cases = [
            ("250.9", 250),
            ("-250.9", MIN_HEIGHT),
            ("0", MIN_HEIGHT),
            ("100000", MAX_SIZE),
            ("", MAX_SIZE),  # no argument: nothing changes
            ("{height: 300}", MAX_SIZE),  # an object counts as missing
            ("222", 222),
        ]
        for argument, height in cases:
            with self.subTest(argument=argument):
                self.assertIs(self.evaluate(f"ACAPI.ReportContentHeight({argument})"), True)
                self.assertEqual(self.client_size(), (400, height))

    def test_navigation_lock_starts_once_page_loaded(self):
        site = OtherSite()
        self.addCleanup(site.close)
        link = f"<a id='away' href='{site.url}'>away</a>"
        own_script = "<script>window.counter = (window.counter || 0) + 1; window.addEventListener('beforeunload', function () { window.leaving = true; });</script>"

        self.host.call("Host.ClearCallLog")
        tag = new_tag()
        self.show(page(tag, link + own_script), navigationDisabled=True)
        self.assertEqual(self.evaluate("window.counter"), 1, "the page's own script did not run")
        # Show allows navigation so the page can load; the page-loaded script then locks it.
        locked = wait_until(lambda: self.navigation_calls() == ["false", "true"], PAGE_TIMEOUT)
        self.assertTrue(locked, self.navigation_calls())
        href = self.evaluate("location.href")
        self.click("away")
        self.assertIs(self.evaluate("window.leaving"), True, "the click did not try to leave the page")
        moved = wait_until(lambda: self.try_evaluate("location.href") not in (href, None), timeout=1.5)
        self.assertFalse(moved, "the locked page navigated away")
        self.assertEqual(self.evaluate("[location.href, window.pageTag, window.counter]"), [href, tag, 1])
        self.assertNotIn(OtherSite.PATH, site.paths)

        # The next page without the option is free to follow the same link.
        self.host.call("Host.ClearCallLog")
        tag = new_tag()
        self.show(page(tag, link + own_script))
        self.click("away")
        arrived = wait_until(lambda: self.try_evaluate("[location.href, window.pageTag]") == [site.url, "other"], PAGE_TIMEOUT)
        self.assertTrue(arrived, self.try_evaluate("location.href"))
        self.assertEqual(self.navigation_calls(), ["false"])

    def test_palette_messages_and_close_box(self):
        tag = new_tag()
        self.show(page(tag, SUBMIT_AND_CLOSE))
        steps = [
            (2, False, True),  # Archicad hides all palettes: still open
            (3, True, True),
            (1, False, False),  # Archicad closes it
            (6, True, True),
        ]
        for message, visible, open_ in steps:
            with self.subTest(message=message):
                self.assertEqual(self.message(message), {"result": 0})
                self.assertEqual(self.palette()["visible"], visible)
                self.assertEqual(self.result(), {"hasResult": False, "isOpen": open_})
        self.assertEqual(self.message(7), {"visible": True})

        self.click("b")
        self.assertEqual(self.host.call("Host.ClosePalette", {"resId": SCRIPT_UI}), {"visible": False})
        self.assertEqual(self.result(), {"hasResult": True, "result": "42", "isOpen": False})
        self.assertEqual(self.result(), NO_RESULT_CLOSED)
        # A palette the user closed does not come back when Archicad ends hiding all palettes.
        self.message(2)
        self.message(3)
        self.assertFalse(self.palette()["visible"])
        self.assertEqual(self.result(), NO_RESULT_CLOSED)
        self.assertEqual(self.message(7), {"visible": False})

    def test_injected_scripts_stand_before_body_end(self):
        def content(tag, height):
            return f"{tag_script(tag)}<div id='last' style='height: {height}px'>last</div>"

        cases = [
            ("no closing body tag", lambda tag: f"<html><body>{content(tag, 333)}", ["last", "auto-height", "page-loaded"]),
            ("upper-case closing tag", lambda tag: f"<HTML><BODY>{content(tag, 344)}</BODY><div id='after'></div></HTML>",
             ["last", "auto-height", "page-loaded", "after"]),
        ]
        order = ("Array.from(document.body.children).filter(function (e) { return e.textContent.indexOf('pageTag') < 0; })"
                 ".map(function (e) { var t = e.textContent; return e.tagName !== 'SCRIPT' ? e.id"
                 " : t.indexOf('ReportContentHeight') >= 0 ? 'auto-height' : t.indexOf('NotifyPageLoaded') >= 0 ? 'page-loaded' : 'script'; })")
        for name, html, expected in cases:
            with self.subTest(name):
                self.host.call("Host.ClearCallLog")
                tag = new_tag()
                self.show(html(tag), width=400, height=200, autoHeight=True, navigationDisabled=True)
                self.assertEqual(self.evaluate(order), expected)
                self.assertGreaterEqual(self.wait_height_follows_content(), 333)
                self.assertTrue(wait_until(lambda: self.navigation_calls() == ["false", "true"], PAGE_TIMEOUT), self.navigation_calls())

    def test_size_title_and_grow_type(self):
        def viewport():
            return self.try_evaluate("[window.innerWidth, window.innerHeight]")

        html = lambda tag: page(tag, "<p>size</p>")
        self.show(html(new_tag()), width=420, height=260, title="Choose a level")
        palette = self.palette()
        self.assertEqual((palette["clientWidth"], palette["clientHeight"], palette["title"], palette["growType"], palette["visible"]),
                         (420, 260, "Choose a level", GROW_BOTH, True))
        self.assertEqual(wait_until(lambda: viewport() == [420, 260], PAGE_TIMEOUT) and viewport(), [420, 260])

        for options in ({"width": 500}, {"height": 500}, {}):
            with self.subTest(options=options):
                self.show(html(new_tag()), **options)
                palette = self.palette()
                self.assertEqual((palette["clientWidth"], palette["clientHeight"], palette["title"]), (420, 260, "Choose a level"))

        self.show(html(new_tag()), width=100, height=30)
        self.assertEqual(self.client_size(), (MIN_WIDTH, MIN_HEIGHT))

        self.show(html(new_tag()), resizable=False, width=420, height=260)
        self.assertEqual(self.palette()["growType"], GROW_NONE)
        refused = self.host.request("Host.ResizePalette", {"resId": SCRIPT_UI, "clientWidth": 480, "clientHeight": 320})
        self.assertIs(refused.get("succeeded"), False, refused)
        self.assertEqual(self.client_size(), (420, 260))

        # The user drags the corner of a resizable palette: the page's viewport follows.
        self.show(html(new_tag()))
        self.assertEqual(self.palette()["growType"], GROW_BOTH)
        self.host.call("Host.ResizePalette", {"resId": SCRIPT_UI, "clientWidth": 480, "clientHeight": 320})
        self.assertEqual(self.client_size(), (480, 320))
        self.assertEqual(wait_until(lambda: viewport() == [480, 320], PAGE_TIMEOUT) and viewport(), [480, 320])


if __name__ == "__main__":
    unittest.main()
