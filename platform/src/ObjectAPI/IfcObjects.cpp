// IFC objects of the open project: each story is an IFC building storey whose global id follows
// from the story's floor id, so it stays the same while the stories renumber and across saves.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/IFCObjectAccessor.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

const API_StoryType* IfcStoryWithFloorId (const ProjectState& project, short floorId)
{
	const auto found = std::find_if (project.stories.begin (), project.stories.end (),
									 [floorId] (const API_StoryType& story) { return story.floorId == floorId; });
	return found != project.stories.end () ? &*found : nullptr;
}

// IFC's compressed guid form: 128 bits in 22 characters of its own 64-character alphabet, the
// first character carrying the top 2 bits.
GS::UniString IfcCompressedGuid (const unsigned char (&bytes)[16])
{
	static const char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
	std::string text (22, '0');
	unsigned __int128 value = 0;
	for (unsigned char byte : bytes)
		value = (value << 8) | byte;
	for (int i = 21; i >= 0; --i) {
		text[static_cast<size_t> (i)] = Alphabet[static_cast<size_t> (value & 63)];
		value >>= 6;
	}
	return GS::UniString (text);
}

// A fixed 128-bit pattern per floor id, shaped like a version 4 guid.
GS::UniString StoreyGlobalId (short floorId)
{
	unsigned char bytes[16] = { 0x5A, 0x1C, 0x07, 0x3E, 0x9B, 0x42, 0x40, 0x00, 0x80, 0x00, 0x53, 0x54, 0x4F, 0x52, 0x00, 0x00 };
	bytes[14] = static_cast<unsigned char> (static_cast<UInt16> (floorId) >> 8);
	bytes[15] = static_cast<unsigned char> (static_cast<UInt16> (floorId) & 0xFF);
	return IfcCompressedGuid (bytes);
}

std::optional<ACAPI::Error> IfcCall (const char* function, const API_Token& token, const std::string& key = {})
{
	if (std::optional<ACAPI::Error> refused = objectapi::ObjectCall (function, key))
		return refused;
	if (!objectapi::IsValidToken (token))
		return objectapi::MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
	return std::nullopt;
}

}

}

namespace IFCAPI {

using namespace acstub::model;

ACAPI::Result<ObjectAccessor> ObjectAccessor::GetObjectAccessor (const API_Token& token)
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::GetObjectAccessor", token))
		return *refused;
	return ObjectAccessor (token);
}

ACAPI::Result<ObjectID> ObjectAccessor::CreateIfcBuildingStoreyObjectID (short storyIndex) const
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::CreateIfcBuildingStoreyObjectID", token, std::to_string (storyIndex)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return acstub::objectapi::MakeError (APIERR_NOPLAN);
	const API_StoryType* story = FindStory (session.project, storyIndex);
	if (story == nullptr)
		return acstub::objectapi::MakeError (APIERR_BADINDEX, "The project has no story of this index.");
	return ObjectID (story->floorId, token);
}

ACAPI::Result<GS::UniString> ObjectAccessor::GetGlobalId (const ObjectID& object) const
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::GetGlobalId", token))
		return *refused;
	if (object.token != token)
		return acstub::objectapi::MakeError (APIERR_BADPARS, "The IFC object belongs to another add-on.");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen || IfcStoryWithFloorId (session.project, object.floorId) == nullptr)
		return acstub::objectapi::MakeError (APIERR_DELETED, "The IFC object is no longer in the project.");
	return StoreyGlobalId (object.floorId);
}

}
