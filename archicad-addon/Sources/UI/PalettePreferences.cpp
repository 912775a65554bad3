// What the script palette keeps between Archicad's runs: the user's scripts, the selection,
// the shortcut slots and their labels, as one line-per-value text record.
#include "UI/OrvakPalette.hpp"

#include "ACAPI/APIPreferences.hpp"
#include "GSRoot/ValueToStr.hpp"

#include <vector>

namespace {

// Version 10 ends with the selection line, 11 adds a line for each shortcut slot, and 12 adds a
// line for each label after those. A new layout needs a new number here, and the range check and
// the reader must learn it.
constexpr Int32 RecordVersionOfPrefs = 12;
// A record this size is far beyond what any list of paths needs: a damaged store, not a record.
constexpr GSSize MaxRecordSizeOfPrefs = 4 * 1024 * 1024;

// These markers are stored data: with a changed text, the markers in existing records would be
// read as a path or a label.
const GS::UniString SlotEmptyMarkerOfPrefs ("(unassigned)");
const GS::UniString LabelDefaultMarkerOfPrefs ("(default)");

// The record's text, or nothing when there is no usable record of a known version.
bool ReadRecordOfPrefs (Int32& version, GS::UniString& text)
{
	// The first call has no buffer and asks only for version and size, which are checked before
	// memory is reserved.
	GSSize size = 0;
	version = 0;
	if (ACAPI_GetPreferences (&version, &size, nullptr) != NoError)
		return false;
	if (size < 1 || size > MaxRecordSizeOfPrefs || version < 10 || version > 12)
		return false;
	// One byte more than the record, so the text is terminated even if the stored bytes are not.
	std::vector<char> buffer (size_t (size) + 1, '\0');
	GSSize readSize = size;
	if (ACAPI_GetPreferences (&version, &readSize, buffer.data ()) != NoError || readSize > size)
		return false;
	buffer[size_t (size)] = '\0';
	text = GS::UniString (buffer.data (), CC_Default);
	return true;
}

}

void OrvakPalette::SaveScriptsToPreferences ()
{
	GS::UniString text;
	// Without a user section the items above the first separator are not the user's scripts and
	// must not be saved as such.
	if (hasUserSection) {
		short count = scriptPopUp.GetItemCount ();
		for (short i = 1; i <= count && !scriptPopUp.IsSeparator (i); ++i) {
			const PopUpItemData* data = ItemData (i);
			GS::UniString path;
			if (data != nullptr && data->location.ToPath (&path) == NoError)
				text += path + "\n";
		}
	}
	char number[16] = {};
	GS::valuetostr (Int64 (scriptPopUp.GetSelectedItem ()), number, sizeof (number));
	text += GS::UniString (number, CC_Default);

	// Empty slots and labels get a line too, because the reader counts a fixed number of lines
	// back from the end.
	for (const IO::Location& slot : shortcutSlots) {
		GS::UniString path;
		if (slot.IsEmpty () || slot.ToPath (&path) != NoError)
			path = SlotEmptyMarkerOfPrefs;
		text += "\n" + path;
	}
	for (const GS::UniString& label : shortcutLabels)
		text += "\n" + (label.IsEmpty () ? LabelDefaultMarkerOfPrefs : label);

	// The variable keeps the converted bytes alive while Get () points at them; the added 1 stores
	// the terminator.
	GS::UniString::CStr bytes = text.ToCStr (CC_Default);
	ACAPI_SetPreferences (RecordVersionOfPrefs, GSSize (bytes.GetLength ()) + 1, bytes.Get ());
}

short OrvakPalette::AddScriptsFromPreferences ()
{
	if (hasUserSection) {
		// The separator itself stays and hasUserSection remains true, so the loop at the end does
		// not insert a second one.
		while (scriptPopUp.GetItemCount () >= 1 && !scriptPopUp.IsSeparator (1))
			scriptPopUp.DeleteItem (1);
	}
	for (IO::Location& slot : shortcutSlots)
		slot = IO::Location ();
	for (GS::UniString& label : shortcutLabels)
		label.Clear ();

	Int32 version = 0;
	GS::UniString text;
	if (!ReadRecordOfPrefs (version, text))
		return 1;

	GS::Array<GS::UniString> lines;
	text.Split ("\n", &lines, 1);

	if (version == 11 && lines.GetSize () >= ShortcutSlotCount) {
		for (short slot = ShortcutSlotCount - 1; slot >= 0; --slot) {
			GS::UniString line = lines.Pop ();
			if (line != SlotEmptyMarkerOfPrefs)
				shortcutSlots[size_t (slot)] = IO::Location (line);
		}
	} else if (version == 12 && lines.GetSize () >= 2 * ShortcutSlotCount) {
		// Pop takes from the end, so labels come before slots and both loops count down. With two
		// scripts the record has 15 lines: 15 to 10 are labels 5 to 0, 9 to 4 are slots 5 to 0, 3
		// is the selection, and 1 and 2 are the scripts.
		for (short slot = ShortcutSlotCount - 1; slot >= 0; --slot) {
			GS::UniString line = lines.Pop ();
			if (line != LabelDefaultMarkerOfPrefs)
				shortcutLabels[size_t (slot)] = line;
		}
		for (short slot = ShortcutSlotCount - 1; slot >= 0; --slot) {
			GS::UniString line = lines.Pop ();
			if (line != SlotEmptyMarkerOfPrefs)
				shortcutSlots[size_t (slot)] = IO::Location (line);
		}
	}
	for (short slot = 0; slot < ShortcutSlotCount; ++slot)
		ApplyShortcutMenuItemText (slot);

	if (lines.IsEmpty ())
		return -1;

	short selection = -1;
	Int16 stored = 0;
	// A last line that is not a number stays in the list and is treated as a script path.
	if (GS::strtovalue (lines.GetLast ().ToCStr (CC_Default).Get (), stored)) {
		selection = stored;
		lines.Pop ();
	}

	for (const GS::UniString& line : lines) {
		IO::Location location (line);
		if (!IsValidLocation (location))
			continue;
		// The separator is added with the first valid script, so a record without one leaves no
		// empty section.
		if (!hasUserSection) {
			scriptPopUp.InsertSeparator (1);
			hasUserSection = true;
		}
		AddScriptToPopUp (GS::NewRef<PopUpItemData> (location, GS::UniString (), nullptr), 1);
	}
	return selection;
}
