"""The host's HTTP front end under slow clients, odd labels, oversize bodies and a stop signal."""

import http.client
import json
import os
import signal
import socket
import threading
import unittest

from orvak_host import BAD_PARAMETERS, STOP_TIMEOUT, Host, HostTestCase

IS_ALIVE = b'{"command": "API.IsAlive"}'
# Generous: only a host that makes one client wait for another comes near it.
CLIENT_TIMEOUT = 60


def http_exchange(port, method="POST", body=b"", headers=None):
    """One request on a fresh connection; answers (status, headers, parsed JSON body)."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=CLIENT_TIMEOUT)
    try:
        connection.request(method, "/", body=body, headers=headers or {})
        response = connection.getresponse()
        return response.status, dict(response.getheaders()), json.loads(response.read().decode("utf-8"))
    finally:
        connection.close()


def read_raw_answer(sock):
    """Reads one answer off a raw socket; answers (status, parsed JSON body)."""
    response = http.client.HTTPResponse(sock)
    response.begin()
    return response.status, json.loads(response.read().decode("utf-8"))


class SlowClient(threading.Thread):
    """Sends a request head one header line at a time, or nothing at all, until told to stop."""

    def __init__(self, port, trickle):
        super().__init__(daemon=True)
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=CLIENT_TIMEOUT)
        self.trickle = trickle
        self.started_sending = threading.Event()
        self.finish = threading.Event()
        self.cut_off = False

    def run(self):
        try:
            if self.trickle:
                self.sock.sendall(b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            self.started_sending.set()
            line = 0
            while not self.finish.wait(0.2):
                if self.trickle:
                    self.sock.sendall(b"X-Slow-%d: yes\r\n" % line)
                    line += 1
        except OSError:
            self.cut_off = True
            self.started_sending.set()

    def close(self):
        self.finish.set()
        self.join(CLIENT_TIMEOUT)
        self.sock.close()


class HttpTrafficTest(HostTestCase):

    def assert_envelope(self, answer, code=None, mentions=None):
        self.assertEqual(set(answer), {"succeeded", "error"}, answer)
        self.assertIs(answer["succeeded"], False)
        self.assertIsInstance(answer["error"]["code"], int)
        if code is not None:
            self.assertEqual(answer["error"]["code"], code, answer)
        if mentions is not None:
            self.assertIn(mentions, answer["error"]["message"], answer)
        self.assertNotIn("json.exception", answer["error"]["message"])

    def test_slow_and_idle_clients_do_not_hold_up_another(self):
        # More slow clients than a pool of a thread per core would have.
        count = max(24, (os.cpu_count() or 1) + 8)
        for trickle in (True, False):
            with self.subTest(trickle=trickle):
                slow = [SlowClient(self.host.port, trickle) for _ in range(count)]
                try:
                    for client in slow:
                        client.start()
                    for client in slow:
                        client.started_sending.wait(CLIENT_TIMEOUT)
                    status, _, answer = http_exchange(self.host.port, body=IS_ALIVE)
                    self.assertEqual((status, answer), (200, {"succeeded": True, "result": {"isAlive": True}}))
                    self.assertEqual([client.cut_off for client in slow], [False] * len(slow),
                                     "the answer came only after the slow clients were dropped")
                finally:
                    for client in slow:
                        client.close()

    def test_a_head_that_never_ends_is_answered_and_closed(self):
        client = SlowClient(self.host.port, trickle=True)
        client.start()
        try:
            client.started_sending.wait(CLIENT_TIMEOUT)
            status, answer = read_raw_answer(client.sock)
        finally:
            client.close()
        self.assertEqual(status, 408)
        self.assert_envelope(answer, BAD_PARAMETERS, "in time")

    def test_any_content_type_is_read_as_json(self):
        # Over the 8 KiB a form body may have in the HTTP library.
        body = json.dumps({"command": "API.IsAlive", "parameters": {"padding": "x" * 20000}}).encode()
        for content_type in ("application/x-www-form-urlencoded", "text/plain", "multipart/form-data; boundary=zz", None):
            with self.subTest(content_type=content_type):
                headers = {"Content-Type": content_type} if content_type else {}
                status, _, answer = http_exchange(self.host.port, body=body, headers=headers)
                self.assertEqual((status, answer), (200, {"succeeded": True, "result": {"isAlive": True}}))

    def test_http_level_errors_answer_the_envelope(self):
        cases = [
            ("GET", None, 405, "POST"),
            ("PUT", IS_ALIVE, 405, "POST"),
            ("DELETE", None, 405, "POST"),
        ]
        for method, body, status, mentions in cases:
            with self.subTest(method=method):
                got_status, headers, answer = http_exchange(self.host.port, method, body)
                self.assertEqual(got_status, status)
                self.assertEqual(headers.get("Allow"), "POST")
                self.assert_envelope(answer, BAD_PARAMETERS, mentions)

        raw_cases = [
            (b"NONSENSE\r\n\r\n", 400, "HTTP"),
            (b"POST / HTTP/1.1\r\nHost: x\r\n\r\n", 411, "Content-Length"),
            (b"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 411, "Content-Length"),
        ]
        for request, status, mentions in raw_cases:
            with self.subTest(request=request):
                with socket.create_connection(("127.0.0.1", self.host.port), timeout=CLIENT_TIMEOUT) as sock:
                    sock.sendall(request)
                    got_status, answer = read_raw_answer(sock)
                self.assertEqual(got_status, status)
                self.assert_envelope(answer, mentions=mentions)
        self.assertEqual(self.host.call("API.IsAlive"), {"isAlive": True})

    def test_a_number_out_of_range_is_invalid_json_like_any_other(self):
        syntax_error = self.host.post(b"{not json")
        self.assert_envelope(syntax_error, BAD_PARAMETERS, "not valid JSON")
        for number in (b"1e999", b"-1e400", b"1" + b"0" * 400 + b".5e99999"):
            with self.subTest(number=number[:20]):
                answer = self.host.post(b'{"command": "API.IsAlive", "parameters": {"x": ' + number + b"}}")
                self.assert_envelope(answer, syntax_error["error"]["code"], "not valid JSON")

    def test_opening_a_broken_project_file_answers_in_the_hosts_words(self):
        cases = {
            "truncated.json": '{"format": "archicad-standin-project", "version": 1, "stories": [',
            "huge-number.json": '{"format": "archicad-standin-project", "version": 1e999}',
            "wrong-type.json": '{"format": "archicad-standin-project", "version": 1, "stories": [{"index": "one"}]}',
        }
        for name, text in cases.items():
            with self.subTest(file=name):
                path = os.path.join(self.host.work_folder, name)
                with open(path, "w", encoding="utf-8") as file:
                    file.write(text)
                self.assert_envelope(self.host.request("Host.OpenProject", {"path": path}))
        self.assertEqual(self.host.call("API.IsAlive"), {"isAlive": True})


class BodyLimitTest(HostTestCase):
    host_options = {"extra_args": ["--max-request-bytes", "4096"]}

    def test_a_body_over_the_limit_is_refused_with_the_envelope(self):
        small = json.dumps({"command": "API.IsAlive", "parameters": {"padding": "x" * 3000}}).encode()
        large = json.dumps({"command": "API.IsAlive", "parameters": {"padding": "x" * 6000}}).encode()
        self.assertEqual(http_exchange(self.host.port, body=small)[0], 200)

        status, headers, answer = http_exchange(self.host.port, body=large, headers={"Content-Type": "application/json"})
        self.assertEqual(status, 413)
        self.assertEqual(headers.get("Content-Type"), "application/json")
        self.assertIs(answer["succeeded"], False)
        self.assertIn("4096", answer["error"]["message"])

        # A client that asks first is refused before it sends the body.
        with socket.create_connection(("127.0.0.1", self.host.port), timeout=CLIENT_TIMEOUT) as sock:
            sock.sendall(b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000\r\nExpect: 100-continue\r\n\r\n")
            status, answer = read_raw_answer(sock)
        self.assertEqual(status, 413)
        self.assertIn("4096", answer["error"]["message"])
        self.assertEqual(http_exchange(self.host.port, body=small)[0], 200)


class StopSignalTest(unittest.TestCase):

    def test_a_stop_signal_ends_the_host_while_a_body_is_arriving(self):
        host = Host()
        host.start()
        try:
            sock = socket.create_connection(("127.0.0.1", host.port), timeout=CLIENT_TIMEOUT)
            sock.sendall(b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 200000000\r\n\r\n" + b"[" * 1000)
            # The host has taken the connection once it answers another client.
            self.assertEqual(host.call("API.IsAlive"), {"isAlive": True})
            host.process.send_signal(signal.SIGTERM)
            self.assertEqual(host.process.wait(STOP_TIMEOUT), 0)
            self.assertIsNotNone(host.output.wait_for(lambda line: line == "Stopped.", STOP_TIMEOUT), host.output.lines)
            sock.close()
        finally:
            host.stop()


if __name__ == "__main__":
    unittest.main()
