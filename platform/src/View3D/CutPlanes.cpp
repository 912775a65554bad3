// The 3D window's cut planes: the cut record (its on/off flag is the 3D Cutaway's state) and its
// planes. They belong to the project: saved under "cutPlanes", changed only inside an undoable
// step and undone with it.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIView3D.hpp"
#include "Core/DomainHooks.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <cstring>
#include <limits>

namespace acstub::model {

namespace {

// The count travels in nShapes, a short, so a longer list could not be counted. Loading refuses
// such a list and the consistency check reports it.
constexpr size_t MaxCutPlanes = std::numeric_limits<short>::max ();

// One NaN or infinite coefficient is enough to fail the plane. The change call refuses such a
// plane and CheckCutPlanes reports one that is already stored.
bool CutPlaneIsFinite (const API_3DCutShapeType& plane)
{
	return std::isfinite (plane.pa) && std::isfinite (plane.pb) && std::isfinite (plane.pc) && std::isfinite (plane.pd);
}

// ---- the project file -----------------------------------------------------------------------

Json CutPlaneToJson (const API_3DCutShapeType& plane)
{
	return { { "cutStatus", plane.cutStatus }, { "cutPen", plane.cutPen }, { "cutMater", plane.cutMater },
			 { "pa", plane.pa }, { "pb", plane.pb }, { "pc", plane.pc }, { "pd", plane.pd } };
}

// The planes come from the project's own vector. The record's shapes member is a memory handle
// with no meaning in a file, so it is not written.
void SaveCutPlanes (const ProjectState& project, short, Json& file)
{
	const API_3DCutPlanesInfo& record = project.cutPlanes.record;
	Json planes = Json::array ();
	for (const API_3DCutShapeType& plane : project.cutPlanes.planes)
		planes.push_back (CutPlaneToJson (plane));
	file["cutPlanes"] = { { "isCutPlanes", record.isCutPlanes }, { "useCustom", record.useCustom }, { "nShapes", record.nShapes },
						  { "customPen", record.customPen }, { "customMater", record.customMater }, { "shapes", planes } };
}

// A missing flag reads as false, but a value of another kind, such as 1 or "true", throws with its
// path, for example "cutPlanes.useCustom: expected true or false".
bool ReadCutFlag (const Json& json, const char* key, const std::string& where)
{
	if (!json.contains (key))
		return false;
	if (!json[key].is_boolean ())
		throw std::runtime_error (where + "." + key + ": expected true or false");
	return json[key].get<bool> ();
}

// Every key may be left out; "nShapes" then counts the planes listed.
void LoadCutPlanes (const Json& file, ProjectState& project, short&)
{
	// Everything is read into this local and moved into the project on the last line, so a throw
	// part way leaves the project's earlier planes in place. A file without the key replaces them
	// with an empty record.
	CutPlanesData data;
	if (file.contains ("cutPlanes")) {
		const Json& json = file["cutPlanes"];
		const std::string where = "cutPlanes";
		if (!json.is_object ())
			throw std::runtime_error (where + ": expected an object");
		data.record.isCutPlanes = ReadCutFlag (json, "isCutPlanes", where);
		data.record.useCustom = ReadCutFlag (json, "useCustom", where);
		// Leaves the target as it is when the key is absent. The target's own type picks the
		// integer type to read; decltype gives a reference here, which has to be stripped first.
		const auto integer = [&] (const Json& object, const char* key, auto& target, const std::string& at) {
			if (object.contains (key))
				target = ReadIntegerValue<std::remove_reference_t<decltype (target)>> (object[key], at + "." + key);
		};
		integer (json, "customPen", data.record.customPen, where);
		integer (json, "customMater", data.record.customMater, where);
		ForEachListed (json, "shapes", [&] (const Json& item, const std::string& at) {
			// Starts at zero because the status, pen and material may be missing from the item.
			API_3DCutShapeType plane {};
			integer (item, "cutStatus", plane.cutStatus, at);
			integer (item, "cutPen", plane.cutPen, at);
			integer (item, "cutMater", plane.cutMater, at);
			plane.pa = ReadNumber (Member (item, "pa", at), at + ".pa");
			plane.pb = ReadNumber (Member (item, "pb", at), at + ".pb");
			plane.pc = ReadNumber (Member (item, "pc", at), at + ".pc");
			plane.pd = ReadNumber (Member (item, "pd", at), at + ".pd");
			data.planes.push_back (plane);
		});
		// Has to come before the cast below: 40000 planes cast to a 16-bit short would turn into
		// -25536.
		if (data.planes.size () > MaxCutPlanes)
			throw std::runtime_error (where + ".shapes: more planes than a 16-bit count holds");
		data.record.nShapes = static_cast<short> (data.planes.size ());
		// Runs after the count was taken from the list, so three shapes without this key give 3,
		// while a key that is present overrides that. The sign test must follow, as the key can
		// bring in a negative number.
		integer (json, "nShapes", data.record.nShapes, where);
		if (data.record.nShapes < 0)
			throw std::runtime_error (where + ".nShapes: a negative count");
	}
	project.cutPlanes = std::move (data);
}

// Adds a line for each broken rule instead of throwing, so one pass can report several.
void CheckCutPlanes (const ProjectState& project, std::vector<std::string>& broken)
{
	const CutPlanesData& data = project.cutPlanes;
	if (data.record.nShapes < 0)
		broken.push_back ("cut planes: the plane count is negative");
	// The getter allocates a handle per call and the change call clears the caller's, so a pointer
	// here would refer to memory the project does not own.
	if (data.record.shapes != nullptr)
		broken.push_back ("cut planes: the stored record holds a plane handle");
	if (data.planes.size () > MaxCutPlanes)
		broken.push_back ("cut planes: more planes than the 16-bit count holds");
	for (size_t i = 0; i < data.planes.size (); ++i)
		if (!CutPlaneIsFinite (data.planes[i]))
			broken.push_back ("cut planes: plane " + std::to_string (i) + " has a coefficient that is no finite number");
}

const DomainRegistration CutPlanesDomain ({ "cutPlanes", 906, nullptr, nullptr, SaveCutPlanes, LoadCutPlanes, nullptr, nullptr, CheckCutPlanes });

}

}

using namespace acstub::model;

// Hands out a copy of the record with a newly allocated handle to the planes. Nothing here keeps
// or frees that handle, so it is the caller's to release.
GSErrCode ACAPI_View_Get3DCuttingPlanes (API_3DCutPlanesInfo* cutInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_Get3DCuttingPlanes"))
		return err;
	if (cutInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const CutPlanesData& data = session.project.cutPlanes;
	API_3DCutPlanesInfo record = data.record;
	// With no planes the handle stays null, so callers must test shapes before following it.
	record.shapes = nullptr;
	if (!data.planes.empty ()) {
		const GSSize bytes = static_cast<GSSize> (data.planes.size () * sizeof (API_3DCutShapeType));
		GSHandle handle = BMAllocateHandle (bytes, ALLOCATE_CLEAR, 0);
		// The caller's record is written after this point, so a failed allocation leaves it
		// unchanged.
		if (handle == nullptr)
			return APIERR_MEMFULL;
		std::memcpy (*handle, data.planes.data (), static_cast<size_t> (bytes));
		record.shapes = reinterpret_cast<API_3DCutShapeType**> (handle);
	}
	*cutInfo = record;
	return NoError;
}

// Replaces the record and all planes in one go. The checks run from the cheapest to the copy of
// the planes, and the project is touched after the last of them.
GSErrCode ACAPI_View_Change3DCuttingPlanes (const API_3DCutPlanesInfo* cutInfo)
{
	bool takesEffect = true;
	// The null test is needed in the argument itself, since a null cutInfo is refused only after
	// this call. Call can also clear takesEffect.
	if (GSErrCode err = acstub::Call ("ACAPI_View_Change3DCuttingPlanes", cutInfo == nullptr ? std::string () : std::to_string (cutInfo->nShapes), takesEffect))
		return err;
	if (cutInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (cutInfo->nShapes < 0)
		return APIERR_BADPARS;
	// Read only as far as the handle goes: a count beyond it is refused, never read past.
	const size_t count = static_cast<size_t> (cutInfo->nShapes);
	// Whole records that fit in the handle; the division drops a partial one. A null handle counts
	// as 0, so nShapes 0 without a handle is valid and removes the planes.
	const size_t held = cutInfo->shapes == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (cutInfo->shapes))) / sizeof (API_3DCutShapeType);
	if (count > held)
		return APIERR_BADPARS;
	// The planes are copied first and tested in the copy, so what is tested is what gets stored.
	// With a count of 0 the handle may be null and must not be followed.
	std::vector<API_3DCutShapeType> planes (count);
	if (count > 0)
		std::memcpy (planes.data (), *cutInfo->shapes, count * sizeof (API_3DCutShapeType));
	for (const API_3DCutShapeType& plane : planes)
		if (!CutPlaneIsFinite (plane))
			return APIERR_BADPARS;
	// Placed after the checks, so bad arguments give their error even when the change is not to be
	// stored.
	if (!takesEffect)
		return NoError;
	CutPlanesData& data = session.project.cutPlanes;
	data.record = *cutInfo;
	// The handle belongs to the caller and may be freed after the call; the project keeps its own
	// copy in planes.
	data.record.shapes = nullptr;
	data.planes = std::move (planes);
	return NoError;
}
