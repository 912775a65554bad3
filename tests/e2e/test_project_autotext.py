"""Autotexts over HTTP on the sample project, as a user's script sees them: the keys a Text can
embed and the names behind them, the property keys of an element, and the autotexts and keywords
that dimension notes offer."""

import unittest

from orvak_host import HostTestCase


class ProjectAutoTextTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")

    def keys(self, parameters=None):
        return self.host.execute_ok("GetAutoTextKeys", parameters or {})["autoTextKeys"]

    def test_every_listed_key_is_unique_and_resolves_back_to_its_name(self):
        keys = self.keys()
        listed = [item["key"] for item in keys]
        self.assertEqual(len(listed), len(set(listed)))
        self.assertIn({"name": "Project Name", "key": "PROJECTNAME"}, keys)
        self.assertTrue(any(key.startswith("PROPERTY-") for key in listed), listed)

        names = self.host.execute_ok("GetAutoTextName", {"keys": listed})["autoTextNames"]
        self.assertEqual(names, [{"name": item["name"]} for item in keys])

    def test_a_wall_adds_the_properties_of_its_type(self):
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]
        common = {item["name"] for item in self.keys()}
        of_wall = {item["name"] for item in self.keys({"elementId": wall})}
        self.assertTrue(common < of_wall, (common, of_wall))
        self.assertIn("Thickness", of_wall - common)

    def test_dimension_notes_list_their_autotexts_in_ascending_order_with_keywords(self):
        autotexts = self.host.execute_ok("GetNoteAutotexts", {"noteOwnerType": "Dimension"})["noteAutotexts"]
        ids = [item["autotextId"] for item in autotexts]
        self.assertEqual(ids, sorted(set(ids)))
        for item in autotexts:
            self.assertEqual(len(item["elementTypes"]), len(set(item["elementTypes"])), item)
        self.assertIn("Door", next(item for item in autotexts if "Window" in item["elementTypes"])["elementTypes"])

        keywords = self.host.execute_ok("GetNoteAutoTextKeywords", {"autoTextIds": ids})["keywords"]
        self.assertEqual(len(keywords), len(ids))
        self.assertTrue(all(item.get("keyword") for item in keywords), keywords)

    def test_a_refused_listing_is_the_whole_answer_of_get_autotext_keys_only(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_AutoText_GetAutoTexts", "code": 0x81060001, "mode": "Always"})
        answer = self.host.execute_ok("GetAutoTextKeys")
        self.assertEqual(answer["error"]["message"], "Failed to retrieve the autotexts.")
        names = self.host.execute_ok("GetAutoTextName", {"keys": ["PROJECTNAME"]})["autoTextNames"]
        self.assertEqual(names[0]["error"]["message"], "Failed to retrieve the autotexts.")


if __name__ == "__main__":
    unittest.main()
