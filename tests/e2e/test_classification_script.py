"""A script's round through classifications: it imports a system with a two-level tree (the
import tells the new guids), classifies two walls, a building material and the slab tool
default with its items, finds the walls by item, renames an item (the walls keep it) and deletes
the system, after which nothing is classified in it; each changing command is one undo step. The
property import tells the definitions it created the same way."""

import unittest

from orvak_host import SavedSampleTestCase

NULL_GUID = "00000000-0000-0000-0000-000000000000"

SYSTEM_XML = """<?xml version="1.0" encoding="UTF-8"?>
<ClassificationSystems>
  <ClassificationSystem guid="{system}" name="Script Classes" version="2" date="2026-03-01">
    <Item guid="{walls}" id="10" name="Walls">
      <Item guid="{outer}" id="10.1" name="Outer walls"/>
      <Item guid="{inner}" id="10.2" name="Inner walls"/>
    </Item>
    <Item guid="{slabs}" id="20" name="Slabs"/>
  </ClassificationSystem>
</ClassificationSystems>"""

GUIDS = {name: "5C819700-0000-4000-8000-00000000000%d" % n
         for n, name in enumerate(("system", "walls", "outer", "inner", "slabs"), start=1)}

# What Archicad's Classification Manager exports: texts as elements, no guids, two levels of items.
EXPORT_XML = """<?xml version="1.0" encoding="UTF-8"?>
<BuildingInformation>
  <Classification>
    <System>
      <Name>Exported Classes</Name>
      <EditionVersion>3.0</EditionVersion>
      <EditionDate><Year>2026</Year><Month>4</Month><Day>1</Day></EditionDate>
      <Description>Classes a Classification Manager wrote</Description>
      <Source>https://example.org/classes</Source>
      <Items>
        <Item>
          <ID>10</ID>
          <Name>Walls</Name>
          <Description>Vertical elements</Description>
          <Children>
            <Item><ID>10.1</ID><Name>Outer walls</Name><Description/></Item>
          </Children>
        </Item>
        <Item><ID>20</ID><Name>Slabs</Name></Item>
      </Items>
    </System>
  </Classification>
</BuildingInformation>"""

PROPERTY_XML = """<?xml version="1.0" encoding="UTF-8"?>
<PropertyGroups>
  <PropertyGroup name="Script Data">
    <PropertyDefinition name="Supplier" collectionType="Single" valueType="String"/>
    <PropertyDefinition name="Batch" collectionType="Single" valueType="Integer"/>
  </PropertyGroup>
</PropertyGroups>"""


def guid_ids(guids):
    return [{"guid": guid} for guid in guids]


class ClassificationScriptTest(SavedSampleTestCase):

    def titles_since(self, count):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"][count:]]

    def import_classifications(self, xml, policy):
        return self.host.execute_ok("ImportClassificationsXml", {
            "xml": xml, "systemConflictPolicy": policy, "itemConflictPolicy": policy})

    def items_of(self, elements, system):
        answer = self.host.execute_ok("GetClassificationsOfElements", {
            "elements": [{"elementId": element} for element in elements],
            "classificationSystemIds": [{"classificationSystemId": system}]})
        # The item's id, or the error item in its place.
        return [entry["classificationIds"][0].get("classificationItemId", entry["classificationIds"][0])
                for entry in answer["elementClassifications"]]

    def classification(self, system, item):
        return {"classificationSystemId": system, "classificationItemId": item}

    def test_classify_rename_and_delete_a_system(self):
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        imported = self.import_classifications(SYSTEM_XML.format(**GUIDS), "replace")
        order = ("system", "walls", "outer", "inner", "slabs")
        self.assertEqual(imported, {"executionResult": {"success": True},
                                    "created": guid_ids(GUIDS[name] for name in order), "removed": []})
        self.assertEqual(self.titles_since(steps), ["ImportClassificationsXml"])
        systems = self.host.execute_ok("GetAllClassificationSystems")["classificationSystems"]
        [listed] = [entry for entry in systems if entry["name"] == "Script Classes"]
        self.assertEqual((listed["classificationSystemId"]["guid"], listed["version"]), (GUIDS["system"], "2"))

        # The same system again with "skip" keeps the project's one; text that is no XML changes nothing.
        skipped = self.import_classifications(SYSTEM_XML.format(**{name: guid.replace("5C81", "5C82") for name, guid in GUIDS.items()}), "skip")
        self.assertEqual(skipped, {"executionResult": {"success": True}, "created": [], "removed": []})
        malformed = self.import_classifications("<ClassificationSystems>\n<ClassificationSystem", "replace")
        self.assertEqual(malformed, {"executionResult": {"success": False, "error": {"code": -2130313112, "message": "invalid classification XML"}},
                                     "created": [], "removed": []})
        self.assertEqual(self.host.call("Host.GetReportLines")["lines"][-1],
                         "The classification XML was not imported: line 2: not well-formed XML: Error parsing start element tag")

        system, walls, outer, inner, slabs = ({"guid": GUIDS[name]} for name in order)
        first, second, third = [item["elementId"] for item in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][:3]]
        [material] = [header["attributeId"] for header in
                      self.host.execute_ok("GetAttributesByType", {"attributeType": "BuildingMaterial"})["attributes"][:1]]
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])

        done = self.host.execute_ok("SetClassificationsOfElements", {"elementClassifications": [
            {"elementId": first, "classificationId": self.classification(system, outer)},
            {"elementId": second, "classificationId": self.classification(system, inner)}]})
        self.assertEqual(done, {"executionResults": [{"success": True}] * 2})
        self.assertEqual(self.items_of([first, second, third], system), [outer, inner, {"guid": NULL_GUID}])
        by_item = self.host.execute_ok("GetElementsByClassification", {"classificationItemIds": [
            {"classificationItemId": item} for item in (outer, inner, walls)]})
        self.assertEqual(by_item, {"elementsOfClassificationItems": [
            {"elements": [{"elementId": first}]}, {"elements": [{"elementId": second}]}, {"elements": []}]})

        done = self.host.execute_ok("SetClassificationsOfAttributes", {"attributeClassifications": [
            {"attributeId": material, "classificationId": self.classification(system, walls)}]})
        self.assertEqual(done, {"executionResults": [{"success": True}]})
        done = self.host.execute_ok("SetClassificationsOfElementDefaults", {"elementDefaultClassifications": [
            {"elementType": "Slab", "classificationId": self.classification(system, slabs)}]})
        self.assertEqual(done, {"executionResults": [{"success": True}]})
        self.assertIn(self.classification(system, walls), self.attribute_classifications(material))
        self.assertIn(self.classification(system, slabs), self.slab_default_classifications())

        # A renamed item keeps its guid, so the walls keep it.
        done = self.host.execute_ok("UpdateClassificationItems", {"classificationItems": [
            {"classificationItemId": outer, "id": "10.10", "name": "Exterior walls"}]})
        self.assertEqual(done, {"executionResults": [{"success": True}]})
        self.assertEqual(self.items_of([first, second], system), [outer, inner])

        done = self.host.execute_ok("DeleteClassificationSystems", {"classificationSystemIds": [{"classificationSystemId": system}]})
        self.assertEqual(done, {"executionResults": [{"success": True}]})
        self.assertNotIn("Script Classes", [entry["name"] for entry in self.host.execute_ok("GetAllClassificationSystems")["classificationSystems"]])
        gone = self.host.execute_ok("GetElementsByClassification", {"classificationItemIds": [{"classificationItemId": outer}]})
        self.assertIn("error", gone["elementsOfClassificationItems"][0])
        self.assertTrue(all("error" in item for item in self.items_of([first, second], system)))
        self.assertNotIn(system, [entry["classificationSystemId"] for entry in self.attribute_classifications(material)])
        self.assertNotIn(system, [entry["classificationSystemId"] for entry in self.slab_default_classifications()])

        self.assertEqual(self.titles_since(steps), [
            "SetClassificationsOfElementsCommand", "SetClassificationsOfAttributesCommand",
            "SetClassificationsOfElementDefaultsCommand", "UpdateClassificationItems", "DeleteClassificationSystemsCommand"])

        # Undoing the deletion brings the walls' items back.
        self.host.call("Host.Undo")
        self.assertEqual(self.items_of([first, second, third], system), [outer, inner, {"guid": NULL_GUID}])

    def test_created_system_is_listed_and_undone_as_one_step(self):
        # No command lists a system's items, so the round above takes its item guids from the
        # import; a system made with CreateClassificationSystems shows in the listing with its tree
        # made in the same step, and one undo takes both back.
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        done = self.host.execute_ok("CreateClassificationSystems", {"classificationSystemsWithItems": [{
            "classificationSystem": {"name": "Made Classes", "version": "1", "date": "0800-3-7"},
            "classificationItems": [{"id": "1", "name": "Walls", "children": [{"id": "1.1", "name": "Outer"}]},
                                    {"id": "2", "name": "Slabs"}]}]})
        self.assertEqual(done, {"executionResults": [{"success": True}]})
        self.assertEqual(self.titles_since(steps), ["CreateClassificationSystemsCommand"])
        listed = [entry for entry in self.host.execute_ok("GetAllClassificationSystems")["classificationSystems"]
                  if entry["name"] == "Made Classes"]
        self.assertEqual([(entry["version"], entry["date"]) for entry in listed], [("1", "0800-03-07")])

        # Its guid is what replacing it by import removes, with its three items after it.
        system = listed[0]["classificationSystemId"]
        replaced = self.import_classifications(
            '<ClassificationSystems><ClassificationSystem name="Made Classes"/></ClassificationSystems>', "replace")
        self.assertTrue(replaced["executionResult"]["success"])
        self.assertEqual(replaced["removed"][0], system)
        self.assertEqual(len(replaced["removed"]), 4)
        self.host.call("Host.Undo")
        self.host.call("Host.Undo")
        self.assertNotIn("Made Classes", [entry["name"] for entry in
                                          self.host.execute_ok("GetAllClassificationSystems")["classificationSystems"]])

    def attribute_classifications(self, attribute):
        answer = self.host.execute_ok("GetClassificationsOfAttributes", {"attributeIds": [{"attributeId": attribute}]})
        return answer["attributeClassifications"][0]["classificationIds"]

    def slab_default_classifications(self):
        answer = self.host.execute_ok("GetClassificationsOfToolDefaults", {"elementTypes": ["Slab"]})
        return answer["classificationsOfToolDefaults"][0]["classificationIds"]

    def test_property_import_tells_the_definitions_it_created(self):
        def import_properties(xml, policy):
            return self.host.execute_ok("ImportPropertiesXml", {"xml": xml, "conflictPolicy": policy})

        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        imported = import_properties(PROPERTY_XML, "replace")
        self.assertEqual(imported["executionResult"], {"success": True})
        self.assertEqual(imported["removed"], [])
        self.assertEqual(self.titles_since(steps), ["ImportPropertiesXml"])
        custom = self.host.execute_ok("GetAllProperties", {"propertyTypes": ["Custom"]})["properties"]
        names = {definition["propertyId"]["guid"]: definition["propertyName"] for definition in custom}
        self.assertEqual([names.get(entry["guid"]) for entry in imported["created"]], ["Supplier", "Batch"])

        self.assertEqual(import_properties(PROPERTY_XML, "skip"), {"executionResult": {"success": True}, "created": [], "removed": []})
        self.assertEqual(import_properties("<PropertyGroups>", "replace"), {
            "executionResult": {"success": False, "error": {"code": -2130313112, "message": "invalid property XML"}},
            "created": [], "removed": []})
        refused = import_properties(PROPERTY_XML.replace(' valueType="Integer"', ''), "replace")
        self.assertEqual(refused["executionResult"]["error"]["message"], "invalid property XML")
        # Archicad's answer is the code alone; the report window tells the line and the element.
        self.assertEqual(self.host.call("Host.GetReportLines")["lines"][-1], "The property XML was not imported: line 5, "
                         "PropertyGroups/PropertyGroup[1]/PropertyDefinition[2]: the attribute \"valueType\" is missing")

    def test_a_classification_manager_export_comes_in_with_its_tree(self):
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        imported = self.import_classifications(EXPORT_XML, "replace")
        self.assertEqual(imported["executionResult"], {"success": True})
        self.assertEqual(imported["removed"], [])
        self.assertEqual(len(imported["created"]), 4)
        self.assertEqual(self.titles_since(steps), ["ImportClassificationsXml"])
        # The system first, then each item before its children: 10, 10.1, 20.
        system, walls, outer, slabs = imported["created"]
        systems = self.host.execute_ok("GetAllClassificationSystems")["classificationSystems"]
        [listed] = [entry for entry in systems if entry["name"] == "Exported Classes"]
        self.assertEqual(listed["classificationSystemId"], system)
        self.assertEqual((listed["version"], listed["description"], listed["source"], listed["date"]),
                         ("3.0", "Classes a Classification Manager wrote", "https://example.org/classes", "2026-04-01"))
        parents = self.host.execute_ok("GetClassificationItemParents", {"classificationItemIds": [
            {"classificationItemId": item} for item in (walls, outer, slabs)]})["classificationItemParents"]
        self.assertEqual(parents, [{"classificationSystemId": system}, {"classificationSystemId": system, "parentClassificationItemId": walls},
                                   {"classificationSystemId": system}])
        # A wall classified with an imported item is found by it.
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]
        self.assertEqual(self.host.execute_ok("SetClassificationsOfElements", {"elementClassifications": [
            {"elementId": wall, "classificationId": self.classification(system, outer)}]}), {"executionResults": [{"success": True}]})
        self.assertEqual(self.items_of([wall], system), [outer])

        # A file that Archicad cannot read is refused whole, naming the line and the element.
        broken = EXPORT_XML.replace("<Name>Exported Classes</Name>", "<Name>Broken</Name>").replace("<ID>20</ID>", "")
        refused = self.import_classifications(broken, "replace")
        self.assertEqual(refused, {"executionResult": {"success": False, "error": {"code": -2130313112, "message": "invalid classification XML"}},
                                   "created": [], "removed": []})
        self.assertEqual(self.host.call("Host.GetReportLines")["lines"][-1],
                         "The classification XML was not imported: line 19, BuildingInformation/Classification[1]/System[1]/Items[1]/Item[2]: "
                         "the element <ID> is missing")
        self.assertNotIn("Broken", [entry["name"] for entry in self.host.execute_ok("GetAllClassificationSystems")["classificationSystems"]])


if __name__ == "__main__":
    unittest.main()
