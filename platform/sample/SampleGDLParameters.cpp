// The GDL parameters of the sample's library parts: every parameter type on the table, arrays,
// value lists and a derived area; a second window part, the zone stamp and the label's text size.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

#include <cstring>
#include <optional>

using namespace acstub;

namespace {

// Gives library parts that are already loaded their parameters and value lists, then brings what
// was placed from them into line. AddSampleGDLParameters finds each part by name, extends it, and
// only then calls RefreshPlacedParameters, which rebuilds the parameter lists of stored elements
// and tool defaults through FullParameterList. The parts, elements and tool defaults are shared
// project state, so the parts must exist before this runs. The fixed window and the zone stamp
// come last, and zones that name no stamp are pointed at the new one.
StoredAddPar SamplePar (const char* name, API_AddParID type, double value, const char* description, const char* text = "")
{
	// A title holds its text as a string does.
	StoredAddPar par = MakeAddPar (name, type == APIParT_Title ? APIParT_CString : type, value, GS::UniString (text));
	// For a title, MakeAddPar was given the string type so that it would store the text; the real
	// type is put back here. For other types this changes nothing.
	par.typeID = type;
	par.Described (GS::UniString (description));
	return par;
}

std::vector<std::u16string> SampleTexts (std::initializer_list<const char*> texts)
{
	std::vector<std::u16string> units;
	for (const char* text : texts)
		units.push_back (GS::UniString (text).ToUtf16 ());
	return units;
}

// Reads the index from the union member that belongs to the element's type. Types that place no
// part give 0, as does a zone without a stamp, so callers must search for a nonzero index:
// searching for 0 would match walls and slabs too.
Int32 PlacedPartOf (const API_Element& element)
{
	switch (element.header.type.typeID) {
		case API_WindowID: return element.window.openingBase.libInd;
		case API_DoorID:   return element.door.openingBase.libInd;
		case API_ObjectID: return element.object.libInd;
		case API_LampID:   return element.lamp.libInd;
		case API_LabelID:  return element.label.libInd;
		case API_ZoneID:   return element.zone.libInd;
		default:           return 0;
	}
}

// The part's whole parameter list, with the values the old list had for the same single parameters.
std::vector<StoredAddPar> FullParameterList (Int32 libInd, const std::optional<std::vector<StoredAddPar>>& old)
{
	// Starting from the part's defaults fixes the order and brings in the new parameters: a chair
	// placed earlier gains "gs_seat_hgt" at 0.45.
	std::vector<StoredAddPar> fresh = LibraryPartDefaults (libInd);
	// An old value survives only if both name and type match; arrays keep the part's defaults. The
	// name comparison is case-sensitive, so "Frame_Width" and "frame_width" count as different
	// parameters. Without an old list the defaults stand unchanged.
	if (old.has_value ())
		for (StoredAddPar& par : fresh)
			for (const StoredAddPar& kept : *old)
				if (std::strncmp (par.name, kept.name, sizeof (par.name)) == 0 && par.typeID == kept.typeID && !par.IsArray ())
					par.value = kept.value;
	return fresh;
}

// The placed instances of the part, and the tools that place it, take its new parameters; the
// values they had stay.
void RefreshPlacedParameters (Int32 libInd)
{
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		ElementMemoData memo;
		if (!GetStoredElement (guid, element, &memo) || PlacedPartOf (element) != libInd)
			continue;
		// The old list is both read and replaced here. That works because FullParameterList
		// returns a separate vector, which is complete before the assignment.
		memo.params = FullParameterList (libInd, memo.params);
		SetStoredElement (element, memo);
	}
	// These are the types that PlacedPartOf can read an index from. A type added there has to be
	// added here too, or its tool default would keep the old parameter list.
	for (API_ElemTypeID type : { API_WindowID, API_DoorID, API_ObjectID, API_LampID, API_LabelID, API_ZoneID }) {
		ElementMemoData memo;
		const API_Element tool = GetToolDefault (API_ElemType (type), &memo);
		if (PlacedPartOf (tool) != libInd)
			continue;
		memo.params = FullParameterList (libInd, memo.params);
		SetToolDefault (tool, memo);
	}
}

void AddTableParameters (Int32 table)
{
	AddLibraryPartParameters (table, {
		SamplePar ("gs_title_main", APIParT_Title, 0.0, "Table Settings", "Table Settings"),
		SamplePar ("gs_leg_count", APIParT_Integer, 4.0, "Number of Legs").Described (GS::UniString ("Number of Legs"), GS::UniString ("Four legs")),
		SamplePar ("gs_rotation", APIParT_Angle, 15.0, "Top Rotation").WithFlags (API_ParFlg_BoldName),
		SamplePar ("gs_top_thk", APIParT_RealNum, 0.03, "Top Thickness").WithFlags (API_ParFlg_Child),
		SamplePar ("gs_light_on", APIParT_LightSw, 0.0, "Under-top Light"),
		SamplePar ("gs_color", APIParT_ColRGB, 0.5, "Top Colour"),
		SamplePar ("gs_intensity", APIParT_Intens, 75.0, "Light Intensity"),
		SamplePar ("gs_edge_line", APIParT_LineTyp, 1.0, "Edge Line Type"),
		SamplePar ("gs_sep_details", APIParT_Separator, 0.0, "Details"),
		SamplePar ("gs_fill", APIParT_FillPat, 2.0, "Top Fill"),
		SamplePar ("gs_pen", APIParT_PenCol, 3.0, "Contour Pen"),
		SamplePar ("gs_legs_pen", APIParT_PenCol, 5.0, "Legs Pen"),
		SamplePar ("gs_label", APIParT_CString, 0.0, "Label Text", "Dining"),
		SamplePar ("gs_has_drawer", APIParT_Boolean, 1.0, "Drawer"),
		SamplePar ("gs_top_bmat", APIParT_BuildingMaterial, 1.0, "Top Building Material"),
		SamplePar ("gs_edge_profile", APIParT_Profile, 1.0, "Edge Profile"),
		SamplePar ("gs_height_class", APIParT_Integer, 2.0, "Height Class"),
		SamplePar ("gs_options", APIParT_Dictionary, 0.0, "Options").WithFlags (API_ParFlg_Hidden),
		MakeArrayPar ("gs_leg_offsets", APIParT_Length, 3, 2, { 0.05, 0.05, 0.1, 0.1, 0.15, 0.15 })
			.Described (GS::UniString ("Leg Offsets"))
			.WithItemDescriptions ({ "Front X", "Front Y", "Middle X", "Middle Y", "Back X", "Back Y" }),
		MakeTextArrayPar ("gs_leg_names", 4, 1, { "Front Left", "Front Right", "Back Left", "Back Right" }).Described (GS::UniString ("Leg Names")),
		SamplePar ("gs_area", APIParT_RealNum, 1.6 * 0.9, "Top Area").WithFlags (API_ParFlg_Fixed | API_ParFlg_Disabled),
	});
	// Value lists name their parameter, so they follow the call that adds the parameters. Each
	// default fits its own list: 4 legs lies within 3 to 8, and 15 degrees within 0 to 360.
	SetParameterValueList (table, "gs_leg_count", { false, false, {}, { ValueListRange (3, 8, "Three to eight legs") } });
	SetParameterValueList (table, "gs_rotation", { false, true, {}, { ValueListRange (0, 360) } });
	// Counting from 0.02 in steps of 0.01 gives 0.02, 0.03, 0.04 and so on, so the default of 0.03
	// is one step up.
	SetParameterValueList (table, "gs_top_thk", { false, true, {}, { ValueListStep (0.02, 0.01, "Every centimetre") } });
	ParameterValueList legsPens { false, false, {}, {} };
	// Makes one entry for each pen from 1 to 10, which includes the default 5. Only pen 1 gets a
	// description; the others pass an empty one.
	for (int pen = 1; pen <= 10; ++pen)
		legsPens.numbers.push_back (ValueListSingle (pen, pen == 1 ? GS::UniString ("Black") : GS::UniString ()));
	SetParameterValueList (table, "gs_legs_pen", legsPens);
	// Text choices go into the third member and numeric ones into the fourth; the one not used
	// stays empty.
	SetParameterValueList (table, "gs_label", { false, true, SampleTexts ({ "Dining", "Desk", "Work" }), {} });
	SetParameterValueList (table, "gs_height_class", { true, false, {}, { ValueListSingle (1), ValueListSingle (2), ValueListSingle (3) } });
	// Ties the area to the part's "A" and "B". The default given above, 1.6 * 0.9 = 1.44, is a
	// starting value, and the parameter is flagged fixed and disabled.
	AddDerivedParameter (table, "gs_area", "A", "B");
}

}

void AddSampleGDLParameters ()
{
	// Parts are looked up by name, so this code does not depend on the order in which they were
	// added. Renaming a part means changing the text here as well.
	const Int32 window = FindLibraryPartIndex ("Window Casement 30");
	AddLibraryPartParameters (window, {
		SamplePar ("gs_sep_frame", APIParT_Separator, 0.0, "Frame"),
		SamplePar ("Frame_Width", APIParT_Length, 0.06, "Frame Width"),
		SamplePar ("gs_sill_type", APIParT_CString, 0.0, "Sill", "Stone"),
		SamplePar ("gs_opening_angle", APIParT_Angle, 30.0, "Opening Angle"),
	});
	SetParameterValueList (window, "gs_sill_type", { false, false, SampleTexts ({ "Stone", "Wood", "None" }), {} });

	const Int32 door = FindLibraryPartIndex ("Door Single 30");
	AddLibraryPartParameters (door, {
		SamplePar ("Frame_Width", APIParT_Length, 0.07, "Frame Width"),
		SamplePar ("gs_swing_angle", APIParT_Angle, 90.0, "Swing Angle"),
		SamplePar ("gs_handle_side", APIParT_CString, 0.0, "Handle Side", "Left"),
	});
	SetParameterValueList (door, "gs_swing_angle", { false, false, {}, { ValueListRange (0, 180) } });
	SetParameterValueList (door, "gs_handle_side", { false, false, SampleTexts ({ "Left", "Right" }), {} });

	const Int32 table = FindLibraryPartIndex ("Table Rectangular 30");
	AddTableParameters (table);
	const Int32 chair = FindLibraryPartIndex ("Chair 30");
	AddLibraryPartParameters (chair, { SamplePar ("gs_seat_hgt", APIParT_Length, 0.45, "Seat Height"), SamplePar ("gs_back_angle", APIParT_Angle, 100.0, "Back Angle") });
	const Int32 lamp = FindLibraryPartIndex ("Ceiling Lamp 30");
	AddLibraryPartParameters (lamp, { SamplePar ("gs_light_intensity", APIParT_Intens, 80.0, "Intensity"), SamplePar ("gs_light_color", APIParT_ColRGB, 1.0, "Light Colour"),
									  SamplePar ("gs_beam_angle", APIParT_Angle, 45.0, "Beam Angle") });
	SetParameterValueList (lamp, "gs_light_intensity", { false, false, {}, { ValueListRange (0, 100) } });
	const Int32 bed = FindLibraryPartIndex ("Bed Double 30");
	AddLibraryPartParameters (bed, { SamplePar ("gs_mattress", APIParT_CString, 0.0, "Mattress", "Foam") });

	// The symbol label's part: its text size follows the label's own text settings.
	const Int32 label = FindLibraryPartIndex ("Label Marker 30");
	// The text size parameter takes its name from a shared constant instead of a literal, so that
	// the part and other users of the constant keep the same spelling.
	AddLibraryPartParameters (label, { SamplePar (LabelTextSizeParameter, APIParT_RealNum, 2.0, "Text Size"),
									   SamplePar ("gs_label_text", APIParT_CString, 0.0, "Label Text", "Label"),
									   SamplePar ("gs_show_frame", APIParT_Boolean, 0.0, "Frame") });

	// This has to follow all the additions above, because FullParameterList takes the part's
	// defaults as they are at the time of the call; a parameter added later would be missing from
	// placed elements. Each part costs one pass over all elements, and an element is rewritten
	// only in the pass for the part it places.
	for (Int32 part : { window, door, table, chair, lamp, bed, label })
		RefreshPlacedParameters (part);

	// A second window part: its frame width carries over from "Frame_Width" by name.
	AddLibraryPart (APILib_WindowID, "Window Fixed 30", 1.0, 1.2,
					{ MakeAddPar ("ZZYZX", APIParT_Length, 1.2), SamplePar ("frame_width", APIParT_Length, 0.05, "Frame Width"),
					  SamplePar ("gs_glass_thk", APIParT_Length, 0.024, "Glass Thickness") },
					"{6A7B8C9D-0E1F-4A2B-8C3D-4E5F60718293}-{7B8C9D0E-1F2A-4B3C-9D4E-5F6071829304}",
					"{8C9D0E1F-2A3B-4C4D-8E5F-607182930415}-{9D0E1F2A-3B4C-4D5E-9F60-718293041526}");

	// The zones' stamp.
	const Int32 stamp = AddLibraryPart (APILib_ZoneID, "Zone Stamp 30", 0.0, 0.0,
										{ SamplePar ("gs_show_area", APIParT_Boolean, 1.0, "Show Area"), SamplePar ("gs_stamp_pen", APIParT_PenCol, 1.0, "Stamp Pen"),
										  SamplePar ("gs_name_size", APIParT_Length, 0.003, "Name Text Height") },
										"{A0B1C2D3-E4F5-4061-8728-394A5B6C7D8E}-{B1C2D3E4-F5A6-4172-9839-4A5B6C7D8E9F}",
										"{C2D3E4F5-A6B7-4283-A94A-5B6C7D8E9FA0}-{D3E4F5A6-B7C8-4394-BA5B-6C7D8E9FA0B1}");
	// Only zones with index 0 are changed, so one that already names a stamp keeps it.
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		ElementMemoData memo;
		if (GetStoredElement (guid, element, &memo) && element.header.type.typeID == API_ZoneID && element.zone.libInd == 0) {
			element.zone.libInd = stamp;
			// The list is replaced outright, with no old values carried over as
			// RefreshPlacedParameters would do. Index and parameters change together, so the
			// stored list belongs to the part the zone now names.
			memo.params = LibraryPartDefaults (stamp);
			SetStoredElement (element, memo);
		}
	}
}
