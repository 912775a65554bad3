// GetPropertyObjectsOfElements, GetDescriptorsOfElements, GetLinkedPropertyObjectsOfElements and
// SetLinkedPropertyObjectsOfElements: the library parts of the old listing system on elements and
// element defaults.
#include "Commands/Element/PropertyObjects/PropertyObjectsCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ApiLevel/ApiLevel.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/GDLParameters.hpp"
#include "Framework/ObjectItems.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"

#include <algorithm>
#include <vector>

namespace {

// Frees a handle that Archicad handed out when the reading is done, on every path.
template <typename Record>
struct PropertyObjectHandle {
	// Out-parameters for Archicad's call: the getter allocates the handle and writes its address
	// and the record count into these two fields.
	Record** records = nullptr;
	Int32    count = 0;

	// Declaring the copy constructor below suppresses the implicit default constructor, so it has
	// to be asked for here.
	PropertyObjectHandle () = default;
	// BMKillHandle takes the address of the handle, hence the cast of &records. It also runs when
	// the getter returned an error, because the entry functions declare the object before they
	// make the call.
	~PropertyObjectHandle () { BMKillHandle (reinterpret_cast<GSHandle*> (&records)); }
	// Two copies would free the same handle twice, so an object of this type stays where it was
	// declared.
	PropertyObjectHandle (const PropertyObjectHandle&) = delete;
	PropertyObjectHandle& operator= (const PropertyObjectHandle&) = delete;

	// The records as far as the handle really goes, whatever the count says.
	USize Size () const
	{
		// This test has to come before the cast to the unsigned USize below, where a count of -1
		// would turn into a huge number of records.
		if (records == nullptr || count < 1)
			return 0;
		// The division rounds down to whole records. With 12-byte records, a 40-byte handle and a
		// count of 5, 40 / 12 gives 3 and the smaller of 5 and 3 is 3, so the two records that are
		// not there are never read.
		const GSSize bytes = BMGetHandleSize (reinterpret_cast<GSConstHandle> (records));
		return static_cast<USize> (std::min<GSSize> (count, bytes / static_cast<GSSize> (sizeof (Record))));
	}
};

// Turns the numeric status into the text of the answer. A number outside 0 to 2 gives "Unknown",
// so one unfamiliar status does not fail the whole entry.
const char* DescriptorStatusName (short status)
{
	switch (status) {
		case 0:  return "Normal";
		case 1:  return "Deleted";
		case 2:  return "Local";
		default: return "Unknown";
	}
}

// The name sits in a fixed-size buffer. The search for the terminating zero stops at
// API_UniLibPartNameLen, so a name that fills the buffer without a terminator is still read within
// its bounds.
GS::UniString LibraryPartName (const API_LibPart& part)
{
	const GS::uchar_t* name = part.docu_UName;
	return GS::UniString (std::u16string (name, std::find (name, name + API_UniLibPartNameLen, GS::uchar_t (0))));
}

// Reports failure twice: the return code tells the caller to stop, and error holds the response
// the caller passes on. On success error is left untouched.
GSErrCode GetElementHeader (const GS::ObjectState& item, API_Elem_Head& header, GS::ObjectState& error)
{
	const GS::ObjectState* id = item.GetObject ("elementId");
	if (id == nullptr) {
		error = CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
		return APIERR_BADPARS;
	}
	// Cleared so that the guid alone identifies the element and nothing the caller had in the
	// header takes part in the lookup.
	header = {};
	header.guid = GetGuidFromObjectState (*id);
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError) {
		error = CreateErrorResponse (err, "Failed to find element in Archicad");
		return err;
	}
	return NoError;
}

// An element, or with "elementType" the element defaults of that type (the null guid).
GSErrCode GetElementOrDefaultsHeader (const GS::ObjectState& item, API_Elem_Head& header, GS::ObjectState& error)
{
	// elementId wins when both fields are given. If that id cannot be found the item fails; it
	// does not fall back to the defaults of elementType.
	if (item.GetObject ("elementId") != nullptr)
		return GetElementHeader (item, header, error);
	GS::UniString typeName;
	// An elementType that is present but not a string is reported in the same way as a missing
	// one.
	if (item.GetType ("elementType") != GS::ObjectState::Type::String || !item.Get ("elementType", typeName)) {
		error = CreateErrorResponse (APIERR_BADPARS, "elementId or elementType is missing");
		return APIERR_BADPARS;
	}
	const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (typeName);
	// API_ZombieElemID is the converter's answer for a name it does not know. It must be stopped
	// here, because the header below would otherwise ask for the defaults of no type at all.
	if (type == API_ZombieElemID) {
		error = CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));
		return APIERR_BADPARS;
	}
	header = {};
	header.type = API_ElemType (type);
	return NoError;
}

// One signature over both forms of Archicad's call: the Archicad 29 API hands the criteria
// indices out in a block and a count, which is copied and freed here.
GSErrCode ORVAK_ElementLink_GetLinkedPropertyObjects (const API_Elem_Head& header, bool& linkByCriteria, Int32& individualLibInd,
													  GS::Array<Int32>& criteriaLibInds)
{
	// The outputs are reset before either call, so a failed read does not leave the caller with
	// values from an earlier use of the same variables.
	linkByCriteria = false;
	individualLibInd = 0;
	criteriaLibInds.Clear ();
	if (BuildArchicadVersion () >= 30) {
		std::vector<Int32> indices;
		const GSErrCode err = ACAPI_ElementLink_GetLinkedPropertyObjects (&header, &linkByCriteria, &individualLibInd, &indices);
		if (err == NoError)
			for (Int32 index : indices)
				criteriaLibInds.Push (index);
		return err;
	}
	// The call below gets the address of a local copy, because the header arrives as const and
	// this form of the call is not given a const object.
	API_Elem_Head copy = header;
	Int32* block = nullptr;
	Int32 count = 0;
	const GSErrCode err = ACAPI_ElementLink_GetLinkedPropertyObjects (&copy, &linkByCriteria, &individualLibInd, &block, &count);
	if (err == NoError && block != nullptr && count > 0) {
		// Never past the block, whatever the count says.
		const GSSize held = BMGetPtrSize (reinterpret_cast<GSConstPtr> (block)) / static_cast<GSSize> (sizeof (Int32));
		// Both limits apply. With a count of 4 and a 12-byte block, held is 12 / 4 = 3 and the
		// loop ends after block[2].
		for (Int32 i = 0; i < count && i < held; ++i)
			criteriaLibInds.Push (block[i]);
	}
	// Kept apart from the copying above, so that a block that comes with an error or with a count
	// of 0 is freed as well.
	if (block != nullptr)
		BMKillPtr (reinterpret_cast<GSPtr*> (&block));
	return err;
}

// Adds the two fields or neither. An index below 1, or a library part that Archicad cannot return,
// leaves the answer as it was, so the reader still has the index that the callers add themselves.
void AddNameAndGuidOfLibraryPart (GS::ObjectState& answer, Int32 libInd, const char* nameField, const char* guidField)
{
	if (libInd < 1)
		return;
	API_LibPart part {};
	part.index = libInd;
	if (ACAPI_LibraryPart_Get (&part) != NoError)
		return;
	answer.Add (nameField, LibraryPartName (part));
	// ownUnID is a text that holds more than one guid. The main one is parsed out of it and
	// written in the usual guid form.
	answer.Add (guidField, APIGuidToString (ParseLibPartUnIDMainGuid (part.ownUnID, API_UnIDLen)));
	// A successful ACAPI_LibraryPart_Get allocates the location for its caller. It is not used
	// here, but without this delete one would leak for each library part looked up.
	delete part.location;
}

// Builds the answer for one element. A failure becomes an error entry in the place of the result,
// so the other items of the list are still answered.
GS::ObjectState PropertyObjectsEntry (const GS::ObjectState& item)
{
	API_Elem_Head header {};
	GS::ObjectState error;
	if (GetElementHeader (item, header, error) != NoError)
		return error;
	// Declared before the call so that its destructor frees the handle on the error return as well
	// as after the loop.
	PropertyObjectHandle<API_PropertyObjectRefType> objects;
	if (const GSErrCode err = ACAPI_Element_GetPropertyObjects (&header, &objects.records, &objects.count); err != NoError)
		return CreateErrorResponse (err, "Failed to get the property objects of the element");
	GS::ObjectState entry;
	const auto add = entry.AddList<GS::ObjectState> ("propertyObjects");
	// The bound is Size () and not the raw count, which keeps the index inside the handle.
	for (UIndex i = 0; i < objects.Size (); ++i) {
		const API_PropertyObjectRefType& object = (*objects.records)[i];
		GS::ObjectState propertyObject;
		propertyObject.Add ("libraryPartIndex", object.libIndex);
		AddNameAndGuidOfLibraryPart (propertyObject, object.libIndex, "name", "guid");
		propertyObject.Add ("isIndividuallyAssigned", object.assign);
		add (std::move (propertyObject));
	}
	return entry;
}

// Follows the same path as PropertyObjectsEntry, with descriptor records in the handle. The set
// index, index and status are added per record so that two descriptors from one library part can
// be told apart.
GS::ObjectState DescriptorsEntry (const GS::ObjectState& item)
{
	API_Elem_Head header {};
	GS::ObjectState error;
	if (GetElementHeader (item, header, error) != NoError)
		return error;
	PropertyObjectHandle<API_DescriptorRefType> descriptors;
	if (const GSErrCode err = ACAPI_Element_GetDescriptors (&header, &descriptors.records, &descriptors.count); err != NoError)
		return CreateErrorResponse (err, "Failed to get the descriptors of the element");
	GS::ObjectState entry;
	const auto add = entry.AddList<GS::ObjectState> ("descriptors");
	for (UIndex i = 0; i < descriptors.Size (); ++i) {
		const API_DescriptorRefType& descriptor = (*descriptors.records)[i];
		GS::ObjectState described;
		described.Add ("libraryPartIndex", descriptor.libIndex);
		AddNameAndGuidOfLibraryPart (described, descriptor.libIndex, "name", "guid");
		described.Add ("setIndex", descriptor.setIndex);
		described.Add ("index", descriptor.index);
		described.Add ("status", GS::UniString (DescriptorStatusName (descriptor.status)));
		add (std::move (described));
	}
	return entry;
}

// Unlike the two entries above, this one also accepts an item with elementType and then answers
// for the element defaults of that type.
GS::ObjectState LinkedPropertyObjectsEntry (const GS::ObjectState& item)
{
	API_Elem_Head header {};
	GS::ObjectState error;
	if (GetElementOrDefaultsHeader (item, header, error) != NoError)
		return error;
	bool linkByCriteria = false;
	Int32 individual = 0;
	GS::Array<Int32> criteria;
	if (const GSErrCode err = ORVAK_ElementLink_GetLinkedPropertyObjects (header, linkByCriteria, individual, criteria); err != NoError)
		return CreateErrorResponse (err, "Failed to get the linked property objects of the element");
	GS::ObjectState entry;
	entry.Add ("linkByCriteria", linkByCriteria);
	// The index is written even when it is 0. In that case the helper on the next line adds
	// nothing, so an entry with index 0 has no individualLibraryPartName or
	// individualLibraryPartGuid.
	entry.Add ("individualLibraryPartIndex", individual);
	AddNameAndGuidOfLibraryPart (entry, individual, "individualLibraryPartName", "individualLibraryPartGuid");
	const auto add = entry.AddList<GS::ObjectState> ("criteriaPropertyObjects");
	for (Int32 libInd : criteria) {
		GS::ObjectState object;
		object.Add ("libraryPartIndex", libInd);
		AddNameAndGuidOfLibraryPart (object, libInd, "name", "guid");
		add (std::move (object));
	}
	return entry;
}

// Works as read, change, write: Archicad's setter takes both values together, so the current ones
// are read first and the item's fields laid over them. If the link is now false and 12, an item
// with just linkByCriteria true writes true and 12.
GS::ObjectState SetOneLinkedPropertyObjects (const GS::ObjectState& item)
{
	API_Elem_Head header {};
	GS::ObjectState error;
	// The header functions give a plain error response. It is wrapped here because this command
	// answers with execution results.
	if (GetElementOrDefaultsHeader (item, header, error) != NoError)
		return CreateFailedExecutionResult (error);
	bool linkByCriteria = false;
	Int32 individual = 0;
	GS::Array<Int32> criteria;
	if (const GSErrCode err = ORVAK_ElementLink_GetLinkedPropertyObjects (header, linkByCriteria, individual, criteria); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the linked property objects of the element");
	// A field that is absent or not of its type keeps the current link; a number that does not fit
	// the index is refused rather than cut.
	if (item.GetType ("linkByCriteria") == GS::ObjectState::Type::Bool)
		item.Get ("linkByCriteria", linkByCriteria);
	// Integer and real numbers are both let through to the range check, since a number may arrive
	// as either. A value such as 3000000000 is above the Int32 limit of 2147483647 and ends the
	// item there.
	const GS::ObjectState::Type indexType = item.GetType ("individualLibraryPartIndex");
	if (indexType == GS::ObjectState::Type::Integer || indexType == GS::ObjectState::Type::Real) {
		if (auto outOfRange = CheckFieldRanges<Int32> (item, { "individualLibraryPartIndex" }); outOfRange.HasValue ())
			return CreateFailedExecutionResult (*outOfRange);
		item.Get ("individualLibraryPartIndex", individual);
	}
	// Tests the final value, whether it came from the item or from the current link. 0 is accepted
	// and handed to the setter.
	if (individual < 0)
		return CreateFailedExecutionResult (APIERR_BADPARS, "individualLibraryPartIndex must not be negative");
	if (const GSErrCode err = ACAPI_ElementLink_SetLinkedPropertyObjects (&header, linkByCriteria, individual); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the linked property objects of the element");
	return CreateSuccessfulExecutionResult ();
}

// Returns the list by value, so it can be written straight into a loop or a call. The result of
// GetObjectItems is not looked at here.
ObjectItems ReadItemList (const GS::ObjectState& parameters, const char* field)
{
	ObjectItems items;
	GetObjectItems (parameters, field, items);
	return items;
}

// The shared frame of the three reading commands. It adds one entry per item in the order of the
// input, failed ones included, so a caller can match answers to items by position.
GS::ObjectState AnswerEachItem (const GS::ObjectState& parameters, const char* listField, const char* answerField,
								GS::ObjectState (*entry) (const GS::ObjectState&))
{
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (answerField);
	// The returned list is itself the range of the loop, so it stays alive until the last item has
	// been handled.
	for (const GS::ObjectState& item : ReadItemList (parameters, listField))
		add (entry (item));
	return response;
}

}

GS::ObjectState GetPropertyObjectsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachItem (parameters, "elements", "propertyObjectsOfElements", PropertyObjectsEntry);
}

GS::ObjectState GetDescriptorsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachItem (parameters, "elements", "descriptorsOfElements", DescriptorsEntry);
}

GS::ObjectState GetLinkedPropertyObjectsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachItem (parameters, "elements", "linkedPropertyObjectsOfElements", LinkedPropertyObjectsEntry);
}

// Archicad's refusal to run the step is the whole answer, never an empty list.
GS::ObjectState SetLinkedPropertyObjectsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunItemsInUndoableStep ("SetLinkedPropertyObjectsOfElementsCommand", ReadItemList (parameters, "elementsWithLinkedPropertyObjects"),
								   SetOneLinkedPropertyObjects);
}
