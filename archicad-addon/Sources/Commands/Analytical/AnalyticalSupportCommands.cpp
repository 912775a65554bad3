// Analytical supports: read with their member part and geometry, and created from the same form.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalElementCreation.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"
#include "Commands/Analytical/AnalyticalPartRef.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Converts supports between JSON and the API structure, reads them together with their geometry
// and creates new ones. Reading takes the settings from the element and the geometry from the
// structural analytical model, and needs both to succeed for an entry. Creating parses an item
// fully before an element is made from it. The reader and the writer share the name tables and
// field names, so the support object of an answer can serve as input for a new support.
const EnumName<API_AnalyticalSupportTypeID> AnalyticalSupportTypeNames[3] = {
	{ API_AnalyticalSupport_Point, "SimplePoint" },
	{ API_AnalyticalSupport_Edge, "SingleLine" },
	{ API_AnalyticalSupport_Surface, "Surface" }
};

// Ties one degree of freedom of the support to its JSON fields: the member pointer says where the
// value lives, typeField names its rigidity and valueField its number.
struct AnalyticalSupportValueComponent {
	API_AnalyticalSupportValue API_AnalyticalSupportType::*component;
	const char* typeField;
	const char* valueField;
};

// Both conversions loop over these rows, so a changed field name takes effect in reading and
// writing at once.
const AnalyticalSupportValueComponent AnalyticalSupportValueComponents[6] = {
	{ &API_AnalyticalSupportType::x, "xType", "xValue" },
	{ &API_AnalyticalSupportType::y, "yType", "yValue" },
	{ &API_AnalyticalSupportType::z, "zType", "zValue" },
	{ &API_AnalyticalSupportType::rx, "rxType", "rxValue" },
	{ &API_AnalyticalSupportType::ry, "ryType", "ryValue" },
	{ &API_AnalyticalSupportType::rz, "rzType", "rzValue" }
};

// Stops at the first field that fails, so support may be half filled and is only usable when the
// returned error is empty. The settings are read before the part reference, so with errors in both
// the one in supportSettings is reported.
AnalyticalReadError GetAnalyticalSupportFromObjectState (const GS::ObjectState& source, API_AnalyticalSupportType& support)
{
	const GS::ObjectState* settings = nullptr;
	if (AnalyticalReadError error = GetObjectField (source, "The support", "supportSettings", settings); error.HasValue ())
		return error;
	if (AnalyticalReadError error = GetEnumField (*settings, "supportSettings", "supportType", AnalyticalSupportTypeNames, support.type); error.HasValue ())
		return error;
	const GS::ObjectState* values = nullptr;
	if (AnalyticalReadError error = GetObjectField (*settings, "supportSettings", "supportValues", values); error.HasValue ())
		return error;
	for (const AnalyticalSupportValueComponent& row : AnalyticalSupportValueComponents) {
		// For the first row this is support.x, so xType ends up in support.x.rigidity and xValue
		// in support.x.value.
		API_AnalyticalSupportValue& value = support.*row.component;
		if (AnalyticalReadError error = GetStiffnessComponent (*values, "supportValues", row.typeField, row.valueField, value.rigidity, value.value); error.HasValue ())
			return error;
	}
	if (AnalyticalReadError error = GetEnumField (*settings, "supportSettings", "coordinateSystem", AnalyticalCoordSysDirectionNames, support.direction); error.HasValue ())
		return error;
	const GS::ObjectState* partRef = nullptr;
	if (AnalyticalReadError error = GetObjectField (source, "The support", "supportedMemberPartRef", partRef); error.HasValue ())
		return error;
	// The outcome of the part reference is the outcome of the whole read: empty when it succeeded,
	// as all earlier errors have returned already.
	return GetAnalyticalMemberPartRefFromObjectState (*partRef, support.partRef);
}

GS::ObjectState CreateAnalyticalSupportObjectState (const API_AnalyticalSupportType& support)
{
	GS::ObjectState settings;
	AddEnumName (settings, "supportType", AnalyticalSupportTypeNames, support.type);
	// values refers to an object inside settings. It must be filled before settings is moved into
	// state below and must not be used after that.
	GS::ObjectState& values = settings.AddObject ("supportValues");
	for (const AnalyticalSupportValueComponent& row : AnalyticalSupportValueComponents) {
		const API_AnalyticalSupportValue& value = support.*row.component;
		AddStiffnessComponent (values, row.typeField, row.valueField, value.rigidity, value.value);
	}
	AddEnumName (settings, "coordinateSystem", AnalyticalCoordSysDirectionNames, support.direction);
	GS::ObjectState state;
	state.Add ("supportSettings", std::move (settings));
	state.Add ("supportedMemberPartRef", CreateAnalyticalMemberPartRefObjectState (support.partRef));
	return state;
}

// The coordinates keep the order of geometry.points; without points the loop adds nothing to the
// list.
GS::ObjectState CreateSupportGeometryObjectState (const API_AnalyticalSupportGeometry& geometry)
{
	GS::ObjectState state;
	const auto addCoordinate = state.AddList<GS::ObjectState> ("coordinates");
	for (const API_Coord3D& point : geometry.points)
		addCoordinate (Create3DCoordinateObjectState (point));
	state.Add ("translationStiffnessVector", CreateVector3DObjectState (geometry.translationStiffnessVector));
	state.Add ("rotationStiffnessVector", CreateVector3DObjectState (geometry.rotationStiffnessVector));
	return state;
}

// Builds the entry for one element, or returns the error object in its place.
GS::ObjectState GetSupportEntry (const API_Guid& model, const API_Guid& guid)
{
	API_Element element {};
	// The type check comes first because the element it fetches is what the support is then read
	// from. A guid of another element type ends here with an error.
	if (AnalyticalReadError error = GetElementOfType (guid, API_AnalyticalSupportID, "analytical support", element); error.HasValue ())
		return *error;
	API_AnalyticalSupportType support {};
	if (const GSErrCode err = ACAPI_Analytical_GetSupportFromElement (ACAPI_GetToken (), element, support); err != NoError)
		return CreateErrorResponse (err, "Failed to get the support of the element.");
	API_AnalyticalSupportGeometry geometry;
	// The settings need only the element, but the geometry also depends on the model. A support
	// without geometry in this model gives an error, not an entry with the settings alone.
	if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalSupportGeometry (ACAPI_GetToken (), model, guid, geometry); err != NoError)
		return CreateErrorResponse (err, "Failed to get the geometry of the support in the Structural Analytical Model.");
	GS::ObjectState entry;
	entry.Add ("support", CreateAnalyticalSupportObjectState (support));
	entry.Add ("geometry", CreateSupportGeometryObjectState (geometry));
	return entry;
}

}

GS::ObjectState GetAnalyticalSupportsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// GetSupportEntry takes a model and an element guid, the same pair as the function used for
	// the releases, so it can be passed as it is.
	return GetAnalyticalElementEntries (parameters, "supports", GetSupportEntry);
}

GS::ObjectState CreateAnalyticalSupportsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The function passed here handles one item. An item that cannot be read returns its error
	// before CreateAnalyticalElement is reached, so no element is made for it.
	return CreateAnalyticalElementsInStep (parameters, "supports", "Create Analytical Supports", "Failed to create the supports.", [] (const GS::ObjectState& item) {
		API_AnalyticalSupportType support {};
		if (AnalyticalReadError error = GetAnalyticalSupportFromObjectState (item, support); error.HasValue ())
			return GS::ObjectState (*error);
		// The inner function only fills the element it is given. It holds support by reference, a
		// local of the enclosing function, so it may be called only while CreateAnalyticalElement
		// runs and must not be kept.
		return CreateAnalyticalElement (API_AnalyticalSupportID, "analytical support", [&] (API_Element& element) {
			return ACAPI_Analytical_SetElementFromSupport (ACAPI_GetToken (), support, element);
		});
	});
}
