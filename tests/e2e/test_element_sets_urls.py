"""Element sets and web links over HTTP on the sample project: a URL of 511 bytes is stored and
read back while one of 512 is refused by its length; element sets are made, found from their
elements, read and deleted, and a second delete of the same set is refused; another add-on's set
is neither found nor deleted."""

import unittest

from orvak_host import HostTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
EAST_WALL = {"guid": "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"}
WEST_WALL = {"guid": "598DF79F-252C-44A9-852F-7F0A26A58C8A"}


def items(*ids):
    return [{"elementId": i} for i in ids]


def sets(*ids):
    return [{"elementSetId": i} for i in ids]


class ElementSetsAndURLsTest(HostTestCase):

    def test_url_of_511_bytes_is_stored_and_512_refused(self):
        url511 = "https://example.com/" + "a" * 491
        answer = self.host.execute_ok("SetURLReferencesOfElements", {"elementsWithURLReferences": [
            {"elementId": SOUTH_WALL, "url": url511 + "b"},
            {"elementId": SOUTH_WALL, "url": url511, "description": "Datasheet"}]})
        self.assertEqual(answer["executionResults"], [
            {"success": False, "error": {"code": 0x81060068 - 2**32, "message": "url is longer than 511 bytes in UTF-8 (512 bytes)."}},
            {"success": True}])
        read = self.host.execute_ok("GetURLReferencesOfElements", {"elements": items(SOUTH_WALL, EAST_WALL)})["urlReferences"]
        self.assertEqual(read[0], {"url": url511, "description": "Datasheet"})
        self.assertEqual(read[1]["error"]["message"], "The element does not hold a URL reference.")

    def test_element_sets_are_made_found_read_and_deleted_once(self):
        made = self.host.execute_ok("CreateElementSets", {"elementSets": [{"elements": items(EAST_WALL, WEST_WALL)}]})["elementSets"]
        set_id = made[0]["elementSetId"]
        found = self.host.execute_ok("GetElementSetsOfElements", {"elements": items(WEST_WALL)})["elementSetsOfElements"]
        self.assertIn({"elementSetId": set_id}, found[0]["elementSets"])
        data = self.host.execute_ok("GetElementSetData", {"elementSets": sets(set_id)})["elementSets"]
        self.assertEqual(data, [{"elements": items(EAST_WALL, WEST_WALL), "userData": {"dataVersion": 0, "platformSign": 0, "data": ""}}])
        deleted = self.host.execute_ok("DeleteElementSets", {"elementSets": sets(set_id)})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        again = self.host.execute_ok("DeleteElementSets", {"elementSets": sets(set_id)})["executionResults"]
        self.assertEqual(again[0]["error"]["message"], "The element set is already deleted.")
        found = self.host.execute_ok("GetElementSetsOfElements", {"elements": items(WEST_WALL)})["elementSetsOfElements"]
        self.assertNotIn({"elementSetId": set_id}, found[0]["elementSets"])

    def test_set_of_another_add_on_is_not_found_nor_deleted(self):
        other = self.host.call("Host.CreateElementSet", {"addOnName": "Other Add-On", "elements": items(SOUTH_WALL)})["elementSetId"]
        found = self.host.execute_ok("GetElementSetsOfElements", {"elements": items(SOUTH_WALL)})["elementSetsOfElements"]
        self.assertNotIn({"elementSetId": other}, found[0]["elementSets"])
        refused = self.host.execute_ok("DeleteElementSets", {"elementSets": sets(other)})["executionResults"][0]
        self.assertEqual(refused["error"]["code"], 0x81060132 - 2**32)


if __name__ == "__main__":
    unittest.main()
