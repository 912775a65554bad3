// The electrical commands' shared vocabulary and checks.
#include "Commands/MEP/ElectricalVocabulary.hpp"
#include "Commands/MEP/MEPPlacement.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Converters/PolygonConverters.hpp"

#include <cmath>

namespace ElectricalVocabulary {

// Gives the electrical commands their common building blocks: finding the elements a command works
// on, turning placement and loads into answer objects, writing placement fields back and checking
// names and sizes. Nothing is kept between calls; elements and project settings are asked of
// Archicad when a function runs. A listing starts in GetRequestedOrAllElements, which falls back
// to GetAllElementsOfClass when the command gives no list of its own. AddElectricalPlacement and
// ApplyElectricalPlacement use the same field names, so the two must be changed together.
bool IsElectricalAvailable ()
{
	return BuildArchicadVersion () >= 30;
}

GS::ObjectState CreateNewerArchicadError ()
{
	return CreateErrorResponse (NewerArchicadError, "This command requires Archicad 30 or newer.");
}

GS::ObjectState CreateNewerArchicadFailedResult ()
{
	return CreateFailedExecutionResult (NewerArchicadError, "This command requires Archicad 30 or newer.");
}

GSErrCode GetAllElementsOfClass (const API_Guid& classId, std::vector<API_Guid>& guids)
{
	// The type alone stands for external elements in general; the class id set on the next line
	// narrows the listing to one kind.
	API_ElemType type (API_ExternalElemID);
	type.classID = classId;
	GS::Array<API_Guid> list;
	if (const GSErrCode err = ACAPI_Element_GetElemList (type, &list, 0, APINULLGuid); err != NoError)
		return err;
	// Replaces whatever the vector held. On an error the vector is left as it came in.
	guids.assign (list.begin (), list.end ());
	return NoError;
}

GSErrCode GetRequestedOrAllElements (const GS::ObjectState& parameters, const char* field, const API_Guid& classId, std::vector<API_Guid>& guids)
{
	ObjectItems items;
	if (!GetObjectItems (parameters, field, items))
		return GetAllElementsOfClass (classId, guids);
	// This path appends while the listing path replaces, so pass an empty vector to get the same
	// outcome from both.
	guids.reserve (items.GetSize ());
	// Gives one guid per item in the order of the request, unusable items included, so a caller
	// can match its answers to the items by position.
	for (const GS::ObjectState& item : items)
		guids.push_back (GetGuidFromArrayItem ("elementId", item));
	return NoError;
}

GS::ObjectState CreateListingError (GSErrCode err, const char* kind)
{
	return CreateErrorResponse (err, GS::UniString ("Failed to list the ") + kind + " of the project.");
}

void AddElectricalPlacement (GS::ObjectState& answer, const ACAPI::MEP::ElementBase& element)
{
	answer.Add ("anchorPoint", Create3DCoordinateObjectState (element.GetAnchorPoint ()));
	const ACAPI::MEP::Orientation orientation = element.GetOrientation ();
	GS::ObjectState orientationState;
	orientationState.Add ("direction", Create3DCoordinateObjectState (orientation.direction));
	orientationState.Add ("rotation", Create3DCoordinateObjectState (orientation.rotation));
	answer.Add ("orientation", orientationState);
	answer.Add ("rotation", element.GetBaseRotation ());
	answer.Add ("isReflected", element.GetReflected ());
	answer.Add ("libraryPartId", CreateGuidObjectState (element.GetObjectId ()));
	answer.Add ("xSize", element.GetObjectXSize ());
	answer.Add ("ySize", element.GetObjectYSize ());
}

GS::ObjectState CreateElectricalLoadsObjectState (double total, double phaseA, double phaseB, double phaseC)
{
	GS::ObjectState loads;
	loads.Add ("total", total);
	loads.Add ("phaseA", phaseA);
	loads.Add ("phaseB", phaseB);
	loads.Add ("phaseC", phaseC);
	return loads;
}

bool IsRequestedSizeUsed (double xSize, double ySize, const GS::ObjectState& item)
{
	// An absolute tolerance: with an element size of 0.5, a request for 0.50005 counts as used and
	// one for 0.501 does not. A size the item leaves out is not compared.
	constexpr double Tolerance = 0.0001;
	double requested = 0.0;
	if (item.Get ("xSize", requested) && std::abs (xSize - requested) > Tolerance)
		return false;
	if (item.Get ("ySize", requested) && std::abs (ySize - requested) > Tolerance)
		return false;
	return true;
}

namespace {

// The pointer to member picks which list of names is searched, so wiring types and load
// classifications share one rule.
bool IsKnownElectricalName (const GS::UniString& name, std::vector<GS::UniString> (ACAPI::MEP::ElectricalProjectSettings::*names) () const)
{
	// The empty name passes before the settings are read, so it is accepted even when they cannot
	// be read.
	if (name.IsEmpty ())
		return true;
	const ACAPI::Result<ACAPI::MEP::ElectricalProjectSettings> settings = ACAPI::MEP::GetElectricalProjectSettings (ACAPI_GetToken ());
	// Without readable settings no name can be confirmed, so a name that is not empty counts as
	// unknown.
	if (settings.IsErr ())
		return false;
	for (const GS::UniString& known : (settings.Unwrap ().*names) ())
		if (known == name)
			return true;
	return false;
}

}

bool IsKnownWiringType (const GS::UniString& name)
{
	return IsKnownElectricalName (name, &ACAPI::MEP::ElectricalProjectSettings::GetWiringTypeNames);
}

bool IsKnownLoadClassification (const GS::UniString& name)
{
	return IsKnownElectricalName (name, &ACAPI::MEP::ElectricalProjectSettings::GetLoadClassificationNames);
}

GS::UniString UnknownWiringTypeMessage (const GS::UniString& name)
{
	return GS::UniString ("The wiring type '") + name + "' is not defined in the electrical project settings.";
}

GS::UniString UnknownLoadClassificationMessage (const GS::UniString& name)
{
	return GS::UniString ("The load classification '") + name + "' is not defined in the electrical project settings.";
}

ACAPI::MEP::UniqueID ElectricalIdOf (const API_Guid& guid)
{
	return ACAPI::MEP::UniqueID (guid, ACAPI_GetToken ());
}

GS::Array<GS::ObjectState> CreateElectricalIdList (const std::vector<ACAPI::MEP::UniqueID>& ids)
{
	GS::Array<GS::ObjectState> list;
	for (const ACAPI::MEP::UniqueID& id : ids)
		list.Push (CreateIdObjectState ("elementId", id.GetAPIGuid ()));
	return list;
}

// Calls setters only for the fields present, so what the item leaves out keeps its value. The
// modifier is not finalized here; the caller does that, as ModifyInUndoableStep does after its
// change has run.
bool ApplyElectricalPlacement (ACAPI::MEP::ModifiableElementBase::Modifier& modifier, const GS::ObjectState& item)
{
	GS::ObjectState object;
	if (item.Get ("libraryPartId", object))
		modifier.SetObjectId (GetGuidFromObjectState (object));
	if (item.Get ("anchorPoint", object))
		modifier.SetAnchorPoint (Get3DCoordinateFromObjectState (object));
	if (item.Get ("orientation", object))
		modifier.SetOrientation (MEPPlacement::GetMEPOrientationFromObjectState (object));
	double number = 0.0;
	if (item.Get ("rotation", number))
		modifier.SetBaseRotation (number);
	bool flag = false;
	if (item.Get ("isReflected", flag))
		modifier.SetReflected (flag);
	// A refused xSize does not stop ySize from being tried; either refusal turns the answer to
	// false.
	bool sizesUsed = true;
	if (item.Get ("xSize", number) && modifier.SetObjectXSize (number).IsErr ())
		sizesUsed = false;
	if (item.Get ("ySize", number) && modifier.SetObjectYSize (number).IsErr ())
		sizesUsed = false;
	return sizesUsed;
}

}
