"""The add-on's menus, chosen through the host as a person at Archicad would."""

import json
import os
import unittest

from orvak_host import ADDON_VERSION, HostTestCase, wait_until

RESOURCES = os.path.join(os.path.dirname(__file__), "..", "..", "archicad-addon", "Resources", "OrvakAddOn.rc.json")
ABOUT_MENU, PALETTE_MENU, UPDATE_MENU = 32001, 32002, 32003
ABOUT_DIALOG, SCRIPT_PALETTE = 32003, 32004
INFORMATION_ALERT = -3
STILL_CHECKING = "Orvak is still checking GitHub for the latest release."


def update_strings():
    with open(RESOURCES, encoding="utf-8") as file:
        return json.load(file)["strings"]["32011"]


class MenuTest(HostTestCase):

    def choose(self, menu, item=1):
        self.assertEqual(self.host.call("Host.ChooseMenuItem", {"menuResId": menu, "itemIndex": item}), {"handlerResult": 0})

    def dialogs(self):
        return self.host.call("Host.GetDialogs")["dialogs"]

    def alerts(self):
        return self.host.call("Host.GetAlerts")["alerts"]

    def script_palette(self):
        palettes = [p for p in self.host.call("Host.GetPalettes")["palettes"] if p["resId"] == SCRIPT_PALETTE]
        self.assertEqual(len(palettes), 1, palettes)
        return palettes[0]

    def palette_menu_checked(self):
        menu = next(m for m in self.host.call("Host.GetMenus")["menus"] if m["menuResId"] == PALETTE_MENU)
        return menu["items"][0]["checked"]

    def test_about_dialog_shows_version_and_port(self):
        self.host.call("Host.ClearDialogs")
        self.choose(ABOUT_MENU)
        dialogs = self.dialogs()
        self.assertEqual([(d["kind"], d["resId"]) for d in dialogs], [("modal", ABOUT_DIALOG)])
        text = next(item["text"] for item in dialogs[0]["items"] if item["index"] == 4)
        self.assertIn(ADDON_VERSION, text)
        self.assertIn(str(self.host.port), text)

    def test_single_item_menus_ignore_other_items(self):
        self.host.call("Host.ClearDialogs")
        self.host.call("Host.ClearAlerts")
        for menu in (ABOUT_MENU, UPDATE_MENU):
            self.choose(menu, 2)
        self.assertEqual(self.dialogs(), [])
        self.assertEqual(self.alerts(), [])

    def test_palette_menu_toggles_visibility_and_check_mark(self):
        before = self.script_palette()["visible"]
        for expected in (not before, before):
            self.choose(PALETTE_MENU)
            self.assertEqual(self.script_palette()["visible"], expected)
            self.assertEqual(self.palette_menu_checked(), expected)

    def test_update_menu_with_unreachable_release_check_says_it_could_not_check(self):
        def finished_alert():
            self.host.call("Host.ClearAlerts")
            self.choose(UPDATE_MENU)
            alerts = self.alerts()
            self.assertEqual(len(alerts), 1, alerts)
            return alerts[0] if alerts[0]["message"] != STILL_CHECKING else None

        alert = wait_until(finished_alert)
        self.assertIsNotNone(alert, "the release check never finished")
        strings = update_strings()
        self.assertEqual(alert["kind"], INFORMATION_ALERT)
        self.assertEqual(alert["title"], strings[5])
        self.assertEqual(alert["message"], "Orvak could not check GitHub for a newer release.")
        self.assertEqual(alert["message"], strings[8])
        self.assertEqual(alert["detail"], strings[9].replace("%T", ADDON_VERSION))
        self.assertNotIn("latest release", alert["message"] + alert["detail"])
        self.assertEqual(alert["buttons"], [strings[7], "", ""])
        # The run button claims no update either way: the ordinary run icon.
        run_button = self.script_palette()["items"][2]
        self.assertEqual(run_button["text"], "icon:32504")


if __name__ == "__main__":
    unittest.main()
