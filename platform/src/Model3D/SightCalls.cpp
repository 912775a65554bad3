// Sights: the 3D window's own and those callers create, the model each holds, and the calls that
// read the selected sight's model (building materials, surface types). A reset deletes every
// sight but the 3D window's, empties its model and selects it again.
#include "Model3D/ModelBodies.hpp"

#include "Core/DomainHooks.hpp"
#include "ModelerAPI/Model.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Model3D.hpp"

#include <algorithm>
#include <memory>

using namespace acstub::model;

namespace {

// The record's address is the handle callers get as API_SightPtr. A generation of 0 means that no
// model has been generated into this sight since it was made or reset.
struct SightRecord {
	std::shared_ptr<const Model3DData> model;
	UInt64                             generation = 0;
};

struct SightTable {
	// selected is initialised from window, so window must stay declared before it. From here on
	// selected is never null, and readers use it unchecked.
	SightTable () : window (std::make_unique<SightRecord> ()), selected (window.get ()) {}

	std::unique_ptr<SightRecord>              window;
	// Held by pointer so that a record keeps its address, and with it the caller's handle, when
	// the vector grows or an earlier sight is erased.
	std::vector<std::unique_ptr<SightRecord>> created;
	SightRecord*                              selected;
	// Shared by the sights and not set back by a reset, so a number is not given out twice: after
	// generations 1 and 2 and a reset, the next model gets 3.
	UInt64                                    lastGeneration = 0;
};

// Guarded by the session mutex.
SightTable& Sights ()
{
	static SightTable table;
	return table;
}

// Compares addresses and never reads through the handle, so null or an unknown pointer just gives
// null.
SightRecord* FindSight (SightTable& table, API_SightPtr sight)
{
	if (sight == table.window.get ())
		return table.window.get ();
	for (const std::unique_ptr<SightRecord>& record : table.created)
		if (record.get () == sight)
			return record.get ();
	return nullptr;
}

// The number is the sight's present position, not a fixed name: with two created sights, deleting
// the first turns "sight 2" into "sight 1".
std::string SightKey (const SightTable& table, API_SightPtr sight)
{
	if (sight == table.window.get ())
		return "window";
	for (size_t i = 0; i < table.created.size (); ++i)
		if (table.created[i].get () == sight)
			return "sight " + std::to_string (i + 1);
	return "unknown";
}

void ResetSights (Session&, ResetDepth)
{
	SightTable& table = Sights ();
	table.created.clear ();
	// The window's record is emptied rather than replaced, so handles to it stay valid across a
	// reset.
	table.window->model.reset ();
	table.window->generation = 0;
	// The selected sight may have been among those just destroyed, so this must follow before
	// anything reads the selection.
	table.selected = table.window.get ();
}

const DomainRegistration Model3DDomain ({ "model3D", 460, nullptr, ResetSights, nullptr, nullptr, nullptr });

// The result points into the model and does not keep it alive once the local shared pointer is
// gone. Callers must hold the session mutex while they use it.
const ModelBody* FindBody (Int32 elementIndex, Int32 bodyIndex)
{
	const std::shared_ptr<const Model3DData> model = SelectedSightModel ();
	if (model == nullptr || elementIndex < 0 || static_cast<size_t> (elementIndex) >= model->elements.size ())
		return nullptr;
	const ModelElement& element = model->elements[static_cast<size_t> (elementIndex)];
	if (bodyIndex < 0 || static_cast<size_t> (bodyIndex) >= element.bodies.size ())
		return nullptr;
	return &element.bodies[static_cast<size_t> (bodyIndex)];
}

}

namespace acstub::model {

// Takes no lock itself, so the caller must hold the session mutex. The returned pointer keeps the
// model alive even if the sight later gets another; it is null before the first generation.
std::shared_ptr<const Model3DData> SelectedSightModel ()
{
	return Sights ().selected->model;
}

// What the cut call reads: the body of the selected sight's model, or null.
const ModelBody* SelectedSightBody (Int32 elementIndex, Int32 bodyIndex)
{
	return FindBody (elementIndex, bodyIndex);
}

}

namespace acstub {

API_SightPtr WindowSight ()
{
	model::Lock lock (model::TheSession ().mutex);
	return Sights ().window.get ();
}

API_SightPtr SelectedSight ()
{
	model::Lock lock (model::TheSession ().mutex);
	return Sights ().selected;
}

USize SightCount ()
{
	model::Lock lock (model::TheSession ().mutex);
	// The window's sight is not in created, hence the one added: 1 after a reset.
	return static_cast<USize> (Sights ().created.size () + 1);
}

UInt64 SightModelGeneration (API_SightPtr sight)
{
	model::Lock lock (model::TheSession ().mutex);
	const SightRecord* record = FindSight (Sights (), sight);
	return record != nullptr ? record->generation : 0;
}

}

GSErrCode ACAPI_Sight_CreateSight (API_SightPtr* sight)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Sight_CreateSight"))
		return err;
	if (sight == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	SightTable& table = Sights ();
	table.created.push_back (std::make_unique<SightRecord> ());
	*sight = table.created.back ().get ();
	return NoError;
}

GSErrCode ACAPI_Sight_SelectSight (API_SightPtr sight, API_SightPtr* previous)
{
	// Locked before the call is announced, unlike in most calls here, because the key is made by
	// reading the table.
	Lock lock (TheSession ().mutex);
	SightTable& table = Sights ();
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Sight_SelectSight", [&] { return SightKey (table, sight); }))
		return err;
	SightRecord* record = FindSight (table, sight);
	if (record == nullptr)
		return APIERR_BADPARS;
	// Written only once the new sight is known to exist, and before the selection changes.
	if (previous != nullptr)
		*previous = table.selected;
	table.selected = record;
	return NoError;
}

GSErrCode ACAPI_Sight_DeleteSight (API_SightPtr sight)
{
	Lock lock (TheSession ().mutex);
	SightTable& table = Sights ();
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Sight_DeleteSight", [&] { return SightKey (table, sight); }))
		return err;
	// Refusing the selected sight keeps the selection from dangling; a caller must select another
	// one first.
	if (sight == table.window.get () || sight == table.selected)
		return APIERR_BADPARS;
	const auto found = std::find_if (table.created.begin (), table.created.end (),
									 [&] (const std::unique_ptr<SightRecord>& record) { return record.get () == sight; });
	if (found == table.created.end ())
		return APIERR_BADPARS;
	table.created.erase (found);
	return NoError;
}

GSErrCode ACAPI_Sight_GetSelectedSightModel (ModelerAPI::Model* model)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Sight_GetSelectedSightModel"))
		return err;
	if (model == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	model->Attach (SelectedSightModel ());
	return NoError;
}

GSErrCode ACAPI_ModelAccess_GenerateModelWithSeparateComponents (const GS::Array<API_Guid>& elements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_GenerateModelWithSeparateComponents",
											 [&] { return std::to_string (elements.GetSize ()) + " elements"; }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Every guid is checked before anything changes, so one unknown element leaves the sight's
	// model and generation as they were.
	for (const API_Guid& guid : elements)
		if (FindElement (session.project, guid) == nullptr)
			return APIERR_BADID;
	SightTable& table = Sights ();
	table.selected->model = GenerateModel (session.project, elements);
	table.selected->generation = ++table.lastGeneration;
	return NoError;
}

GSErrCode ACAPI_ModelAccess_GetBuildingMaterial (Int32 elementIndex, Int32 bodyIndex, API_AttributeIndex* buildingMaterial)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_GetBuildingMaterial",
											 [&] { return std::to_string (elementIndex) + " " + std::to_string (bodyIndex); }))
		return err;
	if (buildingMaterial == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	const ModelBody* body = FindBody (elementIndex, bodyIndex);
	// Also the answer when the selected sight has no model yet.
	if (body == nullptr)
		return APIERR_BADINDEX;
	*buildingMaterial = body->buildingMaterial;
	return NoError;
}

GSErrCode ACAPI_Polygon_PolygonId2SurfaceType (const API_Element* element, const Int32* polygonId, API_SurfaceTypeID* surfaceType)
{
	// The key is made before the arguments are checked, so it must allow for a null polygonId.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Polygon_PolygonId2SurfaceType",
											 [&] { return polygonId != nullptr ? std::to_string (*polygonId) : std::string (); }))
		return err;
	if (element == nullptr || polygonId == nullptr || surfaceType == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	const std::shared_ptr<const Model3DData> model = SelectedSightModel ();
	if (model == nullptr)
		return APIERR_BADID;
	const auto found = model->indexOf.find (element->header.guid);
	if (found == model->indexOf.end ())
		return APIERR_BADID;
	// The polygon id is looked for across all the element's bodies, and the first face that
	// carries it decides.
	for (const ModelBody& body : model->elements[found->second].bodies)
		for (const BodyFace& face : body.faces)
			if (face.polygonId == *polygonId) {
				*surfaceType = face.surfaceType;
				return NoError;
			}
	return APIERR_BADID;
}
