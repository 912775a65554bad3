// CreateObjects and CreateLamps: library part placements by name.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/ObjectLampDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"

namespace {

// Both commands end up here. The order matters: the part named by the item is resolved first, the
// parameter list in memo is then made to match that part, and the item's details are applied last,
// so they meet a memo that already belongs to the chosen part.
GS::Optional<GS::ObjectState> ObjectLampFillNew (API_Element& element, API_ElementMemo& memo, const StoryMap& stories, const GS::ObjectState& item)
{
	// Taken before the name is resolved, because resolving may change libInd in the element and
	// the comparison below needs the old value.
	const Int32 defaultsPart = ObjectLampRecord (element).libInd;
	if (auto error = ResolveLibraryPartName (element, item); error.HasValue ())
		return error;
	// The defaults' parameter list belongs to the defaults' part; another part starts from its own.
	const Int32 libInd = ObjectLampRecord (element).libInd;
	// When the name leads to the defaults' own part, its parameter list stays in memo untouched.
	if (libInd != defaultsPart) {
		double           a = 0.0;
		double           b = 0.0;
		Int32            parameterCount = 0;
		API_AddParType** parameters = nullptr;
		if (const GSErrCode err = ACAPI_LibraryPart_GetParams (libInd, &a, &b, &parameterCount, &parameters); err != NoError) {
			// A failed call may still have handed over a list. Nothing owns it yet, so it is freed
			// here.
			if (parameters != nullptr)
				ACAPI_DisposeAddParHdl (&parameters);
			return CreateErrorResponse (err, "Failed to read the parameters of the library part.");
		}
		// The defaults' list is freed before its pointer is overwritten, or it would leak.
		if (memo.params != nullptr)
			ACAPI_DisposeAddParHdl (&memo.params);
		// From here on the new list belongs to memo.
		memo.params = parameters;
	}
	return ApplyObjectLampDetails (element, memo, nullptr, stories, item);
}

}

GS::Optional<GS::UniString> CreateObjectsCommand::GetInputParametersSchema () const
{
	return BuildLibraryPartBasedSchema ("objectsData", "object", "The name of the library part to use.", false);
}

GS::Optional<GS::ObjectState> CreateObjectsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo, const StoryMap& stories,
																				const GS::ObjectState& item) const
{
	return ObjectLampFillNew (element, memo, stories, item);
}

GS::Optional<GS::UniString> CreateLampsCommand::GetInputParametersSchema () const
{
	return BuildLibraryPartBasedSchema ("lampsData", "lamp", "The name of the lamp library part to use.", true);
}

GS::Optional<GS::ObjectState> CreateLampsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo, const StoryMap& stories,
																			  const GS::ObjectState& item) const
{
	return ObjectLampFillNew (element, memo, stories, item);
}
