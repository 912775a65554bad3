"""A script reorganises the sample's Layout Book: it reads the tree, moves "Sections" after "Plans"
within their subset "Architecture" (Archicad ignores a reorder within the parent, so the command
goes through a detour folder), reads the tree again and finds the parents of items. Every answer is
checked against the command's response schema."""

import unittest

from orvak_host import BAD_PARAMETERS, GENERAL_FAILURE, SavedSampleTestCase


def children(item):
    return [entry["navigatorItem"] for entry in item.get("children", [])]


def named(items, name):
    return next(item for item in items if item["name"] == name)


class NavTreeTest(SavedSampleTestCase):

    def tree(self, map_id, **options):
        return self.host.execute_ok("GetNavigatorItemTree", {"navigatorMapId": map_id, **options})["navigatorItemTree"]

    def architecture(self):
        return named(children(self.tree("LayoutBook")), "Architecture")

    def move(self, item, parent, previous=None):
        parameters = {"navigatorItemIdToMove": item["navigatorItemId"], "parentNavigatorItemId": parent["navigatorItemId"]}
        if previous is not None:
            parameters["previousNavigatorItemId"] = previous["navigatorItemId"]
        return self.host.execute_ok("MoveNavigatorItem", parameters)

    def test_sections_go_after_plans_within_their_subset(self):
        book = self.tree("LayoutBook", includeChildCount=True)
        self.assertEqual(book["type"], "BookItem")
        self.assertEqual(book["childCount"], len(children(book)))
        subset = named(children(book), "Architecture")
        self.assertEqual(subset["type"], "SubSetItem")
        layouts = children(subset)
        self.assertEqual([layout["name"] for layout in layouts], ["Sections", "Plans"])
        self.assertEqual([layout["uiId"] for layout in layouts], ["A.01", "A.02"])
        for layout in layouts:
            self.assertEqual((layout["type"], layout["childCount"], layout["prefix"]), ("LayoutItem", 0, ""))
            self.assertNotIn("children", layout)
        top_level = [item["name"] for item in children(book)]

        sections, plans = layouts
        self.host.call("Host.ClearCallLog")
        self.assertEqual(self.move(sections, subset, plans), {"success": True})
        moves = [call["key"] for call in self.host.call("Host.GetCallLog", {"function": "ACAPI_Navigator_SetNavigatorItemPosition"})["calls"]]
        guid = lambda item: item["navigatorItemId"]["guid"]
        asked = f"{guid(sections)} under {guid(subset)} after {guid(plans)}"
        # Archicad ignores the reorder, so the item goes out to the book and back.
        self.assertEqual(moves, [asked, f"{guid(sections)} under {guid(book)} first", asked])
        self.assertEqual([layout["name"] for layout in children(self.architecture())], ["Plans", "Sections"])
        # The detour leaves nothing behind in the folder it went through.
        self.assertEqual([item["name"] for item in children(self.tree("LayoutBook"))], top_level)

        parents = self.host.execute_ok("GetNavigatorParentItems", {"navigatorItemIds": [
            {"navigatorItemId": sections["navigatorItemId"]}, {"navigatorItemId": book["navigatorItemId"]}]})["parentItems"]
        self.assertEqual(parents[0], {"navigatorItemId": subset["navigatorItemId"], "type": "SubSetItem", "name": "Architecture"})
        self.assertEqual(parents[1], {"error": {"code": BAD_PARAMETERS, "message": "The navigator item has no parent."}})

        # The move is one step: the user's Undo puts the subset's order back.
        self.host.call("Host.Undo")
        self.assertEqual([layout["name"] for layout in children(self.architecture())], ["Sections", "Plans"])

    def test_moving_a_layout_out_of_its_subset_and_refusals_that_change_nothing(self):
        book = self.tree("LayoutBook")
        subset = named(children(book), "Architecture")
        sections, plans = children(subset)
        self.assertEqual(self.move(plans, book), {"success": True})
        self.assertEqual([layout["name"] for layout in children(self.architecture())], ["Sections"])
        self.assertIn("Plans", [item["name"] for item in children(self.tree("LayoutBook"))])

        refused = self.move(sections, subset, sections)
        self.assertEqual(refused["error"], {"code": BAD_PARAMETERS, "message": "previousNavigatorItemId cannot be the item to move."})
        refused = self.move(sections, subset, plans)
        self.assertEqual(refused["error"]["message"], "previousNavigatorItemId must be a child of parentNavigatorItemId.")

    def test_story_items_show_their_floor_numbers_and_have_no_folder_to_reorder_through(self):
        project_map = self.tree("ProjectMap")
        stories = [item for item in children(project_map) if item["type"] == "StoryItem"]
        self.assertEqual([(story["name"], story["prefix"]) for story in stories], [("Ground Floor", "0"), ("First Floor", "1")])
        section = named(children(project_map), "Section A-A")
        self.assertEqual(section["prefix"], "")
        self.assertNotIn("sourceNavigatorItemId", section)

        refused = self.move(stories[0], project_map, stories[1])
        self.assertEqual(refused["error"]["code"], GENERAL_FAILURE)
        self.assertEqual(children(self.tree("ProjectMap")), children(project_map))

    def test_an_unknown_publisher_set_is_refused(self):
        answer = self.host.execute_ok("GetNavigatorItemTree", {"navigatorMapId": "PublisherSets", "publisherSetName": "No Such Set"})
        self.assertEqual(answer, {"error": {"code": -7003, "message": "Not valid publisher set name."}})
        first = self.tree("PublisherSets")
        self.assertEqual(first["name"], "Sample PDF Set")
        self.assertEqual([item["name"] for item in children(first)], ["Sections", "Plans"])


if __name__ == "__main__":
    unittest.main()
