// Property objects of the old listing system: library parts of kind APILib_SpecID whose criteria
// name element types, linked to elements and tool defaults by criteria or assigned individually,
// with the descriptors they declare. The links are kept in the project (saved with it, undone with
// their step) and gone with their element.
#include "ACAPI/APIPropertyObjects.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cstring>

namespace acstub::model {

namespace {

// Library part indices are 1-based: libInd 1 is libraryParts[0]. Zero, negative numbers and
// numbers past the list give false before the list is read, so a true answer also allows indexing
// with libInd - 1.
bool IsPropertyObjectPart (const ProjectState& project, Int32 libInd)
{
	return libInd >= 1 && static_cast<size_t> (libInd) <= project.libraryParts.size () &&
		   project.libraryParts[static_cast<size_t> (libInd) - 1].part.typeID == APILib_SpecID;
}

// A header with the null guid stands for the tool defaults of the type in the header, so no
// element is looked up for it.
bool IsDefaultsHeader (const API_Elem_Head& head)
{
	return head.guid == APINULLGuid;
}

// The text that identifies a call to acstub::CallWithKey. It is built before the arguments are
// checked, so it has to cope with a null header (empty text) and with a type that has no entry
// ("default ?").
std::string PropertyObjectCallKey (const API_Elem_Head* head)
{
	if (head == nullptr)
		return {};
	if (!IsDefaultsHeader (*head))
		return ElementKey (head->guid);
	const ElemTypeInfo* info = FindElemTypeInfo (head->type.typeID);
	return std::string ("default ") + (info != nullptr ? info->name : "?");
}

// The links of a living element, or of a default of a known type; none for anything else.
GSErrCode FindLinks (const ProjectState& project, const API_Elem_Head& head, PropertyObjectLinks& links, API_ElemTypeID& type)
{
	// Cleared first, so that an element or default without a stored entry comes back as NoError
	// with empty links and nothing left from the caller's variable.
	links = {};
	if (IsDefaultsHeader (head)) {
		if (FindElemTypeInfo (head.type.typeID) == nullptr)
			return APIERR_BADPARS;
		// For defaults the header is the one source of the type, hence the check above that the
		// type is known.
		type = head.type.typeID;
		if (const auto found = project.defaultPropertyObjectLinks.find (type); found != project.defaultPropertyObjectLinks.end ())
			links = found->second;
		return NoError;
	}
	const ElementData* element = FindElement (project, head.guid);
	if (element == nullptr)
		return APIERR_BADID;
	// The type comes from the stored element and not from the caller's header, so criteria are
	// matched correctly even when the header holds just a guid.
	type = element->element.header.type.typeID;
	if (const auto found = project.propertyObjectLinks.find (head.guid); found != project.propertyObjectLinks.end ())
		links = found->second;
	return NoError;
}

// The property object parts whose criteria match the type, in library order.
std::vector<Int32> CriteriaMatches (const ProjectState& project, API_ElemTypeID type)
{
	// Worked out from the parts on each call and not stored with the links, so a change to a
	// part's criteria shows at the next read. A part that lists the type twice still appears once.
	std::vector<Int32> matches;
	for (const LibraryPartData& data : project.libraryParts)
		if (data.part.typeID == APILib_SpecID &&
			std::find (data.criteriaTypes.begin (), data.criteriaTypes.end (), static_cast<Int32> (type)) != data.criteriaTypes.end ())
			matches.push_back (data.part.index);
	return matches;
}

// Criteria matches come first, flagged false, then the individual part, flagged true. With
// criteria matches 2 and 5 and individual part 5 the result is (2, false), (5, false), (5, true):
// a part linked both ways is listed twice.
std::vector<API_PropertyObjectRefType> PropertyObjectsOf (const ProjectState& project, const PropertyObjectLinks& links, API_ElemTypeID type)
{
	std::vector<API_PropertyObjectRefType> objects;
	if (links.linkByCriteria)
		for (Int32 libInd : CriteriaMatches (project, type))
			objects.push_back ({ libInd, false });
	// An individual index of 0 means that no part is assigned.
	if (links.individual > 0)
		objects.push_back ({ links.individual, true });
	return objects;
}

// count records in a new handle, or none for an empty list.
template <typename Record>
GSErrCode HandOutRecords (const std::vector<Record>& records, Record*** handle, Int32* count)
{
	*handle = nullptr;
	*count = 0;
	// The outputs are already null and 0 here, so an empty list succeeds with no handle, and a
	// failed allocation below leaves the same values behind.
	if (records.empty ())
		return NoError;
	// The new handle passes to the caller; nothing here keeps or frees it.
	GSHandle block = BMAllocateHandle (static_cast<GSSize> (records.size () * sizeof (Record)), ALLOCATE_CLEAR, 0);
	if (block == nullptr)
		return APIERR_MEMFULL;
	// The records are copied as raw bytes, so Record has to be a trivially copyable type.
	std::memcpy (*block, records.data (), records.size () * sizeof (Record));
	*handle = reinterpret_cast<Record**> (block);
	*count = static_cast<Int32> (records.size ());
	return NoError;
}

// Expects the caller to hold the session lock, since both callers go on using the project
// afterwards. A null header and a defaults header are both refused with APIERR_BADID; objects is
// left alone on an error.
GSErrCode ReadElementPropertyObjects (const Session& session, const API_Elem_Head* head, std::vector<API_PropertyObjectRefType>& objects)
{
	if (head == nullptr || IsDefaultsHeader (*head))
		return APIERR_BADID;
	PropertyObjectLinks links;
	API_ElemTypeID type = API_ZombieElemID;
	if (GSErrCode err = FindLinks (session.project, *head, links, type); err != NoError)
		return err;
	objects = PropertyObjectsOf (session.project, links, type);
	return NoError;
}

// Shared by both overloads of ACAPI_ElementLink_GetLinkedPropertyObjects. It takes the session
// lock itself and, in contrast to ReadElementPropertyObjects, accepts a defaults header.
GSErrCode ReadLinkedPropertyObjects (const API_Elem_Head* head, bool* criteria, Int32* individualLibInd, std::vector<Int32>& criteriaLibInds)
{
	if (head == nullptr || criteria == nullptr || individualLibInd == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	PropertyObjectLinks links;
	API_ElemTypeID type = API_ZombieElemID;
	// The caller's outputs are written after this has succeeded, so on an error they keep their
	// values.
	if (GSErrCode err = FindLinks (session.project, *head, links, type); err != NoError)
		return err;
	*criteria = links.linkByCriteria;
	*individualLibInd = links.individual;
	// With the criteria link off the list is empty, even if some parts' criteria match the type.
	criteriaLibInds = links.linkByCriteria ? CriteriaMatches (session.project, type) : std::vector<Int32> {};
	return NoError;
}

// Saving and checking ask this to pass over entries whose element FindElement does not find.
bool LivingLinks (const ProjectState& project, const API_Guid& guid)
{
	return FindElement (project, guid) != nullptr;
}

// Null for a type without an entry; callers have to test the result before they use it as text.
const char* TypeName (Int32 type)
{
	const ElemTypeInfo* info = FindElemTypeInfo (API_ElemTypeID (type));
	return info != nullptr ? info->name : nullptr;
}

// An individual index of 0 is written out too, and LinksFromJson reads it back as no assigned
// part.
Json LinksToJson (const PropertyObjectLinks& links)
{
	return { { "linkByCriteria", links.linkByCriteria }, { "individualLibraryPartIndex", links.individual } };
}

// Both members may be missing, which gives no criteria link and no individual part. Whether the
// index names a suitable part is not tested here; LoadPropertyObjects does that next with
// CheckIndividualPart.
PropertyObjectLinks LinksFromJson (const Json& json, const std::string& where)
{
	PropertyObjectLinks links;
	links.linkByCriteria = json.value ("linkByCriteria", false);
	if (json.contains ("individualLibraryPartIndex"))
		links.individual = ReadIntegerValue<Int32> (json["individualLibraryPartIndex"], where + ".individualLibraryPartIndex");
	return links;
}

// A section is written when it has at least one entry, so a project that uses no property objects
// adds nothing to the file.
void SavePropertyObjects (const ProjectState& project, short, Json& file)
{
	Json parts = Json::array ();
	for (const LibraryPartData& data : project.libraryParts) {
		// A part with neither criteria nor descriptors has nothing to record and gets no entry.
		if (data.criteriaTypes.empty () && data.descriptors.empty ())
			continue;
		Json criteria = Json::array ();
		// Types are saved by name, which ReadElementTypeName turns back into numbers; a type
		// without a name is left out.
		for (Int32 type : data.criteriaTypes)
			if (const char* name = TypeName (type))
				criteria.push_back (name);
		Json descriptors = Json::array ();
		for (const PropertyObjectDescriptor& descriptor : data.descriptors)
			descriptors.push_back ({ { "setIndex", descriptor.setIndex }, { "index", descriptor.index }, { "status", descriptor.status } });
		parts.push_back ({ { "libraryPart", data.part.index }, { "criteria", criteria }, { "descriptors", descriptors } });
	}
	if (!parts.empty ())
		file["propertyObjectParts"] = std::move (parts);
	Json links = Json::array ();
	// Walks the elements in project order and looks up each one's links, so the entries follow
	// elementOrder and not the order of the links' map.
	for (const API_Guid& guid : project.elementOrder)
		if (const auto found = project.propertyObjectLinks.find (guid); found != project.propertyObjectLinks.end () && LivingLinks (project, guid)) {
			Json link = LinksToJson (found->second);
			link["element"] = GuidText (guid);
			links.push_back (std::move (link));
		}
	if (!links.empty ())
		file["propertyObjectLinks"] = std::move (links);
	Json defaults = Json::array ();
	for (const auto& [type, own] : project.defaultPropertyObjectLinks)
		if (const char* name = TypeName (type)) {
			Json link = LinksToJson (own);
			link["elementType"] = name;
			defaults.push_back (std::move (link));
		}
	if (!defaults.empty ())
		file["defaultPropertyObjectLinks"] = std::move (defaults);
}

// The reverse of TypeName. An unknown name throws with its place in the file, which stops the load
// instead of dropping the criterion.
Int32 ReadElementTypeName (const Json& json, const std::string& where)
{
	const std::string name = ReadText (json, where);
	const std::optional<API_ElemTypeID> type = ElemTypeFromName (name);
	if (!type.has_value ())
		throw std::runtime_error (where + ": unknown element type \"" + name + "\"");
	return static_cast<Int32> (*type);
}

// Index 0 passes because it means no individual part; any other has to lie in the library and be
// of kind APILib_SpecID.
void CheckIndividualPart (const ProjectState& project, const PropertyObjectLinks& links, const std::string& where)
{
	if (links.individual != 0 && !IsPropertyObjectPart (project, links.individual))
		throw std::runtime_error (where + ".individualLibraryPartIndex: names no property object part");
}

void LoadPropertyObjects (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "propertyObjectParts", [&] (const Json& json, const std::string& where) {
		const Int32 libInd = ReadIntegerValue<Int32> (Member (json, "libraryPart", where), where + ".libraryPart");
		// Has to come before the indexing below, which relies on libInd being between 1 and the
		// number of parts.
		if (!IsPropertyObjectPart (project, libInd))
			throw std::runtime_error (where + ".libraryPart: names no property object part");
		LibraryPartData& data = project.libraryParts[static_cast<size_t> (libInd) - 1];
		// The project's own list holds, also over what the part's file says.
		data.criteriaTypes.clear ();
		// Both lists are replaced, not extended. An entry with empty lists therefore leaves the
		// part with none, and if a part is listed twice the later entry holds.
		data.descriptors.clear ();
		ForEachListed (json, "criteria", [&] (const Json& type, const std::string& typeWhere) { data.criteriaTypes.push_back (ReadElementTypeName (type, typeWhere)); });
		ForEachListed (json, "descriptors", [&] (const Json& item, const std::string& itemWhere) {
			PropertyObjectDescriptor descriptor;
			descriptor.setIndex = ReadIntegerValue<Int32> (Member (item, "setIndex", itemWhere), itemWhere + ".setIndex");
			descriptor.index = ReadIntegerValue<Int32> (Member (item, "index", itemWhere), itemWhere + ".index");
			descriptor.status = ReadIntegerValue<short> (Member (item, "status", itemWhere), itemWhere + ".status");
			data.descriptors.push_back (descriptor);
		});
	});
	ForEachListed (file, "propertyObjectLinks", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "element", where), where + ".element");
		// Throws for an unknown element, so the elements must be in the project before this
		// section is read.
		if (FindElement (project, guid) == nullptr)
			throw std::runtime_error (where + ": the links name no element");
		const PropertyObjectLinks links = LinksFromJson (json, where);
		CheckIndividualPart (project, links, where);
		// A second entry for the same element replaces the first; the defaults below work the same
		// way by type.
		project.propertyObjectLinks[guid] = links;
	});
	ForEachListed (file, "defaultPropertyObjectLinks", [&] (const Json& json, const std::string& where) {
		const Int32 type = ReadElementTypeName (Member (json, "elementType", where), where + ".elementType");
		const PropertyObjectLinks links = LinksFromJson (json, where);
		CheckIndividualPart (project, links, where);
		project.defaultPropertyObjectLinks[type] = links;
	});
}

// Adds one line of text to broken per problem and goes on, where loading throws at the first one.
void CheckPropertyObjects (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const auto& [guid, links] : project.propertyObjectLinks)
		if (LivingLinks (project, guid) && links.individual != 0 && !IsPropertyObjectPart (project, links.individual))
			broken.push_back ("property object links of " + GuidText (guid) + ": the individual part " + std::to_string (links.individual) + " is no property object");
	for (const auto& [type, links] : project.defaultPropertyObjectLinks) {
		// Tested first because the other branch appends TypeName (type) to a std::string, which
		// must not be given null.
		if (TypeName (type) == nullptr)
			broken.push_back ("property object links of the defaults of type " + std::to_string (type) + ": no such element type");
		else if (links.individual != 0 && !IsPropertyObjectPart (project, links.individual))
			broken.push_back (std::string ("property object links of the ") + TypeName (type) + " defaults: the individual part is no property object");
	}
}

// After the elements and library parts that the links name.
const DomainRegistration PropertyObjectsDomain ({ "propertyObjectLinks", 474, nullptr, nullptr, SavePropertyObjects, LoadPropertyObjects, nullptr, nullptr, CheckPropertyObjects });

}

}

namespace acstub {

using namespace model;

Int32 AddPropertyObjectPart (const GS::UniString& name, const std::vector<API_ElemTypeID>& criteria,
							 const std::vector<API_DescriptorRefType>& descriptors, const char* ownUnID, const char* parentUnID)
{
	// The returned 1-based index is used below to reach the new part and fill in its criteria and
	// descriptors.
	const Int32 libInd = AddLibraryPart (APILib_SpecID, name, 0.0, 0.0, {}, ownUnID, parentUnID);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	LibraryPartData& data = session.project.libraryParts[static_cast<size_t> (libInd) - 1];
	for (API_ElemTypeID type : criteria)
		data.criteriaTypes.push_back (static_cast<Int32> (type));
	// Three values are kept per descriptor. The part it belongs to is not stored, as
	// ACAPI_Element_GetDescriptors adds the index of the part it reads from.
	for (const API_DescriptorRefType& descriptor : descriptors)
		data.descriptors.push_back ({ descriptor.setIndex, descriptor.index, descriptor.status });
	return libInd;
}

// Sets the links directly, without the undo scope and editability tests of
// ACAPI_ElementLink_SetLinkedPropertyObjects. False means that the element or the part did not fit
// and nothing was changed.
bool SetPropertyObjectLinks (const API_Guid& element, bool linkByCriteria, Int32 individualLibInd)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, element) == nullptr || (individualLibInd != 0 && !IsPropertyObjectPart (session.project, individualLibInd)))
		return false;
	// Stored even for no criteria and part 0, where the API call would erase the entry; both read
	// back as empty links.
	session.project.propertyObjectLinks[element] = { linkByCriteria, individualLibInd };
	return true;
}

// The counterpart for tool defaults: the type has to be a known one, and the entry is kept by type
// instead of by guid.
bool SetDefaultPropertyObjectLinks (API_ElemTypeID type, bool linkByCriteria, Int32 individualLibInd)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElemTypeInfo (type) == nullptr || (individualLibInd != 0 && !IsPropertyObjectPart (session.project, individualLibInd)))
		return false;
	session.project.defaultPropertyObjectLinks[type] = { linkByCriteria, individualLibInd };
	return true;
}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_GetPropertyObjects (const API_Elem_Head* elemHead, API_PropertyObjectRefType*** propRefs, Int32* nProp)
{
	// An error from CallWithKey is returned before the arguments are looked at, so it wins over
	// APIERR_BADPARS.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetPropertyObjects", [&] { return PropertyObjectCallKey (elemHead); }))
		return err;
	if (propRefs == nullptr || nProp == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_PropertyObjectRefType> objects;
	if (GSErrCode err = ReadElementPropertyObjects (session, elemHead, objects); err != NoError)
		return err;
	return HandOutRecords (objects, propRefs, nProp);
}

GSErrCode ACAPI_Element_GetDescriptors (const API_Elem_Head* elemHead, API_DescriptorRefType*** descRefs, Int32* nDesc)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetDescriptors", [&] { return PropertyObjectCallKey (elemHead); }))
		return err;
	if (descRefs == nullptr || nDesc == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	// Held to the end, because the descriptors are read from the library parts after the links
	// have been resolved.
	Lock lock (session.mutex);
	std::vector<API_PropertyObjectRefType> objects;
	if (GSErrCode err = ReadElementPropertyObjects (session, elemHead, objects); err != NoError)
		return err;
	std::vector<API_DescriptorRefType> descriptors;
	// Descriptors follow the order of the objects. A part linked both by criteria and individually
	// is visited twice, so its two descriptors would give four records.
	for (const API_PropertyObjectRefType& object : objects)
		for (const PropertyObjectDescriptor& own : session.project.libraryParts[static_cast<size_t> (object.libIndex) - 1].descriptors)
			descriptors.push_back ({ object.libIndex, own.setIndex, own.index, own.status });
	return HandOutRecords (descriptors, descRefs, nDesc);
}

GSErrCode ACAPI_ElementLink_GetLinkedPropertyObjects (const API_Elem_Head* head, bool* criteria, Int32* individualLibInd,
													  std::vector<Int32>* criteriaLibInds)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_GetLinkedPropertyObjects", [&] { return PropertyObjectCallKey (head); }))
		return err;
	if (criteriaLibInds == nullptr)
		return APIERR_BADPARS;
	// The criteria and individualLibInd pointers are not tested here; the helper answers
	// APIERR_BADPARS if either is null.
	return ReadLinkedPropertyObjects (head, criteria, individualLibInd, *criteriaLibInds);
}

GSErrCode ACAPI_ElementLink_GetLinkedPropertyObjects (API_Elem_Head* head, bool* criteria, Int32* individualLibInd,
													  Int32** criteriaLibInds, Int32* nCriteriaLibInds)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_GetLinkedPropertyObjects", [&] { return PropertyObjectCallKey (head); }))
		return err;
	if (criteriaLibInds == nullptr || nCriteriaLibInds == nullptr)
		return APIERR_BADPARS;
	*criteriaLibInds = nullptr;
	*nCriteriaLibInds = 0;
	// Collected in a vector first, so that the session lock is released before the block for the
	// caller is allocated.
	std::vector<Int32> indices;
	if (GSErrCode err = ReadLinkedPropertyObjects (head, criteria, individualLibInd, indices); err != NoError)
		return err;
	// No matches is a success with a null list and a count of 0.
	if (indices.empty ())
		return NoError;
	// A plain pointer block, not a handle, which the caller takes over. If it cannot be allocated,
	// criteria and individualLibInd are already filled while the list stays null with count 0.
	GSPtr block = BMAllocatePtr (static_cast<GSSize> (indices.size () * sizeof (Int32)), ALLOCATE_CLEAR, 0);
	if (block == nullptr)
		return APIERR_MEMFULL;
	std::memcpy (block, indices.data (), indices.size () * sizeof (Int32));
	*criteriaLibInds = reinterpret_cast<Int32*> (block);
	*nCriteriaLibInds = static_cast<Int32> (indices.size ());
	return NoError;
}

GSErrCode ACAPI_ElementLink_SetLinkedPropertyObjects (API_Elem_Head* head, bool criteria, Int32 individualLibInd)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_SetLinkedPropertyObjects", [&] {
			// The requested values are part of the key, so a call that sets part 3 by criteria
			// ends in " criteria 3" and one that clears everything in " no-criteria 0".
			return PropertyObjectCallKey (head) + " " + (criteria ? "criteria" : "no-criteria") + " " + std::to_string (individualLibInd);
		}))
		return err;
	if (head == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	PropertyObjectLinks links;
	API_ElemTypeID type = API_ZombieElemID;
	// Called for its checks and for the type; the old links it reads are not used, since the new
	// ones replace them whole.
	if (GSErrCode err = FindLinks (session.project, *head, links, type); err != NoError)
		return err;
	// Defaults skip the undo scope and editability tests, which apply to placed elements.
	if (!IsDefaultsHeader (*head)) {
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		// Not null here: FindLinks has just found the same element under the same lock.
		const ElementData* element = FindElement (session.project, head->guid);
		if (!PassesFilter (session, *element, APIFilt_IsEditable)) {
			// Gives the more exact reason for the refusal. If it finds none, APIERR_NOACCESSRIGHT
			// stands in, so that a refused change is not reported as NoError.
			const GSErrCode refusal = CheckElementEditable (session.project, *element);
			return refusal != NoError ? refusal : APIERR_NOACCESSRIGHT;
		}
	}
	if (individualLibInd < 0)
		return APIERR_BADPARS;
	// The error depends on what is wrong. In a library of four parts, 5 gives APIERR_BADINDEX,
	// while -1, or 3 when that part is of another kind, gives APIERR_BADPARS; 0 passes and removes
	// the individual part.
	if (individualLibInd > 0 && (static_cast<size_t> (individualLibInd) > session.project.libraryParts.size ()))
		return APIERR_BADINDEX;
	if (individualLibInd > 0 && !IsPropertyObjectPart (session.project, individualLibInd))
		return APIERR_BADPARS;
	const PropertyObjectLinks changed { criteria, individualLibInd };
	// Defaults keep an entry even when it is empty. For an element, no criteria and part 0 erase
	// the entry, which reads the same as empty links and keeps it out of the saved file.
	if (IsDefaultsHeader (*head))
		session.project.defaultPropertyObjectLinks[type] = changed;
	else if (!changed.linkByCriteria && changed.individual == 0)
		session.project.propertyObjectLinks.erase (head->guid);
	else
		session.project.propertyObjectLinks[head->guid] = changed;
	return NoError;
}
