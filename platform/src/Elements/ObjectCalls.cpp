// Objects and lamps: what a new placement takes from its library part, and the part's placement
// settings in the project file.
#include "Core/FileValues.hpp"
#include "Core/ProjectState.hpp"

namespace acstub::model {

// HotspotCalls.cpp
void SaveLibraryPartHotspots (const LibraryPartData& data, Json& json);
void LoadLibraryPartHotspots (const Json& json, const std::string& where, LibraryPartData& data);

// As Archicad does, a new object or lamp keeps its part's hotspot offset, fixed-angle setting and
// (lamps) light colour, whatever the caller put into the record.
void SettleNewObject (const ProjectState& project, ElementData& data)
{
	const API_ElemTypeID type = data.element.header.type.typeID;
	if (type != API_ObjectID && type != API_LampID)
		return;
	API_ObjectType& object = type == API_LampID ? data.element.lamp : data.element.object;
	// A placed object is nobody's subelement: a marker comes only with its window or door.
	object.owner = APINULLGuid;
	object.ownerType = API_ZombieElemID;
	const Int32     libInd = object.libInd;
	if (libInd < 1 || static_cast<size_t> (libInd) > project.libraryParts.size ())
		return;
	const LibraryPartData& part = project.libraryParts[static_cast<size_t> (libInd) - 1];
	object.offset = part.offset;
	object.fixedAngle = part.fixedAngle;
	if (type == API_LampID)
		object.lightColor = part.lightColor;
}

// Written only when they differ from a plain part's, so older project files read the same.
void SaveLibraryPartPlacement (const LibraryPartData& data, Json& json)
{
	if (data.offset.x != 0.0 || data.offset.y != 0.0)
		json["offset"] = Json::array ({ data.offset.x, data.offset.y });
	if (data.fixedAngle != 0)
		json["fixedAngle"] = data.fixedAngle;
	const API_RGBColor& color = data.lightColor;
	if (color.f_red != 1.0 || color.f_green != 1.0 || color.f_blue != 1.0)
		json["lightColor"] = Json::array ({ color.f_red, color.f_green, color.f_blue });
	SaveLibraryPartHotspots (data, json);
}

void LoadLibraryPartPlacement (const Json& json, const std::string& where, LibraryPartData& data)
{
	const auto readNumbers = [&] (const char* name, size_t count, double* target) {
		if (!json.contains (name))
			return;
		const Json& list = json[name];
		if (!list.is_array () || list.size () != count)
			throw std::runtime_error (where + "." + name + ": expected " + std::to_string (count) + " numbers");
		for (size_t i = 0; i < count; ++i)
			target[i] = ReadNumber (list[i], where + "." + name);
	};
	double offset[2] = { 0.0, 0.0 };
	readNumbers ("offset", 2, offset);
	data.offset = { offset[0], offset[1] };
	if (json.contains ("fixedAngle"))
		data.fixedAngle = ReadIntegerValue<Int32> (json["fixedAngle"], where + ".fixedAngle");
	double color[3] = { 1.0, 1.0, 1.0 };
	readNumbers ("lightColor", 3, color);
	data.lightColor = { color[0], color[1], color[2] };
	LoadLibraryPartHotspots (json, where, data);
}

}
