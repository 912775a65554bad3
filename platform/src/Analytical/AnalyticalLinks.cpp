// Analytical links: type-150 elements that join a start member part to an end member part, rigidly
// or through springs. A shortest link has one end at a vertex and the other on an edge of a curve or
// surface member: it runs to the edge's point nearest to the vertex, wherever the members go, until
// ConvertAnalyticalLinkToNonShortest fixes that end at the coordinate it reaches then.
#include "Analytical/AnalyticalElements.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>
#include <stdexcept>

using namespace acstub::model;

namespace {

// Member pointers to the three axes in x, y, z order, so one loop serves both translation and
// rotation. The index is also the position in the project file's array, and the two tables below
// must keep the same order: reordering one alone would pair an axis's stiffness with another
// axis's resistance, and saved links would read back with their axes swapped.
API_AnalyticalStiffnessComponent API_AnalyticalLink_Rotation::* const Rigidities[3] = {
	&API_AnalyticalLink_Rotation::kx, &API_AnalyticalLink_Rotation::ky, &API_AnalyticalLink_Rotation::kz
};
bool API_AnalyticalLink_Rotation::* const ResistanceFlags[3] = {
	&API_AnalyticalLink_Rotation::hasResistanceX, &API_AnalyticalLink_Rotation::hasResistanceY, &API_AnalyticalLink_Rotation::hasResistanceZ
};
double API_AnalyticalLink_Rotation::* const ResistanceValues[3] = {
	&API_AnalyticalLink_Rotation::resistanceX, &API_AnalyticalLink_Rotation::resistanceY, &API_AnalyticalLink_Rotation::resistanceZ
};

// Fills the record a new link starts from. Both part references stay as the value-initialized link
// leaves them, so the caller has to supply the ends before CheckLink can place them in the model.
void LinkDefaults (AnalyticalElementRecord& record)
{
	// The Analytical Link tool: a rigid one-dimensional link, its spring free in every direction.
	record.link = {};
	record.link.geometry = API_AnalyticalLink_1D;
	record.link.type = API_AnalyticalLink_Rigid;
	record.link.rigid = { API_AnalyticalLink_RigidConnection, API_AnalyticalLink_RigidConnection };
	record.link.spring.direction = API_AnalyticalCoordSys_Global;
	// Translation and rotation have the same struct type, so the inner loop sets kx, ky and kz of
	// both, six components in all. The resistance flags and values keep what the reset gave them.
	for (API_AnalyticalLink_Rotation* part : { &record.link.spring.translation, &record.link.spring.rotation })
		for (API_AnalyticalStiffnessComponent API_AnalyticalLink_Rotation::*rigidity : Rigidities)
			(part->*rigidity) = { API_AnalyticalRigidity_Free, 0.0 };
}

// Both member parts must be in the model.
// Both ends on one part of one member: a link of no length that joins nothing to anything.
bool JoinsAPartToItself (const API_AnalyticalLinkType& link)
{
	const API_AnalyticalMemberPartRef& a = link.startPartRef;
	const API_AnalyticalMemberPartRef& b = link.endPartRef;
	if (a.elemGuid != b.elemGuid || a.partRefType != b.partRefType || !(a.partId == b.partId))
		return false;
	// Named parts are the same once member, kind and id agree. Custom vertices can agree in all
	// three and still be different places, so their coordinates decide.
	if (a.partRefType != API_AnalyticalMemberPart_CustomVertex)
		return true;
	const API_Coord3D& p = a.customVertexCoord;
	const API_Coord3D& q = b.customVertexCoord;
	// Compared axis by axis, not by distance: custom vertices at x = 1.0 and x = 1.5 on one member
	// may be linked, while a difference below 1e-9 on all three axes counts as the same place.
	return std::fabs (p.x - q.x) < 1e-9 && std::fabs (p.y - q.y) < 1e-9 && std::fabs (p.z - q.z) < 1e-9;
}

// Decides whether the link can stand in the project as it is now. The self-join test comes first
// because it needs no model; then each end must be found, and the code for the first end that
// fails is the answer.
GSErrCode CheckLink (const ProjectState& project, const API_AnalyticalLinkType& link)
{
	if (JoinsAPartToItself (link))
		return APIERR_BADPARS;
	const GeneratedAnalyticalModel& model = GeneratedAnalyticalModelOf (project);
	// One place serves both lookups, since just their error codes matter here.
	AnalyticalPartPlace place;
	if (GSErrCode err = PlaceOfMemberPart (model, link.startPartRef, place); err != NoError)
		return err;
	return PlaceOfMemberPart (model, link.endPartRef, place);
}

// Adapts CheckLink to the signature of the kind's check. A draft passed the same test when it was
// filled, but its members may have gone since, so creation has to ask again.
GSErrCode CheckLinkRecord (const ProjectState& project, const AnalyticalElementRecord& record)
{
	return CheckLink (project, record.link);
}

// The ends of a shortest link: which end lies on an edge, the other being at a vertex.
enum class ShortestEnd { None, Start, End };

// An edge at one end counts only with a vertex at the other. Edge to edge, vertex to vertex and
// anything with a surface give None, and so does a link already converted, because its edge end
// has become a custom vertex.
ShortestEnd ShortestEndOf (const API_AnalyticalLinkType& link)
{
	const bool startOnEdge = link.startPartRef.partRefType == API_AnalyticalMemberPart_Edge;
	const bool endOnEdge = link.endPartRef.partRefType == API_AnalyticalMemberPart_Edge;
	if (endOnEdge && IsVertexPart (link.startPartRef.partRefType))
		return ShortestEnd::End;
	if (startOnEdge && IsVertexPart (link.endPartRef.partRefType))
		return ShortestEnd::Start;
	return ShortestEnd::None;
}

// Where the link's two ends are: a vertex at its point, any other part at its point nearest to the
// other end.
GSErrCode LinkEnds (const GeneratedAnalyticalModel& model, const API_AnalyticalLinkType& link, AnalyticalPartPlace& start, AnalyticalPartPlace& end,
					API_Coord3D& startPoint, API_Coord3D& endPoint)
{
	if (GSErrCode err = PlaceOfMemberPart (model, link.startPartRef, start); err != NoError)
		return err;
	if (GSErrCode err = PlaceOfMemberPart (model, link.endPartRef, end); err != NoError)
		return err;
	const bool startIsPoint = IsVertexPart (link.startPartRef.partRefType) && !start.points.empty ();
	const bool endIsPoint = IsVertexPart (link.endPartRef.partRefType) && !end.points.empty ();
	// For a start that is not a vertex this is a provisional point, the first of its place or the
	// origin if it has none. It merely gives the end something to measure from and is replaced
	// below.
	startPoint = startIsPoint ? start.points.front () : start.points.empty () ? API_Coord3D {} : start.points.front ();
	// With a start vertex at (2, 3, 0) and an end edge from (0, 0, 0) to (4, 0, 0), the end lands
	// on (2, 0, 0).
	endPoint = endIsPoint ? end.points.front () : NearestPointOf (end, startPoint);
	// Must follow the end point, which it measures from. For a start edge (0, 0, 0) to (4, 0, 0)
	// and an end edge (3, 1, 0) to (3, 5, 0), the provisional start (0, 0, 0) gives the end (3, 1,
	// 0), and that moves the start to (3, 0, 0).
	if (!startIsPoint)
		startPoint = NearestPointOf (start, endPoint);
	return NoError;
}

// Writes one array of four per axis: rigidity, stiffness, resistance flag, resistance value.
// ReadRotationJson relies on that order and those counts, so the two change together.
Json RotationJson (const API_AnalyticalLink_Rotation& r)
{
	Json json = Json::array ();
	for (size_t i = 0; i < 3; ++i)
		json.push_back (Json::array ({ static_cast<int> ((r.*Rigidities[i]).rigidity), (r.*Rigidities[i]).stiffness, r.*ResistanceFlags[i], r.*ResistanceValues[i] }));
	return json;
}

// Reads what RotationJson writes and throws at the first value that does not fit, naming its
// place: a bad stiffness of the second axis under "link.translation" is reported at
// "link.translation[1][1]".
API_AnalyticalLink_Rotation ReadRotationJson (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 3)
		throw std::runtime_error (where + ": expected three components");
	API_AnalyticalLink_Rotation r;
	for (size_t i = 0; i < 3; ++i) {
		const std::string at = where + "[" + std::to_string (i) + "]";
		const Json& c = json[i];
		if (!c.is_array () || c.size () != 4 || !c[2].is_boolean ())
			throw std::runtime_error (at + ": expected [rigidity, stiffness, resistance flag, resistance value]");
		(r.*Rigidities[i]).rigidity = static_cast<API_AnalyticalRigidityType> (ReadIntegerValue<Int16> (c[0], at + "[0]"));
		(r.*Rigidities[i]).stiffness = ReadNumber (c[1], at + "[1]");
		r.*ResistanceFlags[i] = c[2].get<bool> ();
		r.*ResistanceValues[i] = ReadNumber (c[3], at + "[3]");
	}
	return r;
}

// Enums go into the project file as their numbers, so renumbering one would change the meaning of
// saved links. The keys have to match those LoadLink asks for.
Json SaveLink (const AnalyticalElementRecord& record)
{
	const API_AnalyticalLinkType& l = record.link;
	return { { "geometry", static_cast<int> (l.geometry) },
			 { "linkType", static_cast<int> (l.type) },
			 { "connections", Json::array ({ static_cast<int> (l.rigid.startConnectionType), static_cast<int> (l.rigid.endConnectionType) }) },
			 { "direction", static_cast<int> (l.spring.direction) },
			 { "translation", RotationJson (l.spring.translation) },
			 { "rotation", RotationJson (l.spring.rotation) },
			 { "startPartRef", AnalyticalPartRefJson (l.startPartRef) },
			 { "endPartRef", AnalyticalPartRefJson (l.endPartRef) } };
}

void LoadLink (const Json& json, const std::string& where, AnalyticalElementRecord& record)
{
	API_AnalyticalLinkType& l = record.link;
	// Clears whatever the record held, so that the loaded link owes nothing to earlier contents.
	l = {};
	l.geometry = static_cast<API_AnalyticalLinkGeometryType> (ReadIntegerValue<Int16> (Member (json, "geometry", where), where + ".geometry"));
	l.type = static_cast<API_AnalyticalLinkTypeID> (ReadIntegerValue<Int16> (Member (json, "linkType", where), where + ".linkType"));
	const Json& connections = Member (json, "connections", where);
	if (!connections.is_array () || connections.size () != 2)
		throw std::runtime_error (where + ".connections: expected [start, end]");
	l.rigid.startConnectionType = static_cast<API_AnalyticalLink_RigidLinkConnectionType> (ReadIntegerValue<Int16> (connections[0], where + ".connections[0]"));
	l.rigid.endConnectionType = static_cast<API_AnalyticalLink_RigidLinkConnectionType> (ReadIntegerValue<Int16> (connections[1], where + ".connections[1]"));
	l.spring.direction = static_cast<API_AnalyticalCoordSysDirection> (ReadIntegerValue<Int16> (Member (json, "direction", where), where + ".direction"));
	l.spring.translation = ReadRotationJson (Member (json, "translation", where), where + ".translation");
	l.spring.rotation = ReadRotationJson (Member (json, "rotation", where), where + ".rotation");
	l.startPartRef = ReadAnalyticalPartRefJson (Member (json, "startPartRef", where), where + ".startPartRef");
	l.endPartRef = ReadAnalyticalPartRefJson (Member (json, "endPartRef", where), where + ".endPartRef");
}

// The initializer runs the registration during static initialization; the bool exists to carry it.
// takeMemo and giveMemo stay null, so a link takes nothing from a memo and gives none.
const bool LinkKindRegistered = [] {
	AnalyticalElementKind kind;
	kind.classId = API_AnalyticalLinkID;
	kind.name = "link";
	kind.defaults = LinkDefaults;
	kind.check = CheckLinkRecord;
	kind.save = SaveLink;
	kind.load = LoadLink;
	RegisterAnalyticalElementKind (kind);
	return true;
}();

}

GSErrCode ACAPI_Analytical_GetLinkFromElement (const API_Token& token, const API_Element& element, API_AnalyticalLinkType& link)
{
	return ReadAnalyticalElement ("ACAPI_Analytical_GetLinkFromElement", token, nullptr, element.header.guid, API_AnalyticalLinkID, [&] (const ProjectState&, const AnalyticalElementRecord& record) {
		link = record.link;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetAnalyticalLinkGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
													  API_AnalyticalLinkGeometry& geometry)
{
	return ReadAnalyticalElement ("ACAPI_Analytical_GetAnalyticalLinkGeometry", token, &analyticalModelGuid, elemGuid, API_AnalyticalLinkID,
								  [&] (const ProjectState& project, const AnalyticalElementRecord& record) -> GSErrCode {
		const API_AnalyticalLinkType& l = record.link;
		AnalyticalPartPlace start, end;
		API_Coord3D startPoint {}, endPoint {};
		// The ends are worked out from the model at each call, so they follow members that have
		// moved. On an error the caller's geometry is left untouched, as it is filled after this
		// point.
		if (GSErrCode err = LinkEnds (GeneratedAnalyticalModelOf (project), l, start, end, startPoint, endPoint); err != NoError)
			return err;
		geometry.points.Clear ();
		geometry.points.Push (startPoint);
		geometry.points.Push (endPoint);
		// The plain stiffness numbers, copied whatever the link's type or each component's
		// rigidity; the caller needs the link itself to tell how they apply.
		geometry.translationStiffnessVector = { l.spring.translation.kx.stiffness, l.spring.translation.ky.stiffness, l.spring.translation.kz.stiffness };
		geometry.rotationStiffnessVector = { l.spring.rotation.kx.stiffness, l.spring.rotation.ky.stiffness, l.spring.rotation.kz.stiffness };
		// The curves the link's ends are associative to.
		geometry.curves.Clear ();
		// Curves of the start come before those of the end.
		for (const AnalyticalPartPlace* place : { &start, &end })
			for (const API_AnalyticalCurve& curve : place->curves)
				geometry.curves.Push (curve);
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_SetElementFromLink (const API_Token& token, const API_AnalyticalLinkType& link, API_Element& element)
{
	if (GSErrCode err = EnterAnalyticalElementCall ("ACAPI_Analytical_SetElementFromLink", token,
													GuidText (link.startPartRef.elemGuid) + " " + GuidText (link.endPartRef.elemGuid));
		err != NoError)
		return err;
	Session& session = TheSession ();
	// Taken after the entry call, which does its work without the lock, and held until the draft
	// is filled.
	Lock lock (session.mutex);
	// Checked before the draft is touched, so a refused link neither creates a draft nor changes
	// an existing one.
	if (GSErrCode err = CheckLink (session.project, link); err != NoError)
		return err;
	AnalyticalElementRecord* record = nullptr;
	if (GSErrCode err = EditAnalyticalDraft (element, API_AnalyticalLinkID, record); err != NoError)
		return err;
	// Replaces the draft's whole link, tool defaults included; nothing is merged.
	record->link = link;
	return NoError;
}

GSErrCode ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
															   API_AnalyticalLinkType& link)
{
	bool takesEffect = true;
	if (GSErrCode err = EnterAnalyticalElementCall ("ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest", token,
													GuidText (analyticalModelGuid) + " " + GuidText (elemGuid), &takesEffect);
		err != NoError)
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (analyticalModelGuid != AnalyticalModelGuid)
		return APIERR_BADID;
	const auto stored = AnalyticalOf (session.project).elements.find (elemGuid);
	if (stored == AnalyticalOf (session.project).elements.end () || stored->second.classId != API_AnalyticalLinkID)
		return APIERR_BADID;
	// A copy: the stored link stays as it is until every step that can fail has passed.
	API_AnalyticalLinkType converted = stored->second.link;
	const ShortestEnd shortest = ShortestEndOf (converted);
	if (shortest == ShortestEnd::None)
		return APIERR_REFUSEDCMD;
	// Both ends have to be computed while the part is still an edge, since the point the link
	// reaches follows from the vertex at the other end.
	AnalyticalPartPlace start, end;
	API_Coord3D startPoint {}, endPoint {};
	if (GSErrCode err = LinkEnds (GeneratedAnalyticalModelOf (session.project), converted, start, end, startPoint, endPoint); err != NoError)
		return err;
	// The end on the edge stays on its member, at the coordinate the link reaches now.
	API_AnalyticalMemberPartRef& fixed = shortest == ShortestEnd::End ? converted.endPartRef : converted.startPartRef;
	// The member's guid and the part id are kept; just the kind and the coordinate change. An end
	// that reached (2, 0, 0) on its edge stays there when the vertex at the other end moves later.
	fixed.partRefType = API_AnalyticalMemberPart_CustomVertex;
	fixed.customVertexCoord = shortest == ShortestEnd::End ? endPoint : startPoint;
	// When the call is not to take effect the project stays unchanged, yet the caller still
	// receives the converted link and NoError. The lookup by guid succeeds because the element was
	// found above under the same lock.
	if (takesEffect)
		EditAnalytical (session.project).elements.at (elemGuid).link = converted;
	link = converted;
	return NoError;
}
