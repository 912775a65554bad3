// The attributes of a saved project file, read without opening it.
#include "Files/ProjectFile.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Pair.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// What Archicad reads only from the open project.
bool ReadOnlyWhenOpen (API_AttrTypeID type)
{
	return type == API_LayerID || type == API_MaterialID || type == API_MEPSystemID || type == API_BuildingMaterialID;
}

}

// Appends to the caller's array and never clears it. A type the file holds nothing of, or one that
// is read only from the open project, gives NoError with the array as it was, so success alone
// does not mean that something was added.
GSErrCode ACAPI_Attribute_GetAttributesFromProject (const IO::Location& file, API_AttrTypeID typeID,
													GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>>& attributes)
{
	GS::UniString path;
	file.ToPath (&path);
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetAttributesFromProject", path.ToUTF8 () + "|" + std::to_string (typeID)))
		return err;
	if (typeID <= API_ZombieAttrID || typeID > API_LastAttributeID)
		return APIERR_BADPARS;
	ProjectState project;
	short activeStory = 0;
	// An empty text from the read counts as success; whatever else it says, the caller sees only
	// APIERR_BADPARS.
	if (!LooksLikeProjectFile (path.ToUTF8 ()) || !ReadProjectFileAt (path.ToUTF8 (), project, activeStory).empty ())
		return APIERR_BADPARS;
	if (ReadOnlyWhenOpen (typeID))
		return NoError;
	const auto found = project.attributes.find (typeID);
	if (found == project.attributes.end ())
		return NoError;
	const USize callerItems = attributes.GetSize ();
	for (const AttributeData& data : found->second) {
		GS::Pair<API_Attribute, API_AttributeDefExt> pair {};
		FillRecord (data, pair.first);
		if (GSErrCode err = MakeDefinitionExt (data, pair.second)) {
			// Items are taken off from the end, each one's handles disposed before the item goes,
			// until the size is back to callerItems; what the caller had put in stays.
			while (attributes.GetSize () > callerItems) {
				ACAPI_DisposeAttrDefsHdlsExt (&attributes[attributes.GetSize () - 1].second);
				attributes.Delete (attributes.GetSize () - 1);
			}
			return err;
		}
		attributes.Push (pair);
	}
	return NoError;
}
