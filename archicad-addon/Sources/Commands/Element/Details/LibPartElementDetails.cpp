// The "details" of the elements that show a library part: windows, doors, objects and lamps.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <cstring>
#include <string>

namespace {

// Leaves the field out when the index is 0, the value of an attribute that is not set, so an
// object with ltypeInd 0 gets no "lineTypeId" at all. Any other index is looked up, and reads is
// handed on to that lookup.
void AddAttributeIdIfSet (GS::ObjectState& details, const char* field, API_AttrTypeID type, API_AttributeIndex index, ReadCheck& reads)
{
	if (index.ToInt32_Deprecated () != 0)
		details.Add (field, CreateAttributeIdObjectState (type, index, reads));
}

// Whether the read gave nothing. A library part index that names no loaded part (a missing part,
// or the -1 of a text label) and an owner that is gone are not there; any other refusal is a read
// that failed, and is noted.
bool GaveNothing (GSErrCode err, ReadCheck& reads)
{
	// The choice decides the fate of the whole entry: DescribeElementDetails turns a noted code
	// into an error for the element, while the two codes let through here keep the entry, with
	// neutral values in place of the part or owner.
	if (err != APIERR_BADINDEX && err != APIERR_BADID)
		reads.Note (err);
	return err != NoError;
}

// Reads just the owner's header, which is enough for its type. An owner that cannot be read gives
// API_ZombieElemID.
API_ElemTypeID ReadOwnerType (const API_Guid& owner, ReadCheck& reads)
{
	API_Elem_Head header {};
	header.guid = owner;
	if (GaveNothing (ACAPI_Element_GetHeader (&header), reads))
		return API_ZombieElemID;
	return header.type.typeID;
}

// The first "ZZYZX" parameter of the placement (exact name); 0 without one.
double ReadLibPartHeight (const API_Guid& element, ReadCheck& reads)
{
	FetchedElementMemo memo (element, APIMemoMask_AddPars);
	// The 0 returned here does not reach the answer as a height, because the noted failure
	// replaces the entry.
	if (reads.Note (memo.GetError ()))
		return 0.0;
	API_AddParType** params = memo.Get ().params;
	for (USize i = 0, n = MemoHandleCount (params); i < n; ++i) {
		const API_AddParType& par = (*params)[i];
		// The comparison is bounded by the size of the name array, so a name that fills it without
		// a terminator is not overrun. It still covers the whole name: "ZZYZX2" does not match.
		if (std::strncmp (par.name, "ZZYZX", sizeof (par.name)) == 0)
			return par.value.real;
	}
	return 0.0;
}

// The stored ratios scale the part's default sizes unless the element keeps a fixed size.
API_Coord ReadLibPartFootprint (const API_ObjectType& object, ReadCheck& reads)
{
	// With a fixed size the ratios already are the sizes. Otherwise they are factors: xRatio 1.5
	// on a part whose default a is 2.0 gives 3.0.
	API_Coord size { object.xRatio, object.yRatio };
	if (object.useXYFixSize)
		return size;
	double a = 0.0;
	double b = 0.0;
	Int32 parCount = 0;
	API_AddParType** params = nullptr;
	const GSErrCode err = ACAPI_LibraryPart_GetParams (object.libInd, &a, &b, &parCount, &params);
	// Just a and b are wanted, but the call also hands over a parameter handle. It is freed before
	// the error test so that no return leaks it.
	if (params != nullptr)
		ACAPI_DisposeAddParHdl (&params);
	// Without the part there are no default sizes, so the plain ratios are returned.
	if (GaveNothing (err, reads))
		return size;
	// Each side is scaled on its own. A default size of practically zero would flatten the side to
	// nothing, so that side keeps its ratio.
	if (a > 1e-6)
		size.x = object.xRatio * a;
	if (b > 1e-6)
		size.y = object.yRatio * b;
	return size;
}

}

// Shared by the window/door and object/lamp writers. The "libPart" block has the same three fields
// whether or not the part was found; the two owner fields appear only for an element that has an
// owner.
void AddLibPartBasedElementDetails (GS::ObjectState& details, Int32 libraryPartIndex, const API_Guid& owner, API_ElemTypeID ownerType,
									 ReadCheck& reads)
{
	API_LibPart libPart {};
	libPart.index = libraryPartIndex;
	// Tested rather than trusted to leave the record zero: a part that is not there answers the
	// neutral block.
	const bool read = !GaveNothing (ACAPI_LibraryPart_Get (&libPart), reads);
	// A successful read allocates the location, which the caller owns. It is not used here, so it
	// is freed at once.
	if (read)
		delete libPart.location;
	GS::ObjectState& block = details.AddObject ("libPart");
	if (read) {
		// Forces a terminator into the last place, since the string built from the array on the
		// next line reads up to the first zero.
		libPart.docu_UName[API_UniLibPartNameLen - 1] = 0;
		block.Add ("name", GS::UniString (std::u16string (libPart.docu_UName)));
		block.Add ("parentUnID", CreateGuidObjectState (ParseLibPartUnIDMainGuid (libPart.parentUnID, API_UnIDLen)));
		block.Add ("ownUnID", CreateGuidObjectState (ParseLibPartUnIDMainGuid (libPart.ownUnID, API_UnIDLen)));
	} else {
		block.Add ("name", GS::UniString ());
		block.Add ("parentUnID", CreateGuidObjectState (APINULLGuid));
		block.Add ("ownUnID", CreateGuidObjectState (APINULLGuid));
	}
	if (owner == APINULLGuid)
		return;
	details.Add ("ownerElementId", CreateGuidObjectState (owner));
	// API_ZombieElemID from the caller means that it does not know the type, which costs a header
	// read of the owner.
	const API_ElemTypeID type = ownerType == API_ZombieElemID ? ReadOwnerType (owner, reads) : ownerType;
	details.Add ("ownerElementType", GetElementTypeNonLocalizedName (type));
}

void AddWindowDoorDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	// Doors share the window record.
	const API_WindowType& opening = element.header.type.typeID == API_DoorID ? element.door : element.window;
	// The type of the owner is passed as unknown, so it is looked up from the owner's header.
	AddLibPartBasedElementDetails (details, opening.openingBase.libInd, opening.owner, API_ZombieElemID, reads);
	details.Add ("width", opening.openingBase.width);
	details.Add ("height", opening.openingBase.height);
	details.Add ("sillHeight", opening.lower);
	details.Add ("centerOffset", opening.centerOffset);
	details.Add ("reflected", opening.openingBase.reflected);
	details.Add ("refSide", opening.openingBase.refSide);
	details.Add ("oSide", opening.openingBase.oSide);
	details.Add ("reveal", opening.openingBase.reveal);
	details.Add ("revealDepthOffset", opening.openingBase.revealDepthOffset);
}

void AddObjectLampDetails (GS::ObjectState& details, const API_Element& element, const StoryMap& stories, ReadCheck& reads)
{
	const bool isLamp = element.header.type.typeID == API_LampID;
	// Both records have the same type, so everything but the light fields below is written by the
	// same code.
	const API_ObjectType& object = isLamp ? element.lamp : element.object;
	AddLibPartBasedElementDetails (details, object.libInd, object.owner, object.ownerType, reads);

	// The height comes from the element's home story and its level above it, so the story map must
	// have been read. DescribeElementDetails does not call a writer when that read failed.
	API_Coord3D origin { object.pos.x, object.pos.y, GetZPos (element.header.floorInd, object.level, stories) };
	details.Add ("origin", Create3DCoordinateObjectState (origin));
	const API_Coord footprint = ReadLibPartFootprint (object, reads);
	// The three sizes have two sources: x and y from the placement's ratios, z from a parameter in
	// the element's memo. A part without that parameter has a z of 0.
	details.Add ("dimensions", Create3DCoordinateObjectState ({ footprint.x, footprint.y, ReadLibPartHeight (element.header.guid, reads) }));
	details.Add ("angle", object.angle);
	details.Add ("pen", static_cast<Int32> (object.pen));
	AddAttributeIdIfSet (details, "lineTypeId", API_LinetypeID, object.ltypeInd, reads);
	AddAttributeIdIfSet (details, "surfaceId", API_MaterialID, object.mat, reads);
	AddAttributeIdIfSet (details, "sectionFillId", API_FilltypeID, object.sectFill, reads);
	details.Add ("sectionFillPen", static_cast<Int32> (object.sectFillPen));
	details.Add ("sectionFillBackgroundPen", static_cast<Int32> (object.sectBGPen));
	details.Add ("sectionContourPen", static_cast<Int32> (object.sectContPen));
	details.Add ("useObjectPens", object.useObjPens);
	details.Add ("useObjectLineTypes", object.useObjLtypes);
	details.Add ("useObjectMaterials", object.useObjMaterials);
	details.Add ("useObjectSectionAttributes", object.useObjSectAttrs);
	details.Add ("reflected", object.reflected);
	details.Add ("useFixSize", object.useXYFixSize);
	details.Add ("fixPoint", object.fixPoint);
	details.Add ("offset", Create2DCoordinateObjectState (object.offset));
	details.Add ("useFixedAngle", object.fixedAngle != 0);
	details.Add ("isAutoOnStoryVisibility", object.isAutoOnStoryVisibility);
	// Plain objects get neither light field, so a reader must not expect them there.
	if (isLamp) {
		details.Add ("lightColor", CreateColorObjectState (object.lightColor));
		details.Add ("lightIsOn", object.lightIsOn);
	}
	details.Add ("visibility", CreateStoryVisibilityObjectState (object.visibility));
	GS::ObjectState link;
	link.Add ("homeStoryDifference", static_cast<Int32> (object.linkToSettings.homeStoryDifference));
	link.Add ("newCreationMode", object.linkToSettings.newCreationMode);
	details.Add ("linkToSettings", std::move (link));
}
