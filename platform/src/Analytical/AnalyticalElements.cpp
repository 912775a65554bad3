// The shared path of the analytical type-150 elements: their tool defaults and creation through the
// element calls, the drafts that the SetElementFrom... calls fill, the "analyticalElements" key of
// the project file and the invariants between the records and the external elements that carry them.
#include "Analytical/AnalyticalElements.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/Hierarchy.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace {

// Keeps each analytical element in two halves: an external element in the project and a record
// under the same guid in the analytical data. Registering a kind stores its callbacks and hooks
// its class into the external elements' defaults, creation, erasing, dependents and memos. An
// element begins as a draft record, and creation checks a copy of it, adds the external element
// and files the record under a new guid. Loads are also indexed by load case, and whatever adds or
// removes records must keep that index in step. Further functions locate member parts and convert
// part references to and from JSON.
std::unordered_map<API_Guid, AnalyticalElementKind>& Kinds ()
{
	static std::unordered_map<API_Guid, AnalyticalElementKind> kinds;
	return kinds;
}

// Records filled for elements not created yet, by the guid their header carries. They belong to
// no project: a draft is never undone, saved or listed, and goes when its element is created.
std::unordered_map<API_Guid, AnalyticalElementRecord>& Drafts ()
{
	static std::unordered_map<API_Guid, AnalyticalElementRecord> drafts;
	return drafts;
}

// A linear search by the name written to the project file; nullptr means that no registered kind
// bears it, which loading reports as an error.
const AnalyticalElementKind* KindByName (const std::string& name)
{
	for (const auto& [classId, kind] : Kinds ())
		if (name == kind.name)
			return &kind;
	return nullptr;
}

// The load case of a load's record; the null guid for a support or a link.
API_Guid LoadCaseOf (const AnalyticalElementRecord& record)
{
	if (record.classId == API_AnalyticalPointLoadID)
		return record.pointLoad.loadCaseGuid;
	if (record.classId == API_AnalyticalEdgeLoadID)
		return record.edgeLoad.loadCaseGuid;
	if (record.classId == API_AnalyticalSurfaceLoadID)
		return record.surfaceLoad.loadCaseGuid;
	return APINULLGuid;
}

// Supports and links have no load case, so they never enter the index. The null guid is kept out
// as a key, and UnindexLoad relies on that.
void IndexLoad (AnalyticalData& data, const API_Guid& guid, const AnalyticalElementRecord& record)
{
	if (const API_Guid loadCase = LoadCaseOf (record); !IsNullGuid (loadCase))
		data.loadsByCase[loadCase].insert (guid);
}

// Needs the record to learn the load case, so it must run before the record is erased. A support
// or link looks up the null guid, finds nothing and returns.
void UnindexLoad (AnalyticalData& data, const API_Guid& guid, const AnalyticalElementRecord& record)
{
	const auto found = data.loadsByCase.find (LoadCaseOf (record));
	if (found == data.loadsByCase.end ())
		return;
	found->second.erase (guid);
	// An emptied set is removed, so a case without loads has no entry.
	if (found->second.empty ())
		data.loadsByCase.erase (found);
}

GSErrCode GiveAnalyticalDefaults (const Session& session, API_Element& element, API_ElementMemo* memo)
{
	const AnalyticalElementKind* kind = FindAnalyticalElementKind (element.header.type.classID);
	if (kind == nullptr)
		return APIERR_BADPARS;
	// The type is saved because the next line wipes the element, and its class id is what later
	// leads creation back to the kind.
	const API_ElemType type = element.header.type;
	element = API_Element {};
	element.header.type = type;
	element.header.floorInd = session.activeStory;
	element.header.layer = API_AttributeIndex (1);
	if (memo != nullptr)
		*memo = API_ElementMemo {};
	AnalyticalElementRecord record;
	record.classId = kind->classId;
	if (kind->defaults != nullptr)
		kind->defaults (record);
	// The fresh guid ties the caller's element to its draft. If the caller changes it before
	// creation, the draft is not found and creation answers APIERR_BADPARS.
	element.header.guid = NewGuid ();
	Drafts ()[element.header.guid] = std::move (record);
	return NoError;
}

GSErrCode CreateAnalyticalElement (Session& session, API_Element& element, const API_ElementMemo* memo)
{
	const AnalyticalElementKind* kind = FindAnalyticalElementKind (element.header.type.classID);
	if (kind == nullptr)
		return APIERR_BADELEMENTTYPE;
	const auto draft = Drafts ().find (element.header.guid);
	// Nothing filled the element's record: there is nothing to create.
	if (draft == Drafts ().end () || draft->second.classId != kind->classId)
		return APIERR_BADPARS;
	// Works on a copy, so a refusal by the check, the memo or the layer leaves the draft as it was
	// and the caller can correct the input and try again.
	AnalyticalElementRecord record = draft->second;
	if (kind->check != nullptr)
		if (GSErrCode err = kind->check (session.project, record); err != NoError)
			return err;
	if (kind->takeMemo != nullptr)
		if (GSErrCode err = kind->takeMemo (memo, record); err != NoError)
			return err;
	// The layer must exist and be unlocked. These are the last refusals; from here on the function
	// changes state and no longer fails with an error code.
	const AttributeData* layer = FindAttribute (session.project, API_LayerID, element.header.layer);
	if (layer == nullptr)
		return APIERR_BADINDEX;
	if ((layer->attribute.header.flags & APILay_Locked) != 0)
		return APIERR_LAYERLOCKED;
	// Erased by iterator, so draft must not be used afterwards; the record has already been copied
	// out of it.
	Drafts ().erase (draft);
	ExternalElementData external;
	external.header.type = API_ElemType (API_ExternalElemID);
	external.header.type.classID = kind->classId;
	// The created element gets a guid of its own, different from the draft's, and the caller
	// learns it when the header is copied back below.
	external.header.guid = NewGuid ();
	external.header.floorInd = element.header.floorInd;
	external.header.layer = element.header.layer;
	AddExternalElement (session.project, external);
	AnalyticalData& data = EditAnalytical (session.project);
	// Indexing reads the load case from the record, so it has to come before the record is moved
	// into the map.
	IndexLoad (data, external.header.guid, record);
	data.elements.emplace (external.header.guid, std::move (record));
	element.header = external.header;
	if (session.newElementEcho)
		QueueEvent (session, APINotifyElement_New, external.header);
	return NoError;
}

GSErrCode GiveAnalyticalMemo (const ProjectState& project, const API_Guid& guid, API_ElementMemo& memo)
{
	const auto found = AnalyticalOf (project).elements.find (guid);
	if (found == AnalyticalOf (project).elements.end ())
		return APIERR_BADID;
	const AnalyticalElementKind* kind = FindAnalyticalElementKind (found->second.classId);
	// A kind that keeps nothing in the memo is no error; the memo is left as the caller passed it.
	if (kind == nullptr || kind->giveMemo == nullptr)
		return NoError;
	return kind->giveMemo (found->second, memo);
}

void EraseAnalyticalElements (ProjectState& project, const std::vector<API_Guid>& guids)
{
	const AnalyticalData& data = AnalyticalOf (project);
	// A first pass only reads, so EditAnalytical is not called when none of the guids has an
	// analytical record.
	bool any = false;
	for (const API_Guid& guid : guids)
		any = any || data.elements.contains (guid);
	if (!any)
		return;
	AnalyticalData& edited = EditAnalytical (project);
	for (const API_Guid& guid : guids) {
		// Looked up again in the editable data. A guid without a record, or one repeated in the
		// list, is simply passed over.
		const auto found = edited.elements.find (guid);
		if (found == edited.elements.end ())
			continue;
		UnindexLoad (edited, guid, found->second);
		edited.elements.erase (found);
	}
}

// The members the record's element sits on.
std::vector<API_Guid> MembersOf (const AnalyticalElementRecord& record)
{
	if (record.classId == API_AnalyticalSupportID)
		return { record.support.partRef.elemGuid };
	if (record.classId == API_AnalyticalLinkID)
		return { record.link.startPartRef.elemGuid, record.link.endPartRef.elemGuid };
	if (record.classId == API_AnalyticalPointLoadID)
		return { record.pointLoad.partRef.elemGuid };
	if (record.classId == API_AnalyticalEdgeLoadID)
		return { record.edgeLoad.partRef.elemGuid };
	if (record.classId == API_AnalyticalSurfaceLoadID)
		return { record.surfaceLoad.partRef.elemGuid };
	return {};
}

// Finds the elements that sit on members about to vanish. It walks the project's external elements
// and not the record map, so the result follows the project's order instead of a hash order.
std::vector<API_Guid> AnalyticalElementsOn (const ProjectState& project, const std::unordered_set<API_Guid>& gone)
{
	std::vector<API_Guid> dependents;
	const AnalyticalData& data = AnalyticalOf (project);
	if (data.elements.empty () || gone.empty ())
		return dependents;
	for (const ExternalElementData& external : project.externalElements) {
		const auto found = data.elements.find (external.header.guid);
		if (found == data.elements.end ())
			continue;
		for (const API_Guid& member : MembersOf (found->second))
			if (gone.contains (member)) {
				dependents.push_back (external.header.guid);
				// A link names two members; stopping at the first match lists it once even when
				// both are gone.
				break;
			}
	}
	return dependents;
}

// ---- the project file ---------------------------------------------------------------------------

void SaveAnalyticalElements (const ProjectState& project, short, Json& file)
{
	const AnalyticalData& data = AnalyticalOf (project);
	if (data.elements.empty ())
		return;
	Json list = Json::array ();
	// Going through the external elements gives the list a steady order, which the hash map of
	// records would not.
	for (const ExternalElementData& external : project.externalElements) {
		const auto found = data.elements.find (external.header.guid);
		if (found == data.elements.end ())
			continue;
		const AnalyticalElementKind* kind = FindAnalyticalElementKind (found->second.classId);
		if (kind == nullptr || kind->save == nullptr)
			continue;
		Json item = kind->save (found->second);
		// The guid and the kind's name are added here for every kind, and loading uses them to
		// find the external element and the matching load callback.
		item["guid"] = GuidText (external.header.guid);
		item["kind"] = kind->name;
		list.push_back (std::move (item));
	}
	file["analyticalElements"] = std::move (list);
}

// After the external elements (the Hierarchy domain) and the analytical settings.
void LoadAnalyticalElements (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("analyticalElements"))
		return;
	// Records are gathered in a local map first, so an exception on a bad item leaves the
	// project's analytical data as it was.
	std::unordered_map<API_Guid, AnalyticalElementRecord> elements;
	ForEachListed (file, "analyticalElements", [&] (const Json& item, const std::string& at) {
		const std::string where = "analyticalElements." + at;
		const API_Guid guid = ReadGuid (Member (item, "guid", where), where + ".guid");
		const std::string name = ReadText (Member (item, "kind", where), where + ".kind");
		const AnalyticalElementKind* kind = KindByName (name);
		if (kind == nullptr || kind->load == nullptr)
			throw std::runtime_error (where + ".kind: not a kind of analytical element");
		// The external element must already be loaded and have the class of the named kind;
		// otherwise the record would have nothing to carry it.
		const ExternalElementData* external = FindExternalElement (project, guid);
		if (external == nullptr || external->header.type.classID != kind->classId)
			throw std::runtime_error (where + ".guid: no external element of the kind's class");
		AnalyticalElementRecord record;
		record.classId = kind->classId;
		kind->load (item, where, record);
		// A load of a case the file does not hold would be a load of nothing.
		if (const API_Guid loadCase = LoadCaseOf (record); !IsNullGuid (loadCase) && !HoldsAnalyticalLoadCase (project, loadCase))
			throw std::runtime_error (where + ".loadCase: names no load case");
		if (!elements.emplace (guid, std::move (record)).second)
			throw std::runtime_error (where + ".guid: listed twice");
	});
	if (elements.empty ())
		return;
	AnalyticalData& data = EditAnalytical (project);
	// The index is not stored in the file but rebuilt from the records, and this must happen
	// before they are moved into the project.
	data.loadsByCase.clear ();
	for (const auto& [guid, record] : elements)
		IndexLoad (data, guid, record);
	data.elements = std::move (elements);
}

void CheckAnalyticalElements (const ProjectState& project, std::vector<std::string>& broken)
{
	const AnalyticalData& data = AnalyticalOf (project);
	// The first loop goes from records to external elements and the second goes back, so a missing
	// half is reported from whichever side remains.
	for (const auto& [guid, record] : data.elements) {
		const ExternalElementData* external = FindExternalElement (project, guid);
		if (external == nullptr || external->header.type.classID != record.classId)
			broken.push_back ("analytical element " + GuidText (guid) + ": no external element of its class carries it");
	}
	for (const ExternalElementData& external : project.externalElements)
		if (FindAnalyticalElementKind (external.header.type.classID) != nullptr && !data.elements.contains (external.header.guid))
			broken.push_back ("external element " + GuidText (external.header.guid) + ": of an analytical class, but without its record");
	// Every load belongs to a live load case, and the index by case lists exactly the loads.
	size_t loads = 0;
	for (const auto& [guid, record] : data.elements) {
		const API_Guid loadCase = LoadCaseOf (record);
		if (IsNullGuid (loadCase))
			continue;
		++loads;
		if (!HoldsAnalyticalLoadCase (project, loadCase))
			broken.push_back ("analytical load " + GuidText (guid) + " belongs to no live load case");
		const auto indexed = data.loadsByCase.find (loadCase);
		if (indexed == data.loadsByCase.end () || !indexed->second.contains (guid))
			broken.push_back ("analytical load " + GuidText (guid) + " is missing from the index of its load case");
	}
	// Each load was already looked for under its own case, so equal totals mean that the index has
	// no extra entries. With 3 loads and index sets of 2 and 2 guids, the total of 4 reveals a
	// stray one.
	size_t indexed = 0;
	for (const auto& [loadCase, guids] : data.loadsByCase)
		indexed += guids.size ();
	if (indexed != loads)
		broken.push_back ("the index of analytical loads by load case lists loads that are not there");
}

// Drafts belong to the process and not to the project, so they are dropped on a reset of whatever
// depth; pointers obtained from EditAnalyticalDraft end with them.
void ForgetDrafts (Session&, ResetDepth)
{
	Drafts ().clear ();
}

// Ties the reset, save, load and check functions above to the domain; the null entries are hooks
// it does not use.
const DomainRegistration AnalyticalElementsDomain ({ "analyticalElements", 905, nullptr, ForgetDrafts, SaveAnalyticalElements, LoadAnalyticalElements,
													 nullptr, nullptr, CheckAnalyticalElements });

API_Coord3D PartSub (const API_Coord3D& a, const API_Coord3D& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
double PartDot (const API_Coord3D& a, const API_Coord3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double PartDistance (const API_Coord3D& a, const API_Coord3D& b) { return std::sqrt (PartDot (PartSub (a, b), PartSub (a, b))); }

// Projects p onto the line and clamps the result to the segment. For a (0, 0, 0), b (10, 0, 0) and
// p (12, 3, 0), t is 120 / 100 = 1.2, cut to 1, so the answer is b. A segment of no length returns
// a and avoids the division by zero.
API_Coord3D NearestOnSegment (const API_Coord3D& a, const API_Coord3D& b, const API_Coord3D& p)
{
	const API_Coord3D d = PartSub (b, a);
	const double length2 = PartDot (d, d);
	if (length2 <= 0.0)
		return a;
	const double t = std::clamp (PartDot (PartSub (p, a), d) / length2, 0.0, 1.0);
	return { a.x + d.x * t, a.y + d.y * t, a.z + d.z * t };
}

API_Coord3D PartAdd (const API_Coord3D& a, const API_Coord3D& b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
API_Coord3D PartScale (const API_Coord3D& a, double s) { return { a.x * s, a.y * s, a.z * s }; }
API_Coord3D PartCross (const API_Coord3D& a, const API_Coord3D& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

// The point of the arc from a through m to b nearest to p, when it lies inside the arc; the ends
// are the caller's to weigh.
std::optional<API_Coord3D> NearestOnArc (const API_Coord3D& a, const API_Coord3D& m, const API_Coord3D& b, const API_Coord3D& p)
{
	const API_Coord3D u = PartSub (m, a), v = PartSub (b, a), w = PartCross (u, v);
	const double w2 = PartDot (w, w);
	// The cross product vanishes when the three points lie in a line or coincide. No circle is
	// defined then, and the division by w2 below would break down.
	if (w2 < 1e-18)
		return std::nullopt;
	// The centre of the circle through the three points, reckoned from a. For a (1, 0, 0), m (0,
	// 1, 0) and b (-1, 0, 0), w is (0, 0, 2) and the offset is (-8, 0, 0) / 8, which puts the
	// centre at the origin.
	const API_Coord3D center = PartAdd (a, PartScale (PartCross (PartSub (PartScale (v, PartDot (u, u)), PartScale (u, PartDot (v, v))), w), 1.0 / (2.0 * w2)));
	const API_Coord3D normal = PartScale (w, 1.0 / std::sqrt (w2));
	const double radius = PartDistance (a, center);
	// Drops the part of p that stands off the circle's plane, since it does not affect which point
	// of the circle is nearest.
	const API_Coord3D inPlane = PartSub (PartSub (p, center), PartScale (normal, PartDot (PartSub (p, center), normal)));
	const double length = std::sqrt (PartDot (inPlane, inPlane));
	// A point on the circle's axis is equally far from the whole circle, so it gives no direction
	// to follow.
	if (length < 1e-12 || radius < 1e-12)
		return std::nullopt;
	const API_Coord3D e1 = PartScale (PartSub (a, center), 1.0 / radius);
	const API_Coord3D e2 = PartCross (normal, e1);
	// Angles are counted from a, around the normal. atan2 answers between -pi and pi, and shifting
	// the negative ones gives a range from 0 up to a full turn, so that they can be compared.
	const auto angle = [&] (const API_Coord3D& x) {
		const API_Coord3D d = PartSub (x, center);
		const double t = std::atan2 (PartDot (d, e2), PartDot (d, e1));
		return t < 0.0 ? t + 2.0 * M_PI : t;
	};
	// Stretches the in-plane offset to the radius. On the half circle from (1, 0, 0) through (0,
	// 1, 0) to (-1, 0, 0), p (0, 3, 5) gives (0, 1, 0), while p (0, -3, 0) gives (0, -1, 0) at 270
	// degrees, past the end at 180, and is dropped.
	const API_Coord3D q = PartAdd (center, PartScale (inPlane, radius / length));
	const double toEnd = angle (b), toMid = angle (m), toQ = angle (q);
	// The arc runs from a to b the way that passes m.
	const bool inside = toMid <= toEnd ? toQ <= toEnd : toQ >= toEnd;
	return inside ? std::optional<API_Coord3D> (q) : std::nullopt;
}

const GS::Array<API_AnalyticalCurve>* SurfaceContour (const API_AnalyticalSurfaceMember& member, Int32 contourIndex)
{
	if (contourIndex == 0)
		return &member.contour;
	if (contourIndex > 0 && static_cast<USize> (contourIndex) <= member.holeContours.GetSize ())
		return &member.holeContours[contourIndex - 1];
	return nullptr;
}

const API_AnalyticalCurve* SurfaceEdge (const API_AnalyticalSurfaceMember& member, const API_InternalAnalyticalMemberPartId& part)
{
	const GS::Array<API_AnalyticalCurve>* contour = SurfaceContour (member, part.contourIndex);
	if (contour == nullptr || part.edgeOrVertexIndex < 0 || static_cast<USize> (part.edgeOrVertexIndex) >= contour->GetSize ())
		return nullptr;
	return &(*contour)[part.edgeOrVertexIndex];
}

// Adds the middle points along with both ends, so a curve that is neither a line nor an arc can
// still be approached through its listed points.
void PutCurve (const API_AnalyticalCurve& curve, AnalyticalPartPlace& place)
{
	place.points.push_back (curve.begNode.coord);
	for (const API_Coord3D& mid : curve.midCoords)
		place.points.push_back (mid);
	place.points.push_back (curve.endNode.coord);
	place.curves.push_back (curve);
}

}

// Reads and changes share this entry. A caller that passes nullptr for takesEffect is not told
// whether the change should be carried out, which suits a read.
GSErrCode EnterAnalyticalElementCall (const char* function, const API_Token& token, const std::string& rest, bool* takesEffect)
{
	bool effect = true;
	const GSErrCode err = EnterAnalyticalChange (function, token, rest, effect);
	if (takesEffect != nullptr)
		*takesEffect = effect;
	return err;
}

void RegisterAnalyticalElementKind (const AnalyticalElementKind& kind)
{
	// Registering a class again replaces its kind in place. Pointers from
	// FindAnalyticalElementKind stay valid as more kinds are added, because an unordered_map does
	// not move its elements.
	Kinds ()[kind.classId] = kind;
	ExternalClassHooks hooks;
	hooks.giveDefaults = GiveAnalyticalDefaults;
	hooks.create = CreateAnalyticalElement;
	hooks.erase = EraseAnalyticalElements;
	hooks.dependents = AnalyticalElementsOn;
	hooks.giveMemo = GiveAnalyticalMemo;
	RegisterExternalClass (kind.classId, hooks);
}

const AnalyticalElementKind* FindAnalyticalElementKind (const API_Guid& classId)
{
	const auto found = Kinds ().find (classId);
	return found != Kinds ().end () ? &found->second : nullptr;
}

// Looks at created elements first and then at drafts, so the same getters serve an element before
// and after its creation. The record's class must match too: a support's guid asked for as a link
// gives nullptr.
const AnalyticalElementRecord* FindAnalyticalElementRecord (const ProjectState& project, const API_Guid& guid, const API_Guid& classId)
{
	const AnalyticalData& data = AnalyticalOf (project);
	const AnalyticalElementRecord* record = nullptr;
	if (const auto found = data.elements.find (guid); found != data.elements.end ())
		record = &found->second;
	else if (const auto draft = Drafts ().find (guid); draft != Drafts ().end ())
		record = &draft->second;
	return record != nullptr && record->classId == classId ? record : nullptr;
}

// The shared frame of the getters: enter the call, check the model guid if one is given, then find
// the record and run the callback under the session's lock. The callback must copy what it needs,
// since the record may change once the lock is gone.
GSErrCode ReadAnalyticalElement (const char* function, const API_Token& token, const API_Guid* model, const API_Guid& elem, const API_Guid& classId,
								 const std::function<GSErrCode (const ProjectState& project, const AnalyticalElementRecord& record)>& read)
{
	const std::string key = model != nullptr ? GuidText (*model) + " " + GuidText (elem) : GuidText (elem);
	if (GSErrCode err = EnterAnalyticalElementCall (function, token, key); err != NoError)
		return err;
	if (model != nullptr && *model != AnalyticalModelGuid)
		return APIERR_BADID;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AnalyticalElementRecord* record = FindAnalyticalElementRecord (session.project, elem, classId);
	if (record == nullptr)
		return APIERR_BADID;
	return read (session.project, *record);
}

GSErrCode EditAnalyticalDraft (API_Element& element, const API_Guid& classId, AnalyticalElementRecord*& record)
{
	if (element.header.type.typeID != API_ExternalElemID || element.header.type.classID != classId)
		return APIERR_BADELEMENTTYPE;
	const AnalyticalElementKind* kind = FindAnalyticalElementKind (classId);
	if (kind == nullptr)
		return APIERR_BADELEMENTTYPE;
	// A draft of the same class is filled further, so several setters in a row build up one
	// record.
	if (auto draft = Drafts ().find (element.header.guid); draft != Drafts ().end () && draft->second.classId == classId) {
		record = &draft->second;
		return NoError;
	}
	AnalyticalElementRecord fresh;
	fresh.classId = classId;
	if (kind->defaults != nullptr)
		kind->defaults (fresh);
	// The new guid goes into the caller's element so that the next setter finds this draft. An
	// element that already exists keeps its own record, since the draft is filed under a different
	// guid.
	element.header.guid = NewGuid ();
	// The pointer leads into the draft map and holds until creation or a reset removes the draft.
	record = &(Drafts ()[element.header.guid] = std::move (fresh));
	return NoError;
}

std::vector<API_Guid> AnalyticalLoadsOfCases (const ProjectState& project, const std::unordered_set<API_Guid>& loadCases)
{
	std::vector<API_Guid> loads;
	const AnalyticalData& data = AnalyticalOf (project);
	for (const API_Guid& loadCase : loadCases)
		if (const auto found = data.loadsByCase.find (loadCase); found != data.loadsByCase.end ())
			loads.insert (loads.end (), found->second.begin (), found->second.end ());
	// The index holds sets, whose order says nothing; sorting by position among the external
	// elements makes the result repeatable. A load has one load case, so none appears twice.
	std::sort (loads.begin (), loads.end (), [&] (const API_Guid& a, const API_Guid& b) {
		return project.externalElements.PositionOf (a) < project.externalElements.PositionOf (b);
	});
	return loads;
}

bool IsVertexPart (API_AnalyticalMemberPartRefType kind)
{
	return kind == API_AnalyticalMemberPart_BegVertex || kind == API_AnalyticalMemberPart_EndVertex || kind == API_AnalyticalMemberPart_CustomVertex;
}

bool IsEdgePart (API_AnalyticalMemberPartRefType kind)
{
	return kind == API_AnalyticalMemberPart_Edge || kind == API_AnalyticalMemberPart_RatioEdge || kind == API_AnalyticalMemberPart_CustomEdge;
}

bool IsSurfacePart (API_AnalyticalMemberPartRefType kind)
{
	return kind == API_AnalyticalMemberPart_Surface || kind == API_AnalyticalMemberPart_CustomSurface;
}

// Turns a part reference into points and curves that NearestPointOf can measure against. The place
// is emptied first and filled only after the checks, so a refused reference leaves it empty. An
// unknown element gives APIERR_BADID, a part that does not fit the member APIERR_BADPARS.
GSErrCode PlaceOfMemberPart (const GeneratedAnalyticalModel& model, const API_AnalyticalMemberPartRef& ref, AnalyticalPartPlace& place)
{
	place = {};
	const auto curve = model.curves.find (ref.elemGuid);
	const auto surface = model.surfaces.find (ref.elemGuid);
	if (curve == model.curves.end () && surface == model.surfaces.end ())
		return APIERR_BADID;
	const API_AnalyticalCurve* edge = nullptr;
	if (curve != model.curves.end ())
		edge = &curve->second.curve;
	else if (!IsSurfacePart (ref.partRefType))
		edge = SurfaceEdge (surface->second.member, ref.partId);
	switch (ref.partRefType) {
		case API_AnalyticalMemberPart_CustomVertex:
			place.points.push_back (ref.customVertexCoord);
			return NoError;
		case API_AnalyticalMemberPart_BegVertex:
		case API_AnalyticalMemberPart_EndVertex:
			if (edge == nullptr)
				return APIERR_BADPARS;
			place.points.push_back (ref.partRefType == API_AnalyticalMemberPart_BegVertex ? edge->begNode.coord : edge->endNode.coord);
			return NoError;
		case API_AnalyticalMemberPart_Edge:
		case API_AnalyticalMemberPart_CustomEdge:
			if (edge == nullptr)
				return APIERR_BADPARS;
			PutCurve (*edge, place);
			return NoError;
		case API_AnalyticalMemberPart_RatioEdge: {
			// The part of a straight edge between the two ratios.
			if (edge == nullptr || edge->type != API_AnalyticalCurve_Line || !(ref.ratioStart >= 0.0) || !(ref.ratioEnd <= 1.0) ||
				!(ref.ratioStart <= ref.ratioEnd))
				return APIERR_BADPARS;
			const API_Coord3D a = edge->begNode.coord, d = PartSub (edge->endNode.coord, a);
			API_AnalyticalCurve part;
			part.begNode.coord = { a.x + d.x * ref.ratioStart, a.y + d.y * ref.ratioStart, a.z + d.z * ref.ratioStart };
			part.endNode.coord = { a.x + d.x * ref.ratioEnd, a.y + d.y * ref.ratioEnd, a.z + d.z * ref.ratioEnd };
			PutCurve (part, place);
			return NoError;
		}
		case API_AnalyticalMemberPart_Surface:
		case API_AnalyticalMemberPart_CustomSurface:
			if (surface == model.surfaces.end ())
				return APIERR_BADPARS;
			// Only the outline is taken, without the holes. The end nodes are left out of the
			// points because the curves added beside them still carry both ends.
			for (const API_AnalyticalCurve& contourEdge : surface->second.member.contour) {
				place.points.push_back (contourEdge.begNode.coord);
				place.curves.push_back (contourEdge);
			}
			return NoError;
		default:
			return APIERR_BADPARS;
	}
}

// Starts from the first point and takes a candidate only when it is strictly nearer, so the
// earlier one wins a tie. An empty place returns the asked point itself. For a surface it answers
// on the outline: with a 10 by 10 square from the origin, (5, 4, 0) gives (5, 0, 0).
API_Coord3D NearestPointOf (const AnalyticalPartPlace& place, const API_Coord3D& to)
{
	API_Coord3D best = place.points.empty () ? to : place.points.front ();
	const auto consider = [&] (const API_Coord3D& candidate) {
		if (PartDistance (candidate, to) < PartDistance (best, to))
			best = candidate;
	};
	for (const API_Coord3D& point : place.points)
		consider (point);
	// Lines and arcs exactly; the other curves through their points.
	for (const API_AnalyticalCurve& curve : place.curves) {
		// Only an arc with exactly one middle point is solved as a circle. When the nearest point
		// falls outside the arc, nothing is added and the ends, already among the points, decide.
		if (curve.type == API_AnalyticalCurve_Line)
			consider (NearestOnSegment (curve.begNode.coord, curve.endNode.coord, to));
		else if (curve.type == API_AnalyticalCurve_Arc && curve.midCoords.GetSize () == 1)
			if (const std::optional<API_Coord3D> onArc = NearestOnArc (curve.begNode.coord, curve.midCoords[0], curve.endNode.coord, to))
				consider (*onArc);
	}
	return best;
}

Json AnalyticalCoordJson (const API_Coord3D& c)
{
	return Json::array ({ c.x, c.y, c.z });
}

API_Coord3D ReadAnalyticalCoordJson (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 3)
		throw std::runtime_error (where + ": expected [x, y, z]");
	return { ReadNumber (json[0], where + "[0]"), ReadNumber (json[1], where + "[1]"), ReadNumber (json[2], where + "[2]") };
}

// Writes every field whatever the part's kind, so the reader can ask for each key without looking
// at the kind first. The two functions must keep the same keys and the same order within partId.
Json AnalyticalPartRefJson (const API_AnalyticalMemberPartRef& ref)
{
	return { { "elem", GuidText (ref.elemGuid) }, { "kind", static_cast<int> (ref.partRefType) },
			 { "partId", Json::array ({ ref.partId.contourIndex, ref.partId.edgeOrVertexIndex, ref.partId.edgeFragmentIndex }) },
			 { "customVertex", AnalyticalCoordJson (ref.customVertexCoord) }, { "ratioStart", ref.ratioStart }, { "ratioEnd", ref.ratioEnd } };
}

API_AnalyticalMemberPartRef ReadAnalyticalPartRefJson (const Json& json, const std::string& where)
{
	API_AnalyticalMemberPartRef ref;
	ref.elemGuid = ReadGuid (Member (json, "elem", where), where + ".elem");
	ref.partRefType = static_cast<API_AnalyticalMemberPartRefType> (ReadIntegerValue<Int16> (Member (json, "kind", where), where + ".kind"));
	// The length is checked before the three entries are read by position. The growing path in
	// where lets an error name the exact entry, such as partId[1].
	const Json& partId = Member (json, "partId", where);
	if (!partId.is_array () || partId.size () != 3)
		throw std::runtime_error (where + ".partId: expected three integers");
	ref.partId.contourIndex = ReadIntegerValue<Int32> (partId[0], where + ".partId[0]");
	ref.partId.edgeOrVertexIndex = ReadIntegerValue<Int32> (partId[1], where + ".partId[1]");
	ref.partId.edgeFragmentIndex = ReadIntegerValue<Int32> (partId[2], where + ".partId[2]");
	ref.customVertexCoord = ReadAnalyticalCoordJson (Member (json, "customVertex", where), where + ".customVertex");
	ref.ratioStart = ReadNumber (Member (json, "ratioStart", where), where + ".ratioStart");
	ref.ratioEnd = ReadNumber (Member (json, "ratioEnd", where), where + ".ratioEnd");
	return ref;
}

}
