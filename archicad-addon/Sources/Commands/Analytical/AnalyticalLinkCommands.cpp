// Analytical links: read with their member parts and geometry, created from the same form, and
// converted from shortest links to links to a fixed coordinate.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalElementCreation.hpp"
#include "Commands/Analytical/AnalyticalGeometry.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"
#include "Commands/Analytical/AnalyticalPartRef.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Translates analytical links between JSON and Archicad's link record, and runs the three link
// commands on top of that. Reading checks the element, fetches its link record and its geometry in
// the chosen model, and writes both. Creating parses each item into a link record and lets
// Archicad fill a new element from it. Converting changes existing links inside one undoable step
// and answers the resulting records. The spring fields are driven by tables of member pointers, so
// that one reader and one writer serve translation and rotation alike.
const EnumName<API_AnalyticalLinkGeometryType> AnalyticalLinkGeometryNames[2] = {
	{ API_AnalyticalLink_1D, "Link1D" },
	{ API_AnalyticalLink_2D, "Link2D" }
};

const EnumName<API_AnalyticalLinkTypeID> AnalyticalLinkTypeNames[2] = {
	{ API_AnalyticalLink_Rigid, "Rigid" },
	{ API_AnalyticalLink_Spring, "Spring" }
};

// Ties one stiffness member of the spring record to its two JSON keys. The member pointer picks
// the field in whatever record is at hand, so the row itself holds no link data.
struct RigidityComponent {
	API_AnalyticalStiffnessComponent API_AnalyticalLink_Rotation::*component;
	const char* typeField;
	const char* valueField;
};

// Ties a resistance flag and its number to their keys. Both are plain members of the record, so
// two member pointers are needed where the stiffness row has one.
struct ResistanceComponent {
	bool API_AnalyticalLink_Rotation::*flag;
	double API_AnalyticalLink_Rotation::*value;
	const char* flagField;
	const char* valueField;
};

// The rows of one spring record: the translation's or the rotation's.
struct SpringRows {
	// Serves twice: as the key of the nested object in springSettings and as the subject of the
	// error messages about it.
	const char* owner;
	RigidityComponent rigidities[3];
	ResistanceComponent resistances[3];
};

// Translation and rotation are stored in the same record type, so these rows point to the same
// members as RotationRows and only the JSON keys differ. The member kx is kxType and kxValue here.
const SpringRows TranslationRows = {
	"translation",
	{ { &API_AnalyticalLink_Rotation::kx, "kxType", "kxValue" },
	  { &API_AnalyticalLink_Rotation::ky, "kyType", "kyValue" },
	  { &API_AnalyticalLink_Rotation::kz, "kzType", "kzValue" } },
	{ { &API_AnalyticalLink_Rotation::hasResistanceX, &API_AnalyticalLink_Rotation::resistanceX, "resistanceFx", "fxValue" },
	  { &API_AnalyticalLink_Rotation::hasResistanceY, &API_AnalyticalLink_Rotation::resistanceY, "resistanceFy", "fyValue" },
	  { &API_AnalyticalLink_Rotation::hasResistanceZ, &API_AnalyticalLink_Rotation::resistanceZ, "resistanceFz", "fzValue" } }
};

// For the rotation the same member kx appears as kxxType and kxxValue. Passing the wrong table
// with a record would still compile, but the keys would not match the caller's form, so table and
// record must be chosen together.
const SpringRows RotationRows = {
	"rotation",
	{ { &API_AnalyticalLink_Rotation::kx, "kxxType", "kxxValue" },
	  { &API_AnalyticalLink_Rotation::ky, "kyyType", "kyyValue" },
	  { &API_AnalyticalLink_Rotation::kz, "kzzType", "kzzValue" } },
	{ { &API_AnalyticalLink_Rotation::hasResistanceX, &API_AnalyticalLink_Rotation::resistanceX, "resistanceMx", "mxValue" },
	  { &API_AnalyticalLink_Rotation::hasResistanceY, &API_AnalyticalLink_Rotation::resistanceY, "resistanceMy", "myValue" },
	  { &API_AnalyticalLink_Rotation::hasResistanceZ, &API_AnalyticalLink_Rotation::resistanceZ, "resistanceMz", "mzValue" } }
};

// Fills the three stiffness components first and then the three resistances. An input with kxType
// "Custom" and kxValue 500 sets kx to Custom with stiffness 500; with kxType "Free" alone the
// stiffness becomes 0. A missing or unknown type name ends the reading with an error.
AnalyticalReadError GetSpringComponentFromObjectState (const GS::ObjectState& source, const SpringRows& rows, API_AnalyticalLink_Rotation& record)
{
	for (const RigidityComponent& row : rows.rigidities) {
		API_AnalyticalStiffnessComponent& component = record.*row.component;
		if (AnalyticalReadError error = GetStiffnessComponent (source, rows.owner, row.typeField, row.valueField, component.rigidity, component.stiffness);
			error.HasValue ())
			return error;
	}
	for (const ResistanceComponent& row : rows.resistances) {
		// The resistance fields are optional, so each gets its default before the read and keeps
		// it when the key is absent. Flag and number are independent: a number given without its
		// flag is stored while the flag stays false.
		record.*row.flag = false;
		source.Get (row.flagField, record.*row.flag);
		record.*row.value = 0.0;
		source.Get (row.valueField, record.*row.value);
	}
	return {};
}

// Writes the same keys that the reader takes. If a rigidity has no name, its type key is left out,
// and feeding that answer back to the reader would be refused because the type is required.
GS::ObjectState CreateSpringComponentObjectState (const API_AnalyticalLink_Rotation& record, const SpringRows& rows)
{
	GS::ObjectState state;
	for (const RigidityComponent& row : rows.rigidities) {
		const API_AnalyticalStiffnessComponent& component = record.*row.component;
		AddStiffnessComponent (state, row.typeField, row.valueField, component.rigidity, component.stiffness);
	}
	for (const ResistanceComponent& row : rows.resistances) {
		state.Add (row.flagField, record.*row.flag);
		state.Add (row.valueField, record.*row.value);
	}
	return state;
}

// The owner text gives messages such as "The link has no startElementPartRef."; errors inside the
// reference come from the reader of the reference itself.
AnalyticalReadError GetPartRef (const GS::ObjectState& source, const char* field, API_AnalyticalMemberPartRef& ref)
{
	const GS::ObjectState* object = nullptr;
	if (AnalyticalReadError error = GetObjectField (source, "The link", field, object); error.HasValue ())
		return error;
	return GetAnalyticalMemberPartRefFromObjectState (*object, ref);
}

// Parses a whole link and stops at the first error, which may leave the record partly filled, so
// link must not be used after one. Both rigidSettings and springSettings are required whichever
// type is chosen: a link of type Rigid without springSettings is refused.
AnalyticalReadError GetAnalyticalLinkFromObjectState (const GS::ObjectState& source, API_AnalyticalLinkType& link)
{
	const GS::ObjectState* settings = nullptr;
	if (AnalyticalReadError error = GetObjectField (source, "The link", "linkSettings", settings); error.HasValue ())
		return error;
	if (AnalyticalReadError error = GetEnumField (*settings, "linkSettings", "geometry", AnalyticalLinkGeometryNames, link.geometry); error.HasValue ())
		return error;
	if (AnalyticalReadError error = GetEnumField (*settings, "linkSettings", "type", AnalyticalLinkTypeNames, link.type); error.HasValue ())
		return error;
	const GS::ObjectState* rigid = nullptr;
	if (AnalyticalReadError error = GetObjectField (*settings, "linkSettings", "rigidSettings", rigid); error.HasValue ())
		return error;
	if (AnalyticalReadError error = GetEnumField (*rigid, "rigidSettings", "startConnectionType", AnalyticalRigidLinkConnectionTypeNames, link.rigid.startConnectionType);
		error.HasValue ())
		return error;
	if (AnalyticalReadError error = GetEnumField (*rigid, "rigidSettings", "endConnectionType", AnalyticalRigidLinkConnectionTypeNames, link.rigid.endConnectionType);
		error.HasValue ())
		return error;
	const GS::ObjectState* spring = nullptr;
	if (AnalyticalReadError error = GetObjectField (*settings, "linkSettings", "springSettings", spring); error.HasValue ())
		return error;
	if (AnalyticalReadError error = GetEnumField (*spring, "springSettings", "direction", AnalyticalCoordSysDirectionNames, link.spring.direction); error.HasValue ())
		return error;
	// Each pair joins a table with the record it describes. The records are held by pointer so
	// that the values land in link and not in a copy; the list is possible because both records
	// have the same type.
	for (const auto& [rows, record] : { std::pair { &TranslationRows, &link.spring.translation }, std::pair { &RotationRows, &link.spring.rotation } }) {
		const GS::ObjectState* component = nullptr;
		if (AnalyticalReadError error = GetObjectField (*spring, "springSettings", rows->owner, component); error.HasValue ())
			return error;
		if (AnalyticalReadError error = GetSpringComponentFromObjectState (*component, *rows, *record); error.HasValue ())
			return error;
	}
	if (AnalyticalReadError error = GetPartRef (source, "startElementPartRef", link.startPartRef); error.HasValue ())
		return error;
	return GetPartRef (source, "endElementPartRef", link.endPartRef);
}

// Mirrors GetAnalyticalLinkFromObjectState key by key, so a link that was read can serve as an
// item for creation. A new field has to be added on both sides to keep this true.
GS::ObjectState CreateAnalyticalLinkObjectState (const API_AnalyticalLinkType& link)
{
	GS::ObjectState settings;
	AddEnumName (settings, "geometry", AnalyticalLinkGeometryNames, link.geometry);
	AddEnumName (settings, "type", AnalyticalLinkTypeNames, link.type);
	// The reference leads into settings, so the nested object is filled in place. All such filling
	// has to be done before settings is moved into state below.
	GS::ObjectState& rigid = settings.AddObject ("rigidSettings");
	AddEnumName (rigid, "startConnectionType", AnalyticalRigidLinkConnectionTypeNames, link.rigid.startConnectionType);
	AddEnumName (rigid, "endConnectionType", AnalyticalRigidLinkConnectionTypeNames, link.rigid.endConnectionType);
	GS::ObjectState& spring = settings.AddObject ("springSettings");
	AddEnumName (spring, "direction", AnalyticalCoordSysDirectionNames, link.spring.direction);
	spring.Add ("translation", CreateSpringComponentObjectState (link.spring.translation, TranslationRows));
	spring.Add ("rotation", CreateSpringComponentObjectState (link.spring.rotation, RotationRows));
	GS::ObjectState state;
	state.Add ("linkSettings", std::move (settings));
	state.Add ("startElementPartRef", CreateAnalyticalMemberPartRefObjectState (link.startPartRef));
	state.Add ("endElementPartRef", CreateAnalyticalMemberPartRefObjectState (link.endPartRef));
	return state;
}

// Writes the points in the order Archicad gives them. The two stiffness vectors are directions
// with x, y and z, so they go through the vector builder and not the coordinate one.
GS::ObjectState CreateLinkGeometryObjectState (const API_AnalyticalLinkGeometry& geometry)
{
	GS::ObjectState state;
	const auto addCoordinate = state.AddList<GS::ObjectState> ("coordinates");
	for (const API_Coord3D& point : geometry.points)
		addCoordinate (Create3DCoordinateObjectState (point));
	state.Add ("translationStiffnessVector", CreateVector3DObjectState (geometry.translationStiffnessVector));
	state.Add ("rotationStiffnessVector", CreateVector3DObjectState (geometry.rotationStiffnessVector));
	AddAnalyticalCurves (state, "curves", geometry.curves);
	return state;
}

// Takes the link settings from the element alone, but the geometry from the given model. If either
// call fails, the whole entry is an error, so an answer never has a link without its geometry.
GS::ObjectState GetLinkEntry (const API_Guid& model, const API_Guid& guid)
{
	API_Element element {};
	// Checking the class first gives a wrong element a clear message before any link function is
	// called on it.
	if (AnalyticalReadError error = GetElementOfType (guid, API_AnalyticalLinkID, "analytical link", element); error.HasValue ())
		return *error;
	API_AnalyticalLinkType link {};
	if (const GSErrCode err = ACAPI_Analytical_GetLinkFromElement (ACAPI_GetToken (), element, link); err != NoError)
		return CreateErrorResponse (err, "Failed to get the link of the element.");
	API_AnalyticalLinkGeometry geometry;
	if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalLinkGeometry (ACAPI_GetToken (), model, guid, geometry); err != NoError)
		return CreateErrorResponse (err, "Failed to get the geometry of the link in the Structural Analytical Model.");
	GS::ObjectState entry;
	entry.Add ("link", CreateAnalyticalLinkObjectState (link));
	entry.Add ("geometry", CreateLinkGeometryObjectState (geometry));
	return entry;
}

GS::ObjectState ConvertLinkEntry (const API_Guid& model, const GS::ObjectState& item)
{
	const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
	// Returned as this item's answer, so one bad id does not stop the items after it.
	if (guid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	// Passed in empty and filled by the conversion, which saves reading the element again for the
	// answer.
	API_AnalyticalLinkType link {};
	if (const GSErrCode err = ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (ACAPI_GetToken (), model, guid, link); err != NoError)
		return CreateErrorResponse (err, "Failed to convert the link.");
	GS::ObjectState entry;
	entry.Add ("link", CreateAnalyticalLinkObjectState (link));
	return entry;
}

}

GS::ObjectState GetAnalyticalLinksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// GetLinkEntry is handed over as the function that answers a single element, so this command
	// adds only the list name.
	return GetAnalyticalElementEntries (parameters, "links", GetLinkEntry);
}

GS::ObjectState CreateAnalyticalLinksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateAnalyticalElementsInStep (parameters, "links", "Create Analytical Links", "Failed to create the links.", [] (const GS::ObjectState& item) {
		API_AnalyticalLinkType link {};
		// The item is parsed completely before an element is requested, so a bad item creates
		// nothing and its error takes its place in the list.
		if (AnalyticalReadError error = GetAnalyticalLinkFromObjectState (item, link); error.HasValue ())
			return GS::ObjectState (*error);
		return CreateAnalyticalElement (API_AnalyticalLinkID, "analytical link", [&] (API_Element& element) {
			return ACAPI_Analytical_SetElementFromLink (ACAPI_GetToken (), link, element);
		});
	});
}

GS::ObjectState ConvertAnalyticalLinksToNonShortestCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	ObjectItems elements;
	// The model and the list are settled before the step opens, so bad parameters leave no entry
	// in the undo history.
	if (AnalyticalReadError error = GetAnalyticalModelAndItems (parameters, "elements", model, elements); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("links");
	const GSErrCode err = CallUndoableStep ("Convert Analytical Links to Non-Shortest", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : elements)
			add (ConvertLinkEntry (model, item));
		// Failed items are already reported in the list, so the step itself counts as successful
		// and the links that could be converted are kept.
		return NoError;
	});
	// Reached when the step as a whole fails; the list gathered so far is then dropped and a
	// single error is answered.
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to convert the links.");
	return response;
}
