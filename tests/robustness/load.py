#!/usr/bin/env python3
"""Load mode: drives one archicad-host with many concurrent clients and some slow ones while commands run.

Each client is a process of its own with one connection (every other one reconnects for each
request, so the listen queue is exercised too); slow clients trickle header lines or a body, or
sit idle, from threads of this process. It reports p50/p99 latency per command and every error.
It exits non-zero only when a connection was reset or a request was left unanswered (no answer
envelope within --request-timeout): latency is a figure, never a verdict.

    load.py --host build/bin/archicad-host --addon build/bin/OrvakAddOn-AC30.so --duration 60 --clients 50 \\
            --figures bench/load-figures.md
"""

import argparse
import collections
import http.client
import json
import multiprocessing
import os
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

NAMESPACE = "OrvakCommand"
TRICKLE_INTERVAL = 0.2
MANY_IDS = 1000
# Failures of the run; everything else is a figure.
FAILURES = ("reset", "unanswered", "refused connection")


def add_on_call(name, parameters):
    return {"command": "API.ExecuteAddOnCommand",
            "parameters": {"addOnCommandId": {"commandNamespace": NAMESPACE, "commandName": name},
                           "addOnCommandParameters": parameters}}


def element_items(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def request_mix(guids):
    """(label, body) pairs the clients cycle through: reads, selection and highlight changes, and one large body."""
    some = guids[:8]
    unknown = ["%08X-0000-4000-8000-%012X" % (0xF00D, i) for i in range(MANY_IDS)]
    mix = [
        ("API.IsAlive", {"command": "API.IsAlive", "parameters": {}}),
        ("GetAllElements", add_on_call("GetAllElements", {})),
        ("ChangeSelectionOfElements", add_on_call("ChangeSelectionOfElements", {
            "addElementsToSelection": element_items(some), "removeElementsFromSelection": element_items(some[::2])})),
        ("HighlightElements", add_on_call("HighlightElements", {
            "elements": element_items(some), "highlightedColors": [[200, 40, 40, 255]] * len(some), "wireframe3D": False})),
        ("API.IsAlive", {"command": "API.IsAlive", "parameters": {}}),
        ("ChangeSelectionOfElements %d ids" % MANY_IDS, add_on_call("ChangeSelectionOfElements", {
            "addElementsToSelection": element_items(unknown)})),
    ]
    return [(label, json.dumps(body).encode()) for label, body in mix]


def classify(error):
    if isinstance(error, ConnectionResetError):
        return "reset"
    if isinstance(error, ConnectionRefusedError):
        return "refused connection"
    # A time-out, a connection closed before the answer, a broken or missing envelope: no answer.
    return "unanswered"


def run_client(index, port, mix, ready, duration, request_timeout, results):
    """One client process: once every client is ready, requests one after another on its connection for the duration."""
    latencies = collections.defaultdict(list)
    errors = collections.Counter()
    examples = []
    refused_by_command = collections.Counter()
    reconnect_each_time = index % 2 == 1
    connection = None
    ready.wait()
    deadline = time.monotonic() + duration
    turn = index
    while time.monotonic() < deadline:
        label, body = mix[turn % len(mix)]
        turn += 1
        if connection is None or reconnect_each_time:
            if connection is not None:
                connection.close()
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=request_timeout)
        began = time.perf_counter()
        try:
            connection.request("POST", "/", body, {"Content-Type": "application/json"})
            response = connection.getresponse()
            answer = json.loads(response.read())
            if response.status != 200 or not isinstance(answer, dict) or "succeeded" not in answer:
                raise ValueError(f"HTTP {response.status}, not an answer envelope: {str(answer)[:200]}")
        except (OSError, http.client.HTTPException, ValueError) as error:
            kind = classify(error)
            errors[kind] += 1
            if len(examples) < 5:
                examples.append(f"{label}: {kind}: {error!r}")
            connection.close()
            connection = None
            continue
        latencies[label].append(time.perf_counter() - began)
        if answer["succeeded"] is not True:
            refused_by_command[label] += 1
    if connection is not None:
        connection.close()
    results.put({"latencies": dict(latencies), "errors": dict(errors), "examples": examples,
                 "refusedByCommand": dict(refused_by_command)})


class SlowClient(threading.Thread):
    """Holds connections open the way a stalled script or a bad network does, until the deadline."""

    KINDS = ("trickling headers", "trickling body", "idle")

    def __init__(self, kind, port, deadline):
        super().__init__(daemon=True)
        self.kind, self.port, self.deadline = kind, port, deadline
        self.connections = 0
        self.closed_by_host = 0
        self.held = []

    def run(self):
        while time.monotonic() < self.deadline:
            self.connections += 1
            began = time.monotonic()
            if self.hold_one_connection():
                self.closed_by_host += 1
            self.held.append(time.monotonic() - began)

    def chunks(self):
        if self.kind == "trickling headers":
            yield b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            for n in range(10 ** 6):
                yield b"X-Trickle-%d: x\r\n" % n
        elif self.kind == "trickling body":
            yield b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 1000000\r\n\r\n"
            while True:
                yield b" "
        else:
            while True:
                yield b""

    def hold_one_connection(self):
        """True when the host ended the connection before the deadline."""
        try:
            with socket.create_connection(("127.0.0.1", self.port), timeout=5) as connection:
                connection.settimeout(TRICKLE_INTERVAL)
                for chunk in self.chunks():
                    if time.monotonic() >= self.deadline:
                        return False
                    if chunk:
                        connection.sendall(chunk)
                    try:
                        # End of stream, or an answer (a time-out error): the host is done with it.
                        connection.recv(65536)
                        return True
                    except socket.timeout:
                        pass
        except OSError:
            return True
        return False


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))] if ordered else float("nan")


def merge(reports):
    latencies = collections.defaultdict(list)
    errors = collections.Counter()
    refused = collections.Counter()
    examples = []
    for report in reports:
        for label, values in report["latencies"].items():
            latencies[label].extend(values)
        errors.update(report["errors"])
        refused.update(report["refusedByCommand"])
        examples.extend(report["examples"])
    return latencies, errors, refused, examples


def figures_text(module, options, latencies, errors, refused, slow_clients):
    every = [value for values in latencies.values() for value in values]
    ms = lambda seconds: "%.1f" % (seconds * 1000)
    lines = [
        f"## {module}",
        "",
        f"{options.clients} clients (half of them reconnecting for every request), {options.slow} slow clients, "
        f"{options.duration:g} s on {os.cpu_count()} cores; {len(every)} answers, {len(every) / options.duration:.0f} per second.",
        "",
        "| command | answers | p50 ms | p99 ms | refused by the command |",
        "|---|---:|---:|---:|---:|",
    ]
    for label in sorted(latencies):
        values = latencies[label]
        lines.append(f"| {label} | {len(values)} | {ms(percentile(values, 0.5))} | {ms(percentile(values, 0.99))} | {refused.get(label, 0)} |")
    lines.append(f"| all | {len(every)} | {ms(percentile(every, 0.5))} | {ms(percentile(every, 0.99))} | {sum(refused.values())} |")
    lines.append("")
    lines.append("Errors: " + (", ".join(f"{kind} {count}" for kind, count in sorted(errors.items())) or "none") + ".")
    by_kind = collections.defaultdict(list)
    for client in slow_clients:
        by_kind[client.kind].append(client)
    slow = []
    for kind, clients in by_kind.items():
        held = [seconds for client in clients for seconds in client.held]
        slow.append(f"{kind}: {len(clients)} clients, {sum(c.connections for c in clients)} connections, "
                    f"{sum(c.closed_by_host for c in clients)} ended by the host, held {percentile(held, 0.5):.1f} s at the median")
    lines.append("Slow clients: " + ("; ".join(slow) or "none") + ".")
    return "\n".join(lines) + "\n"


def write_figures(path, module, section):
    """Replaces this module's section of the figures file and keeps the others."""
    header = ("# archicad-host under load\n\nWritten by tests/robustness/load.py; each module's section comes from\n\n"
              "    python3 tests/robustness/load.py --host build/bin/archicad-host --addon build/bin/MODULE.so \\\n"
              "            --duration 30 --clients 50 --slow 14 --figures bench/load-figures.md\n\n"
              "A latency is from sending a request to reading its whole answer, as a client sees it.\n\n")
    sections = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as file:
            text = file.read()
        for part in text.split("\n## ")[1:]:
            sections[part.split("\n", 1)[0]] = "## " + part.rstrip("\n") + "\n"
    sections[module] = section
    with open(path, "w", encoding="utf-8") as file:
        file.write(header + "\n".join(sections[name] for name in sorted(sections)))


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--host", default=os.environ.get("ORVAK_HOST"), help="the archicad-host program (ORVAK_HOST)")
    parser.add_argument("--addon", default=os.environ.get("ORVAK_ADDON"), help="the add-on module (ORVAK_ADDON)")
    parser.add_argument("--duration", type=float, default=10, help="seconds of load")
    parser.add_argument("--clients", type=int, default=50, help="concurrent client processes")
    parser.add_argument("--slow", type=int, default=14, help="slow clients, spread over trickling headers, trickling body and idle")
    parser.add_argument("--request-timeout", type=float, default=60, help="seconds after which a request counts as unanswered")
    parser.add_argument("--figures", help="a markdown file whose section for this module gets the figures")
    options = parser.parse_args()
    if not options.host or not options.addon:
        parser.error("--host and --addon (or ORVAK_HOST and ORVAK_ADDON) are needed")
    return options


def main():
    options = parse_options()
    os.environ["ORVAK_HOST"] = options.host
    from orvak_host import Host

    module = os.path.splitext(os.path.basename(options.addon))[0]
    context = multiprocessing.get_context("spawn")
    with Host(addon=options.addon) as host:
        elements = host.execute_ok("GetAllElements")["elements"]
        mix = request_mix([element["elementId"]["guid"] for element in elements])
        # Every client waits for the others, so process start-up is not load time.
        ready, results = context.Barrier(options.clients + 1), context.Queue()
        processes = []
        for index in range(options.clients):
            process = context.Process(target=run_client, args=(index, host.port, mix, ready, options.duration, options.request_timeout, results))
            process.start()
            processes.append(process)
        ready.wait(timeout=120)
        began = time.monotonic()
        deadline = began + options.duration
        slow_clients = [SlowClient(SlowClient.KINDS[i % len(SlowClient.KINDS)], host.port, deadline) for i in range(options.slow)]
        for client in slow_clients:
            client.start()
        reports = [results.get(timeout=options.duration + options.request_timeout + 30) for _ in processes]
        for process in processes:
            process.join()
        for client in slow_clients:
            client.join()
        alive = host.call("API.IsAlive")
    latencies, errors, refused, examples = merge(reports)
    section = figures_text(module, options, latencies, errors, refused, slow_clients)
    print(section)
    for example in examples[:10]:
        print("  " + example)
    if options.figures:
        write_figures(options.figures, module, section)
    failures = sum(errors.get(kind, 0) for kind in FAILURES)
    if failures or alive != {"isAlive": True}:
        print(f"FAILED: {failures} requests reset or left unanswered", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
