// The tests an element passes before an edit, in the order the user meets them in Archicad.
#include "Commands/Element/Structure/ElementEditability.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Framework/CommandBase.hpp"
#include "Framework/Databases.hpp"

namespace {

// Counts up to the first zero or to API_UniLongNameLen, whichever comes first. The length bound is
// tested before the character, so a full buffer is not read past its end.
GS::UniString EditabilityDatabaseName (const API_DatabaseInfo& databaseInfo)
{
	size_t length = 0;
	while (length < API_UniLongNameLen && databaseInfo.name[length] != 0)
		++length;
	return GS::UniString (std::u16string (reinterpret_cast<const char16_t*> (databaseInfo.name), length));
}

// The name of the element's database when it is not the floor plan and not the current one; no
// value when any of the reads fails, so that the element passes.
GS::Optional<GS::UniString> EditabilityForeignDatabase (const API_Guid& guid)
{
	API_DatabaseInfo current {};
	if (ACAPI_Database_GetCurrentDatabase (&current) != NoError)
		return {};
	API_DatabaseInfo containing {};
	if (ACAPI_Database_GetContainingDatabase (&guid, &containing) != NoError)
		return {};
	// A copy is completed by the window call, and its typeID is what the test below relies on. An
	// element on the floor plan passes even when another database is the current one.
	API_DatabaseInfo details = containing;
	if (ACAPI_Window_GetDatabaseInfo (&details) != NoError || details.typeID == APIWind_FloorPlanID)
		return {};
	const DatabaseIdResolver& resolver = DatabaseIdResolver::Instance ();
	// The databases are compared by the ids the resolver gives them, not by the fields of the two
	// records.
	if (resolver.GetIdOfDatabase (details) == resolver.GetIdOfDatabase (current))
		return {};
	return EditabilityDatabaseName (details);
}

}

// The first test that fails decides the answer, so the order matters: existence, layer,
// editability, database. No value means that none of them objected.
GS::Optional<GS::ObjectState> GetFailedExecutionResultIfNotEditable (const API_Guid& guid, const GS::UniString& participle)
{
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (guid, header))
		return CreateFailedExecutionResult (APIERR_BADID, "Element does not exist.");

	API_Attribute layer {};
	layer.header.typeID = API_LayerID;
	layer.header.index = header.layer;
	// If the layer cannot be read, both layer tests are skipped and the filter below decides. A
	// layer that is both locked and hidden is reported as locked.
	if (ACAPI_Attribute_Get (&layer) == NoError) {
		if ((layer.header.flags & APILay_Locked) != 0)
			return CreateFailedExecutionResult (APIERR_LAYERLOCKED, "The element was not " + participle + ", because its layer is locked.");
		if ((layer.header.flags & APILay_Hidden) != 0)
			return CreateFailedExecutionResult (APIERR_HIDDENLAYER, "The element was not " + participle + ", because its layer is hidden.");
	}

	// Comes after the layer tests, so that a locked or hidden layer is named as the reason before
	// this more general message can be given.
	if (!ACAPI_Element_Filter (guid, APIFilt_IsEditable, 0, APINULLGuid))
		return CreateFailedExecutionResult (APIERR_GENERAL, "The element was not " + participle + ", because it is not editable.");

	if (const GS::Optional<GS::UniString> database = EditabilityForeignDatabase (guid); database.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADDATABASE, "The element was not " + participle + ", because it is in another database (" + *database +
																	 ") than the current one. Activate its window first (see GetContainingDatabases and ChangeWindow).");
	return {};
}
