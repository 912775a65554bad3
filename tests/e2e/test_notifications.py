"""Element notification clients: a loopback HTTP server registers with the add-on, the model is
changed through the host as a person at Archicad would change it, and the events arrive."""

import json
import os
import threading
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from orvak_host import BAD_PARAMETERS, HostTestCase, wait_until


class NotificationClient:
    """An HTTP server on loopback that records every request it is sent."""

    def __init__(self):
        self.requests = []
        self.lock = threading.Lock()
        client = self

        class Handler(BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                with client.lock:
                    client.requests.append({"path": self.path, "headers": dict(self.headers), "body": body})
                self.send_response(204)
                self.end_headers()

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()

    def received(self):
        with self.lock:
            return list(self.requests)

    def wait_for(self, count):
        """The first count requests, once they have arrived."""
        arrived = wait_until(lambda: len(self.received()) >= count)
        requests = self.received()
        if not arrived:
            raise AssertionError(f"{count} requests expected, {len(requests)} arrived: {requests}")
        return requests[:count]

    def messages(self):
        return [json.loads(request["body"]) for request in self.received()]


def event(element_id, element_type):
    return {"elementId": element_id, "elementType": element_type}


class NotificationTest(HostTestCase):

    def start_client(self, **choices):
        client = NotificationClient()
        self.addCleanup(client.close)
        parameters = {"host": "127.0.0.1", "port": client.port, **choices}
        self.assertEqual(self.host.execute_ok("SetElementNotificationClient", parameters), {"success": True})
        self.addCleanup(self.host.execute, "RemoveElementNotificationClient", {"host": "127.0.0.1", "port": client.port})
        return client

    def create(self, element_type, **fields):
        return self.host.call("Host.CreateElement", {"elementType": element_type, **fields})["elementId"]

    def create_wall(self, x=0.0):
        return self.create("Wall", begCoordinate={"x": x, "y": 20.0}, endCoordinate={"x": x + 4.0, "y": 20.0})

    def move(self, element_id, dx=1.0, dy=0.0):
        self.assertEqual(self.host.call("Host.MoveElement", {"elementId": element_id, "offset": {"x": dx, "y": dy}}), {})

    def test_the_users_changes_reach_a_registered_client(self):
        client = self.start_client()
        wall = self.create_wall()
        slab = self.create("Slab", polygonCoordinates=[{"x": 0, "y": 30}, {"x": 4, "y": 30}, {"x": 4, "y": 34}])
        line = self.create("Line", begCoordinate={"x": 0, "y": 40}, endCoordinate={"x": 3, "y": 41})
        self.move(wall)
        self.assertEqual(self.host.call("Host.DeleteElement", {"elementId": line}), {})

        requests = client.wait_for(5)
        self.assertEqual([json.loads(request["body"]) for request in requests], [
            {"newElements": [event(wall, "Wall")]},
            {"newElements": [event(slab, "Slab")]},
            {"newElements": [event(line, "Line")]},
            {"changedElements": [event(wall, "Wall")]},
            {"deletedElements": [event(line, "Line")]},
        ])
        for request in requests:
            self.assertEqual(request["path"], "/element_notification")
            self.assertEqual(request["headers"]["Content-Type"], "application/json")
            self.assertTrue(request["body"].endswith(b"\n"))

    def test_a_removed_client_hears_nothing_more(self):
        removed = self.start_client()
        staying = NotificationClient()
        self.addCleanup(staying.close)
        self.host.execute_ok("SetElementNotificationClient", {"host": "localhost", "port": staying.port})
        self.addCleanup(self.host.execute, "RemoveElementNotificationClient", {"port": staying.port})

        wall = self.create_wall()
        removed.wait_for(1)
        self.assertEqual(self.host.execute_ok("RemoveElementNotificationClient", {"host": "127.0.0.1", "port": removed.port}),
                         {"success": True})
        self.move(wall)
        # The staying client's events are posted after the removed client's would have been.
        staying.wait_for(2)
        self.assertEqual(removed.messages(), [{"newElements": [event(wall, "Wall")]}])

    def test_a_client_of_modifications_follows_new_and_reopened_projects(self):
        client = self.start_client(notifyOnNewElement=False, notifyOnReservationChanges=False)
        wall = self.create_wall()
        path = os.path.join(self.host.work_folder, "reopened.json")
        self.host.call("Host.SaveProject", {"path": path})
        self.host.call("Host.OpenProject", {"path": path})
        self.move(wall)
        client.wait_for(1)
        self.assertEqual(client.messages(), [{"changedElements": [event(wall, "Wall")]}], "the reopened project's wall is observed")

        self.host.call("Host.NewProject")
        drawn = self.create_wall(10.0)
        self.move(drawn, dy=2.0)
        client.wait_for(2)
        self.assertEqual(client.messages()[1], {"changedElements": [event(drawn, "Wall")]})

    def test_refused_clients(self):
        cases = [
            ({"port": 0}, "Invalid port number."),
            ({"port": 65536}, "Invalid port number."),
            ({"host": "evil.example/steal?x=", "port": 80}, "Invalid 'host' parameter"),
            ({"host": "127.0.0.1:80@evil.example", "port": 80}, "Invalid 'host' parameter"),
            ({"host": "fe80::1", "port": 80}, "Invalid 'host' parameter"),
        ]
        for parameters, message in cases:
            with self.subTest(parameters=parameters):
                answer = self.host.execute_ok("SetElementNotificationClient", parameters)
                self.assertIs(answer["success"], False)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)
                self.assertTrue(answer["error"]["message"].startswith(message), answer)
        answer = self.host.execute_ok("RemoveElementNotificationClient", {"port": 1})
        self.assertEqual(answer["error"]["message"], "No such notification client registered.")

    def test_the_host_refuses_what_a_user_cannot_draw(self):
        answer = self.host.request("Host.CreateElement", {"elementType": "Wall", "begCoordinate": {"x": 1, "y": 1},
                                                          "endCoordinate": {"x": 1, "y": 1}})
        self.assertIs(answer["succeeded"], False)
        self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)
        answer = self.host.request("Host.MoveElement", {"elementId": {"guid": "0badf00d-0000-4000-8000-000000000001"},
                                                        "offset": {"x": 1, "y": 0}})
        self.assertIs(answer["succeeded"], False)


if __name__ == "__main__":
    unittest.main()
