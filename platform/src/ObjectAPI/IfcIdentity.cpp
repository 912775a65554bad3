// GlobalIds and the element types' IFC entities (see IfcIdentity.hpp). Uses Core.
#include "ObjectAPI/IfcIdentity.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace acstub::model {

namespace {

// A character's position is its digit value: 'A' is 10, 'a' is 36, '$' is 63. This is IFC's order,
// not that of common Base64, and changing it would change every GlobalId.
const char IfcAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// Reads the bytes from the guid's printed text, so their order does not depend on how the guid
// lies in memory.
std::array<unsigned char, 16> GuidBytes (const API_Guid& guid)
{
	std::string hex;
	for (char c : GuidText (guid))
		if (c != '-')
			hex += c;
	std::array<unsigned char, 16> bytes {};
	for (size_t i = 0; i < 16 && 2 * i + 1 < hex.size (); ++i)
		bytes[i] = static_cast<unsigned char> (std::stoi (hex.substr (2 * i, 2), nullptr, 16));
	return bytes;
}

// The reverse of GuidBytes: dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 form of a guid
// text.
API_Guid GuidOfBytes (const std::array<unsigned char, 16>& bytes)
{
	static const char Hex[] = "0123456789ABCDEF";
	std::string text;
	for (size_t i = 0; i < 16; ++i) {
		if (i == 4 || i == 6 || i == 8 || i == 10)
			text += '-';
		text += Hex[bytes[i] >> 4];
		text += Hex[bytes[i] & 15];
	}
	return APIGuidFromString (text.c_str ());
}

// A fixed 128-bit pattern shaped like a version 4 guid; the last two bytes are the floor id.
constexpr unsigned char StoreyPattern[14] = { 0x5A, 0x1C, 0x07, 0x3E, 0x9B, 0x42, 0x40, 0x00, 0x80, 0x00, 0x53, 0x54, 0x4F, 0x52 };

// One row for each element type that has an IFC entity; a type without a row has no IFC object of
// its own. Lookups hand out pointers to these rows, which stay good for the whole run.
const IfcKind IfcKinds[] = {
	{ API_WallID, "Wall", "IfcWall", "IfcWallType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_ColumnID, "Column", "IfcColumn", "IfcColumnType", ".COLUMN.", IfcKind::Plain },
	{ API_BeamID, "Beam", "IfcBeam", "IfcBeamType", ".BEAM.", IfcKind::Plain },
	{ API_SlabID, "Slab", "IfcSlab", "IfcSlabType", ".FLOOR.", IfcKind::Plain },
	{ API_RoofID, "Roof", "IfcRoof", "IfcRoofType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_ShellID, "Shell", "IfcBuildingElementProxy", "IfcBuildingElementProxyType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_StairID, "Stair", "IfcStair", "IfcStairType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_RailingID, "Railing", "IfcRailing", "IfcRailingType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_CurtainWallID, "CurtainWall", "IfcCurtainWall", "IfcCurtainWallType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_CurtainWallFrameID, "CurtainWallFrame", "IfcMember", "IfcMemberType", ".MULLION.", IfcKind::Plain },
	{ API_CurtainWallPanelID, "CurtainWallPanel", "IfcPlate", "IfcPlateType", ".CURTAIN_PANEL.", IfcKind::Plain },
	// A junction stands upright where its frames meet; an accessory runs along its frame.
	{ API_CurtainWallJunctionID, "CurtainWallJunction", "IfcMember", "IfcMemberType", ".POST.", IfcKind::Plain },
	{ API_CurtainWallAccessoryID, "CurtainWallAccessory", "IfcMember", "IfcMemberType", ".MEMBER.", IfcKind::Plain },
	{ API_WindowID, "Window", "IfcWindow", "IfcWindowType", ".WINDOW.", IfcKind::Opening },
	{ API_SkylightID, "Skylight", "IfcWindow", "IfcWindowType", ".SKYLIGHT.", IfcKind::Opening },
	{ API_DoorID, "Door", "IfcDoor", "IfcDoorType", ".DOOR.", IfcKind::Opening },
	{ API_ZoneID, "Zone", "IfcSpace", "IfcSpaceType", ".SPACE.", IfcKind::Space },
	{ API_LampID, "Lamp", "IfcLamp", "IfcLampType", ".NOTDEFINED.", IfcKind::Plain },
	// IFC4's IfcFurnishingElement has no predefined type.
	{ API_ObjectID, "Object", "IfcFurnishingElement", "IfcFurnishingElementType", nullptr, IfcKind::Plain },
	{ API_MorphID, "Morph", "IfcBuildingElementProxy", "IfcBuildingElementProxyType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_MeshID, "Mesh", "IfcBuildingElementProxy", "IfcBuildingElementProxyType", ".NOTDEFINED.", IfcKind::Plain },
	{ API_OpeningID, "Opening", "IfcOpeningElement", "IfcOpeningElementType", ".OPENING.", IfcKind::Plain },
};

}

// The 128 bits as 22 digits of base 64: the first takes the top 2 bits, each other 6.
std::string IfcGlobalIdOf (const API_Guid& guid)
{
	const std::array<unsigned char, 16> bytes = GuidBytes (guid);
	std::string id (22, '0');
	// 16 bytes = 1 + 5 * 3 bytes: the first byte gives 2 digits, each 3 bytes 4 digits.
	id[0] = IfcAlphabet[bytes[0] >> 6];
	// The low 6 bits of the first byte: 0xC5 gives '3' from its top 2 bits and '5' here.
	id[1] = IfcAlphabet[bytes[0] & 63];
	for (int group = 0; group < 5; ++group) {
		// Three bytes join into one 24-bit number, which is then cut into four digits from the
		// top: 01 02 03 gives the digits 0, 16, 8 and 3, so "0G83".
		const unsigned long n = (static_cast<unsigned long> (bytes[1 + 3 * group]) << 16) | (bytes[2 + 3 * group] << 8) | bytes[3 + 3 * group];
		for (int d = 0; d < 4; ++d)
			id[2 + 4 * group + d] = IfcAlphabet[(n >> (18 - 6 * d)) & 63];
	}
	return id;
}

std::optional<API_Guid> IfcGuidOfGlobalId (const std::string& globalId)
{
	if (globalId.size () != 22)
		return std::nullopt;
	int digits[22];
	for (size_t i = 0; i < 22; ++i) {
		const char* at = std::strchr (IfcAlphabet, globalId[i]);
		// strchr also finds the closing zero of the alphabet, so a zero character inside the text
		// needs its own test.
		if (globalId[i] == '\0' || at == nullptr)
			return std::nullopt;
		digits[i] = static_cast<int> (at - IfcAlphabet);
	}
	// The first digit holds only 2 bits. Without this test the cast below would drop the excess,
	// and several texts would decode to the same guid.
	if (digits[0] > 3)	// more than 128 bits
		return std::nullopt;
	std::array<unsigned char, 16> bytes {};
	bytes[0] = static_cast<unsigned char> ((digits[0] << 6) | digits[1]);
	for (int group = 0; group < 5; ++group) {
		unsigned long n = 0;
		for (int d = 0; d < 4; ++d)
			n = (n << 6) | static_cast<unsigned long> (digits[2 + 4 * group + d]);
		bytes[1 + 3 * group] = static_cast<unsigned char> (n >> 16);
		bytes[2 + 3 * group] = static_cast<unsigned char> ((n >> 8) & 0xFF);
		bytes[3 + 3 * group] = static_cast<unsigned char> (n & 0xFF);
	}
	return GuidOfBytes (bytes);
}

API_Guid IfcStoreyGuid (short floorId)
{
	std::array<unsigned char, 16> bytes {};
	std::copy (std::begin (StoreyPattern), std::end (StoreyPattern), bytes.begin ());
	// The floor id goes through UInt16 so that negative ids survive the trip: -2 is stored as FF
	// FE and read back as -2 by IfcStoreyFloorIdOf.
	bytes[14] = static_cast<unsigned char> (static_cast<UInt16> (floorId) >> 8);
	bytes[15] = static_cast<unsigned char> (static_cast<UInt16> (floorId) & 0xFF);
	return GuidOfBytes (bytes);
}

std::optional<short> IfcStoreyFloorIdOf (const API_Guid& guid)
{
	const std::array<unsigned char, 16> bytes = GuidBytes (guid);
	// All 14 leading bytes must match; any other guid is not a storey's, and its last two bytes
	// mean nothing here.
	if (!std::equal (std::begin (StoreyPattern), std::end (StoreyPattern), bytes.begin ()))
		return std::nullopt;
	return static_cast<short> (static_cast<UInt16> ((bytes[14] << 8) | bytes[15]));
}

// Callers use a null answer as the test for whether an element type goes out to IFC at all.
const IfcKind* IfcKindOf (API_ElemTypeID type)
{
	for (const IfcKind& kind : IfcKinds)
		if (kind.type == type)
			return &kind;
	return nullptr;
}

const IfcKind* IfcKindOfName (const std::string& name)
{
	for (const IfcKind& kind : IfcKinds)
		if (name == kind.name)
			return &kind;
	return nullptr;
}

std::string IfcEntityKeyword (const char* entity)
{
	std::string keyword (entity);
	// The parameter is an unsigned char because toupper is undefined for negative values, which a
	// plain char can hold.
	std::transform (keyword.begin (), keyword.end (), keyword.begin (), [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
	return keyword;
}

namespace {

// Stays null until SetIfcMEPProductFinder is called; until then IfcMEPProductOf finds no product
// for any guid.
IfcMEPProductFinder mepProductFinder = nullptr;

}

void SetIfcMEPProductFinder (IfcMEPProductFinder finder)
{
	mepProductFinder = finder;
}

std::optional<IfcMEPProduct> IfcMEPProductOf (const ProjectState& project, const API_Guid& guid)
{
	return mepProductFinder != nullptr ? mepProductFinder (project, guid) : std::nullopt;
}

}
