"""Keynotes as a script builds and reads them over HTTP: folders and items made by the editing
commands agree with the tree and the autotext tokens; a keynote label carries the tokens and
its leader; a refused title either takes the new item out or names the item it had to keep; in a
shared project the keynotes change only for the member who reserved them; the keynotes travel
with the saved project."""

import unittest

from orvak_host import SavedSampleTestCase

FIELDS = ["key", "title", "description", "reference"]


def folder_id(guid):
    return {"keynoteFolderId": {"guid": guid}}


def item_id(guid):
    return {"keynoteItemId": {"guid": guid}}


class KeynotesTest(SavedSampleTestCase):
    folder_prefix = "keynotes-"

    def tree(self):
        return self.host.execute_ok("GetKeynoteTree", {})

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def create_folder(self, key, title, parent=None):
        data = {"key": key, "title": title}
        if parent is not None:
            data["parentFolderId"] = {"guid": parent}
        answer = self.host.execute_ok("CreateKeynoteFolders", {"foldersData": [data]})
        return answer["keynoteFolderIdsOrErrors"][0]["keynoteFolderId"]["guid"]

    def test_created_folders_and_items_agree_with_the_tree_and_the_tokens(self):
        top = self.create_folder("10", "Specialties")
        nested = self.create_folder("10.1", "Signage", top)
        answer = self.host.execute_ok("CreateKeynoteItems", {"itemsData": [
            {"parentFolderId": {"guid": nested}, "key": "10.1.1", "title": "Door sign", "description": "Engraved", "reference": "R-10"},
            {"key": "G.1", "title": "General note"},
        ]})
        sign, general = [entry["keynoteItemId"]["guid"] for entry in answer["keynoteItemIdsOrErrors"]]

        tree = self.tree()
        self.assertEqual([folder["key"] for folder in tree["foldersInRoot"]], ["03", "09", "10"])
        specialties = tree["foldersInRoot"][2]
        self.assertEqual(specialties["keynoteFolderId"]["guid"], top)
        self.assertEqual(specialties["items"], [])
        signage, = specialties["subFolders"]
        self.assertEqual(signage["keynoteFolderId"]["guid"], nested)
        self.assertEqual(signage["items"], [{"keynoteItemId": {"guid": sign}, "key": "10.1.1", "title": "Door sign",
                                             "description": "Engraved", "reference": "R-10", "uiText": "10.1.1 - Door sign"}])
        self.assertEqual([item["keynoteItemId"]["guid"] for item in tree["itemsInRoot"]], [general])

        tokens = self.host.execute_ok("GetKeynoteAutoTexts", {"keynoteItems": [item_id(sign), item_id(general)]})["autoTexts"]
        self.assertEqual(len(tokens), 2)
        for record, guid in zip(tokens, [sign, general]):
            self.assertEqual(sorted(record), sorted(field + "Token" for field in FIELDS))
            self.assertEqual(len(set(record.values())), 4)
            for token in record.values():
                self.assertIn(guid, token)
        # Each request is one step, undone like any other.
        self.assertEqual(self.undo_titles()[-3:], ["Create Keynote Folders", "Create Keynote Folders", "Create Keynote Items"])
        self.host.call("Host.Undo")
        self.assertEqual(self.tree()["itemsInRoot"], [])

    def test_a_keynote_label_shows_the_four_tokens_at_its_leader(self):
        item = self.tree()["foldersInRoot"][0]["items"][0]["keynoteItemId"]["guid"]
        tokens = self.host.execute_ok("GetKeynoteAutoTexts", {"keynoteItems": [item_id(item)]})["autoTexts"][0]
        steps_before = len(self.undo_titles())

        answer = self.host.execute_ok("CreateKeynoteLabels", {"labelsData": [{"keynoteItemId": {"guid": item}, "position": {"x": 2, "y": 3}}]})
        label = answer["elements"][0]["elementId"]
        self.assertEqual(self.undo_titles()[steps_before:], ["Create Keynote Labels"])

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": label}], "fields": ["details"]})
        shown = details["detailsOfElements"][0]["details"]
        self.assertEqual(shown["labelClass"], "Text")
        self.assertEqual(shown["text"], "\n".join(tokens[field + "Token"] for field in FIELDS))
        leader = shown["leaderLine"]
        self.assertEqual(leader["begCoordinate"], {"x": 2, "y": 3})
        self.assertEqual(leader["midCoordinate"], {"x": 3, "y": 3.5})
        self.assertEqual(leader["endCoordinate"], {"x": 5, "y": 3.5})

        chosen = self.host.execute_ok("CreateKeynoteLabels", {"labelsData": [
            {"keynoteItemId": {"guid": item}, "position": {"x": 0, "y": 0}, "contentFields": ["Reference", "Key", "Key"]}]})
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": chosen["elements"], "fields": ["details"]})
        self.assertEqual(details["detailsOfElements"][0]["details"]["text"],
                         "\n".join([tokens["referenceToken"], tokens["keyToken"], tokens["keyToken"]]))

    def test_a_refused_title_takes_the_item_out_and_no_item_takes_a_key_its_folder_holds(self):
        concrete = self.tree()["foldersInRoot"][0]
        folder = {"guid": concrete["keynoteFolderId"]["guid"]}
        self.host.call("Host.InjectFault", {"function": "ACAPI::Keynote::KeynoteItem::SetTitle", "code": 0x81060133 - (1 << 32), "mode": "Always"})
        answer = self.host.execute_ok("CreateKeynoteItems", {"itemsData": [
            {"parentFolderId": folder, "key": "03.30", "title": "Grout"},
            {"parentFolderId": folder, "key": "03.10", "title": "Again"},
        ]})["keynoteItemIdsOrErrors"]
        self.host.call("Host.ClearFaults")
        removed, taken = [entry["error"] for entry in answer]
        self.assertEqual(removed["code"], 0x81060133 - (1 << 32))
        self.assertIn("not created", removed["message"])
        self.assertEqual(taken, {"code": 0x81060068 - (1 << 32), "message": "Another item of the folder already has this key."})

        # Archicad removes items by key: were two of a folder to share one, neither could be deleted.
        items = self.tree()["foldersInRoot"][0]["items"]
        self.assertEqual([item["key"] for item in items], ["03.10", "03.20"])
        lintel = items[1]["keynoteItemId"]
        refused = self.host.execute_ok("ModifyKeynoteItems", {"itemsData": [{"keynoteItemId": lintel, "key": "03.10", "title": "Lintel"}]})
        self.assertEqual(refused["executionResults"], [{"success": False, "error": {
            "code": 0x81060068 - (1 << 32), "message": "Another item of the folder already has this key."}}])
        self.assertEqual([(item["key"], item["title"]) for item in self.tree()["foldersInRoot"][0]["items"]],
                         [("03.10", "Cast-in-place concrete"), ("03.20", "Precast lintel")])
        deleted = self.host.execute_ok("DeleteKeynoteItems", {"keynoteItemIds": [{"keynoteItemId": lintel}]})
        self.assertEqual(deleted["executionResults"], [{"success": True}])
        self.assertEqual([item["key"] for item in self.tree()["foldersInRoot"][0]["items"]], ["03.10"])

    def test_a_shared_project_changes_keynotes_only_for_the_member_who_reserved_them(self):
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "currentMember": {"userId": 1, "userName": "anna"},
                                                   "members": [{"userId": 2, "userName": "ben"}]})
        before = self.tree()
        item = before["foldersInRoot"][0]["items"][0]
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        no_access = 0x81060133 - (1 << 32)
        modified = self.host.execute_ok("ModifyKeynoteItems", {"itemsData": [{"keynoteItemId": item["keynoteItemId"], "title": "CIP concrete"}]})
        self.assertEqual(modified, {"executionResults": [{"success": False, "error": {"code": 0x81060001 - (1 << 32), "message": "Failed to modify the keynote item."}}]})
        created = self.host.execute_ok("CreateKeynoteFolders", {"foldersData": [{"key": "12", "title": "Furnishings"}]})
        self.assertEqual(created, {"keynoteFolderIdsOrErrors": [{"error": {"code": no_access, "message": "Failed to create the keynote folder."}}]})
        deleted = self.host.execute_ok("DeleteKeynoteItems", {"keynoteItemIds": [{"keynoteItemId": item["keynoteItemId"]}]})
        self.assertEqual(deleted, {"executionResults": [{"success": False, "error": {"code": no_access, "message": "Failed to delete the keynote item."}}]})
        self.assertEqual(self.tree(), before)
        # Each request still runs its one step, as it does when every element fails; Undo finds nothing of them.
        self.assertEqual(self.undo_titles()[steps:], ["Modify Keynote Items", "Create Keynote Folders", "Delete Keynote Items"])

        self.assertEqual(self.host.execute_ok("ReserveLockableObjectSet", {"objectSetName": "Keynotes"}), {"executionResult": {"success": True}})
        modified = self.host.execute_ok("ModifyKeynoteItems", {"itemsData": [{"keynoteItemId": item["keynoteItemId"], "title": "CIP concrete"}]})
        self.assertEqual(modified, {"executionResults": [{"success": True}]})
        self.assertEqual(self.tree()["foldersInRoot"][0]["items"][0]["title"], "CIP concrete")

    def test_keynotes_are_saved_with_the_project(self):
        self.create_folder("11", "Equipment")
        before = self.tree()
        path = self.path("WithKeynotes.pln")
        self.host.call("Host.SaveProject", {"path": path})
        self.host.call("Host.OpenProject", {"path": self.sample})
        self.assertNotEqual(self.tree(), before)
        self.host.call("Host.OpenProject", {"path": path})
        self.assertEqual(self.tree(), before)


if __name__ == "__main__":
    unittest.main()
