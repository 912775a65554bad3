"""A creation script over HTTP on the sample project: slabs, walls, columns and beams created in
place with their one error, listed afterwards, one undo step each, the Wall tool defaults left as
they were, and one notification request for the walls of one command."""

import time
import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase
from test_notifications import NotificationClient, event


def point(x, y):
    return {"x": x, "y": y}


def created_ids(test, answer, count):
    elements = answer["elements"]
    test.assertEqual(len(elements), count, answer)
    return elements


class CreateWallsAndBeamsTest(HostTestCase):

    def record_of(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})

    def listed(self, element_type):
        return [item["elementId"] for item in self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]]

    def test_a_creation_script_builds_the_model_in_four_steps(self):
        wall_defaults = self.host.call("Host.GetToolDefaults", {"elementType": "Wall"})
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])

        slabs = self.host.execute_ok("CreateSlabs", {"slabsData": [{
            "level": 0.0, "thickness": 0.25,
            "polygonCoordinates": [point(0, 0), point(10, 0), point(10, 8), point(0, 8)],
            "holes": [{"polygonOutline": [point(2, 2), point(4, 2), point(4, 4), point(2, 4)]}],
        }]})
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(0, 0), "endCoordinate": point(10, 0), "height": 2.8, "structureType": "Basic", "thickness": 0.25},
            {"begCoordinate": point(10, 0), "endCoordinate": point(10, 8), "favoriteName": "Exterior Wall 300"},
            {"begCoordinate": point(10, 8), "endCoordinate": point(10, 8)},
            {"begCoordinate": point(10, 8), "endCoordinate": point(0, 8), "arcAngle": 0.4, "zCoordinate": 3.5},
        ]})
        columns = self.host.execute_ok("CreateColumns", {"columnsData": [{"coordinates": {"x": 5, "y": 4, "z": 0}, "height": 2.8}]})
        beams = self.host.execute_ok("CreateBeams", {"beamsData": [
            {"begCoordinate": point(0, 4), "endCoordinate": point(10, 4), "zCoordinate": 2.8, "width": 0.2, "height": 0.4},
        ]})

        created = {}
        for element_type, answer, count in (("Slab", slabs, 1), ("Wall", walls, 4), ("Column", columns, 1), ("Beam", beams, 1)):
            elements = created_ids(self, answer, count)
            created[element_type] = [item["elementId"] for item in elements if "elementId" in item]
        # The one error stands in the zero-length wall's place; the others are made around it.
        self.assertEqual(walls["elements"][2], {"error": {"code": BAD_PARAMETERS,
                                                          "message": "Zero-length wall: 'begCoordinate' and 'endCoordinate' are identical."}})
        self.assertEqual([("elementId" in item) for item in walls["elements"]], [True, True, False, True])
        for element_type, ids in created.items():
            self.assertEqual(len(ids), 3 if element_type == "Wall" else 1, walls)
            listed = self.listed(element_type)
            for element_id in ids:
                self.assertIn(element_id, listed, element_type)

        first, favorite, curved = (self.record_of(element_id) for element_id in created["Wall"])
        self.assertEqual((first["record"]["thickness"], first["record"]["height"]), (0.25, 2.8))
        self.assertEqual((favorite["record"]["thickness"], favorite["layer"]), (0.3, 2), "the favorite's settings")
        self.assertEqual(curved["layer"], first["layer"], "the item after the favorite's is made from the saved defaults")
        self.assertEqual(curved["record"]["angle"], 0.4)
        self.assertEqual((curved["floorInd"], curved["record"]["bottomOffset"]), (1, 0.5), "z 3.5 falls on the story at 3")

        titles = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"][steps_before:]]
        self.assertEqual(titles, ["Create Slab", "Create Wall", "Create Column", "Create Beam"])
        self.assertEqual(self.host.call("Host.GetToolDefaults", {"elementType": "Wall"}), wall_defaults)

    def test_beam_attribute_ids_that_name_nothing_fail_their_item_only(self):
        unknown = {"guid": "0badf00d-0000-4000-8000-000000000002"}
        beams = self.host.execute_ok("CreateBeams", {"beamsData": [
            {"begCoordinate": point(0, 50), "endCoordinate": point(5, 50), "zCoordinate": 0.0, "profileId": unknown},
            {"begCoordinate": point(0, 51), "endCoordinate": point(5, 51), "zCoordinate": 0.0, "slantAngle": 0.2},
        ]})
        self.assertEqual(beams["elements"][0], {"error": {"code": BAD_PARAMETERS, "message": "Invalid attribute reference in 'profileId'."}})
        self.assertIn("elementId", beams["elements"][1])

    def test_out_of_range_and_unknown_names_are_refused_by_the_schema(self):
        count = len(self.listed("Wall"))
        for field, value in (("floorIndex", 40000), ("contourPen", 70000), ("referenceLineLocation", "Middle"),
                             ("linkToSettings", {"homeStoryDifference": -40000})):
            with self.subTest(field=field):
                item = {"begCoordinate": point(0, 60), "endCoordinate": point(4, 60), field: value}
                answer = self.host.execute("CreateWalls", {"wallsData": [item]})
                self.assertFalse(answer["succeeded"], answer)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS, answer)
                self.assertIn(field, answer["error"]["message"])
        self.assertEqual(len(self.listed("Wall")), count, "a refused command made a wall")

    def test_a_notification_client_gets_the_walls_of_one_command_in_one_request(self):
        client = NotificationClient()
        self.addCleanup(client.close)
        parameters = {"host": "127.0.0.1", "port": client.port}
        self.assertEqual(self.host.execute_ok("SetElementNotificationClient", parameters), {"success": True})
        self.addCleanup(self.host.execute, "RemoveElementNotificationClient", parameters)

        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(0, 70 + i), "endCoordinate": point(4, 70 + i)} for i in range(3)]})
        ids = [item["elementId"] for item in walls["elements"]]
        self.assertEqual(len(ids), 3, walls)
        client.wait_for(1)
        # A second request for the same walls would follow at once: give it the time to arrive.
        time.sleep(0.5)
        self.assertEqual(client.messages(), [{"newElements": [event(element_id, "Wall") for element_id in ids]}])


if __name__ == "__main__":
    unittest.main()
