// ACAPI::MEP's tool settings as copies, their modifiers and Place. A modifier's setters check
// their value at once (a refused one changes nothing) and its changes reach the copy when it is
// finalized: copies change no model, so no undoable scope is needed for them.
#include "ACAPI/MEPDefaults.hpp"

#include "MEP/MEPStore.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIErrors.hpp"

#include <cmath>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Turns the domain into its number as text, which the Create functions hand to ObjectCall as the
// detail of the call. It runs before the domain is checked, so it must cope with a value outside
// the enum; a plain cast to Int32 does.
std::string DefaultKey (Domain domain)
{
	return std::to_string (static_cast<Int32> (domain));
}

// A caller can cast any integer to Domain, so the Create functions compare with the named values
// instead of trusting the type. A domain added to the enum is refused until it is listed here.
bool IsKnownDomain (Domain domain)
{
	return domain == Domain::Ventilation || domain == Domain::Piping || domain == Domain::CableCarrier;
}

// The table of this add-on's id, when the project has it.
const MEPPreferenceTableData* FindTable (const ProjectState& project, const UniqueID& table)
{
	// An id with an invalid token is answered with null before the project is searched, so it
	// looks the same to callers as an unknown table. The pointer leads into the project's own
	// data: use it only while holding the session lock.
	return acstub::objectapi::IsValidToken (table.GetToken ()) ? FindMEPPreferenceTable (project, table.GetAPIGuid ()) : nullptr;
}

// Shared check of the setters that take a table id. An empty optional means the table was
// accepted. The function name is passed in so that ObjectCall is told the public method the caller
// used, not this helper.
std::optional<Error> CheckTable (const char* function, const UniqueID& table)
{
	if (std::optional<Error> refused = ObjectCall (function, GuidText (table.GetAPIGuid ())))
		return refused;
	Session& session = TheSession ();
	// Held for the lookup only and released on return, so a setter that reads the table afterwards
	// takes the lock itself.
	Lock lock (session.mutex);
	if (FindTable (session.project, table) == nullptr)
		return MakeError (APIERR_BADID, "No preference table has this id.");
	return std::nullopt;
}

// Turns the optional table of the settings into a public id. The guid alone is stored, so the
// settings' own token is added here; without a table the result is an error, not a null id.
Result<UniqueID> TableResult (const std::optional<API_Guid>& table, const API_Token& token)
{
	if (!table.has_value ())
		return MakeError (APIERR_BADVALUE, "The settings take their size from no preference table.");
	return UniqueID (*table, token);
}

std::optional<Error> CheckPositive (const char* function, double value)
{
	if (std::optional<Error> refused = ObjectCall (function, std::to_string (value)))
		return refused;
	// The isfinite test is needed beside the comparison: NaN <= 0.0 is false, so NaN would pass
	// the second test alone, and so would positive infinity. 0.0 and -0.1 are refused, 0.001 is
	// accepted.
	if (!std::isfinite (value) || value <= 0.0)
		return MakeError (APIERR_BADVALUE, "The value must be above zero.");
	return std::nullopt;
}

// Changes of the model need the caller's undoable step.
std::optional<Error> CheckPlaceable (const Session& session)
{
	// Reads session state, so the caller must already hold the session lock, as Place and
	// PlaceComponent do.
	if (!InUndoScope (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	return std::nullopt;
}

}

// ---- elbows and transitions ----------------------------------------------------------------------

Result<double> ElbowDefault::GetFactorRadius () const
{
	// Missing is reported as an error here, while RoutingElementDefault::Place falls back to a
	// factor of 1.0 for the same empty value.
	if (!factorRadius.has_value ())
		return MakeError (APIERR_BADVALUE, "The elbows have no radius factor.");
	return *factorRadius;
}
Result<UniqueID> ElbowDefault::GetPreferenceTable () const { return TableResult (table, token); }

Result<void> ElbowDefault::Modifier::SetFactorRadius (double factor)
{
	if (std::optional<Error> refused = CheckPositive ("ACAPI::MEP::ElbowDefault::Modifier::SetFactorRadius", factor))
		return *refused;
	pending.factorRadius = factor;
	return Ok ();
}

Result<void> ElbowDefault::Modifier::SetPreferenceTable (const UniqueID& table)
{
	if (std::optional<Error> refused = CheckTable ("ACAPI::MEP::ElbowDefault::Modifier::SetPreferenceTable", table))
		return *refused;
	// Only the guid is kept; GetPreferenceTable puts the settings' token back on when the id is
	// read.
	pending.table = table.GetAPIGuid ();
	return Ok ();
}

Result<void> ElbowDefault::Modifier::Apply ()
{
	// Replaces the target as a whole with the pending settings, so a change made to the target by
	// another route since pending was filled is overwritten.
	target = pending;
	return Ok ();
}

Result<double> TransitionDefault::GetAngle () const
{
	if (!angle.has_value ())
		return MakeError (APIERR_BADVALUE, "The transitions have no angle.");
	return *angle;
}
Result<UniqueID> TransitionDefault::GetPreferenceTable () const { return TableResult (table, token); }

Result<void> TransitionDefault::Modifier::SetPreferenceTable (const UniqueID& table)
{
	if (std::optional<Error> refused = CheckTable ("ACAPI::MEP::TransitionDefault::Modifier::SetPreferenceTable", table))
		return *refused;
	pending.table = table.GetAPIGuid ();
	return Ok ();
}

Result<void> TransitionDefault::Modifier::Apply ()
{
	target = pending;
	return Ok ();
}

// Replaces the elbow settings as a unit, radius factor and table together. An empty factor or
// table in the argument therefore clears the one held before.
Result<void> RoutingNodeDefault::Modifier::SetElbowDefault (const ElbowDefault& elbow)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingNodeDefault::Modifier::SetElbowDefault"))
		return *refused;
	pending.elbow = elbow;
	return Ok ();
}

Result<void> RoutingNodeDefault::Modifier::SetTransitionDefault (const TransitionDefault& transition)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingNodeDefault::Modifier::SetTransitionDefault"))
		return *refused;
	pending.transition = transition;
	return Ok ();
}

Result<void> RoutingNodeDefault::Modifier::Apply ()
{
	target = pending;
	return Ok ();
}

// ---- segments ------------------------------------------------------------------------------------

Result<UInt32> RoutingSegmentDefault::GetCrossSectionReferenceId () const
{
	if (!referenceId.has_value ())
		return MakeError (APIERR_BADVALUE, "The section has no reference id.");
	return *referenceId;
}

Result<void> RoutingSegmentDefault::Modifier::SetPreferenceTableId (const UniqueID& table)
{
	if (std::optional<Error> refused = CheckTable ("ACAPI::MEP::RoutingSegmentDefault::Modifier::SetPreferenceTableId", table))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// A segment table must match the domain of the settings. The table stores its domain as an
	// Int32, hence the cast. An unknown id has already been refused with APIERR_BADID, so
	// APIERR_BADPARS here means a table that exists but serves another domain.
	if (FindTable (session.project, table)->domain != static_cast<Int32> (pending.domain))
		return MakeError (APIERR_BADPARS, "The preference table is of another domain.");
	pending.table = table.GetAPIGuid ();
	return Ok ();
}

Result<void> RoutingSegmentDefault::Modifier::SetCrossSectionShape (ConnectorShape shape)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingSegmentDefault::Modifier::SetCrossSectionShape", std::to_string (static_cast<Int32> (shape))))
		return *refused;
	// The enum can hold a number cast from outside its named values, so the range 0 to 3 is
	// checked on the integer. The width and height stay as they are: changing to a circular shape
	// does not make them equal.
	if (static_cast<Int32> (shape) < 0 || static_cast<Int32> (shape) > 3)
		return MakeError (APIERR_BADPARS, "Not a cross section shape.");
	pending.shape = shape;
	return Ok ();
}

Result<void> RoutingSegmentDefault::Modifier::SetCrossSectionWidth (double width)
{
	if (std::optional<Error> refused = CheckPositive ("ACAPI::MEP::RoutingSegmentDefault::Modifier::SetCrossSectionWidth", width))
		return *refused;
	pending.width = width;
	return Ok ();
}

Result<void> RoutingSegmentDefault::Modifier::SetCrossSectionHeight (double height)
{
	if (std::optional<Error> refused = CheckPositive ("ACAPI::MEP::RoutingSegmentDefault::Modifier::SetCrossSectionHeight", height))
		return *refused;
	pending.height = height;
	return Ok ();
}

// The id is read against the table set before it; a circular section takes the row's diameter.
Result<void> RoutingSegmentDefault::Modifier::SetCrossSectionReferenceId (UInt32 referenceId)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingSegmentDefault::Modifier::SetCrossSectionReferenceId", std::to_string (referenceId)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The row is looked up in the pending table, so a table set earlier on the same modifier
	// counts even though it has not been applied yet.
	const std::optional<double> diameter = MEPTableDiameter (session.project, pending.table, referenceId);
	if (!diameter.has_value ())
		return MakeError (APIERR_BADVALUE, "The reference id is no row of the segment's preference table.");
	pending.referenceId = referenceId;
	// The shape is read at this moment, so set the shape before the reference id. With a row of
	// diameter 0.1, a section already circular becomes 0.1 by 0.1; one that is rectangular now and
	// made circular later keeps its old width and height.
	if (pending.shape == ConnectorShape::Circular)
		pending.width = pending.height = *diameter;
	return Ok ();
}

Result<void> RoutingSegmentDefault::Modifier::Apply ()
{
	target = pending;
	return Ok ();
}

// ---- routes --------------------------------------------------------------------------------------

Result<RoutingElementDefault> RoutingElementDefault::Create (const API_Token& token, Domain domain)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElementDefault::Create", DefaultKey (domain)))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token) || !IsKnownDomain (domain))
		return MakeError (APIERR_BADPARS);
	RoutingElementDefault created (token, domain);
	// The tools' own settings: round pipes, rectangular ducts and cable trays.
	if (domain == Domain::Piping) {
		// A circular section keeps its diameter in both width and height, here 0.05 each.
		// Ventilation has no branch and keeps the values it was constructed with.
		created.segment.shape = ConnectorShape::Circular;
		created.segment.width = created.segment.height = 0.05;
	} else if (domain == Domain::CableCarrier) {
		created.segment.shape = ConnectorShape::UShape;
		created.segment.width = 0.2;
		created.segment.height = 0.06;
	}
	// The tool sizes its segments from the domain's first segment table, as a new project's does.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// This is the null guid when the project has no matching table for the domain; Create still
	// succeeds then.
	created.segment.table = MEPFirstSegmentTable (session.project, static_cast<Int32> (domain));
	return created;
}

Result<void> RoutingElementDefault::Modifier::SetRoutingSegmentDefault (const RoutingSegmentDefault& segment)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElementDefault::Modifier::SetRoutingSegmentDefault"))
		return *refused;
	// The domain of a route is fixed at Create, so segment settings made for pipes cannot be put
	// into a duct route. Take them from settings of the same domain.
	if (segment.domain != pending.domain)
		return MakeError (APIERR_BADPARS, "The segment settings are of another domain.");
	pending.segment = segment;
	return Ok ();
}

// Node settings are nested: an elbow change has to be set into node settings, and those into the
// route settings here. Place reads only what the route settings hold, so a change applied to a
// separate elbow copy alone has no effect on the route.
Result<void> RoutingElementDefault::Modifier::SetRoutingNodeDefault (const RoutingNodeDefault& node)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElementDefault::Modifier::SetRoutingNodeDefault"))
		return *refused;
	pending.node = node;
	return Ok ();
}

Result<void> RoutingElementDefault::Modifier::SetMEPSystem (API_AttributeIndex index)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElementDefault::Modifier::SetMEPSystem", std::to_string (index.ToInt32_Deprecated ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The index must belong to an existing MEP system attribute, and the lock keeps the attribute
	// list steady during the search. Place later hands the stored index on without looking it up
	// again.
	if (FindAttribute (session.project, API_MEPSystemID, index) == nullptr)
		return MakeError (APIERR_BADINDEX, "No MEP system has this index.");
	pending.mepSystem = index;
	return Ok ();
}

Result<void> RoutingElementDefault::Modifier::Apply ()
{
	target = pending;
	return Ok ();
}

// Builds a route through the points, with one segment between each two neighbours. Every check
// comes before BuildMEPRoute, so a refused call leaves the model as it was. The section maps are
// keyed by segment index, counted from 0, and override the common section of the settings.
Result<UniqueID> RoutingElementDefault::Place (const std::vector<API_Coord3D>& points, const std::map<UInt32, std::pair<double, double>>& rectangularSections,
											   const std::map<UInt32, double>& circularSections, const std::optional<API_Guid>& guid) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElementDefault::Place", std::to_string (points.size ())))
		return *refused;
	Session& session = TheSession ();
	// Held from the scope check to the build, so the guid found free below is still free when the
	// route is made.
	Lock lock (session.mutex);
	if (std::optional<Error> refused = CheckPlaceable (session))
		return *refused;
	// Must come before the segment count: size () is unsigned, and an empty list would give a huge
	// number instead of -1.
	if (points.size () < 2)
		return MakeError (APIERR_BADPARS, "A route needs at least two points.");
	for (size_t i = 1; i < points.size (); ++i) {
		const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y, dz = points[i].z - points[i - 1].z;
		// A NaN or infinite coordinate makes the sum of the differences non-finite, so one test
		// covers all three axes. Only neighbours are compared: a route may come back to an earlier
		// point, but a segment shorter than 1e-6 is refused.
		if (!std::isfinite (dx + dy + dz) || std::sqrt (dx * dx + dy * dy + dz * dz) < 1e-6)
			return MakeError (APIERR_BADPARS, "Neighbouring points of a route must differ.");
	}
	const size_t segments = points.size () - 1;
	// The maps are sorted, so the last key is the highest and checking it covers the rest. Four
	// points give three segments: key 2 is accepted, key 3 is refused. An empty map counts as 0,
	// which always passes because there is at least one segment. This check makes the indexing of
	// build.sections below valid.
	for (const auto& map : { rectangularSections.size () > 0 ? rectangularSections.rbegin ()->first : 0u, circularSections.size () > 0 ? circularSections.rbegin ()->first : 0u })
		if (map >= segments && !(rectangularSections.empty () && circularSections.empty ()))
			return MakeError (APIERR_BADINDEX, "A section names no segment of the route.");
	if (guid.has_value () && IsGuidInUse (session.project, *guid))
		return MakeError (APIERR_BADPARS, "The guid is taken.");

	MEPRouteBuild build;
	build.domain = static_cast<Int32> (domain);
	build.points = points;
	const MEPSectionData common { static_cast<Int32> (segment.shape), segment.width, segment.height, segment.referenceId };
	// Every segment starts with the common section, then the maps replace single entries. With
	// three segments of 0.05 and circularSections { 1: 0.1 }, the diameters become 0.05, 0.1,
	// 0.05.
	build.sections.assign (segments, common);
	// A size given by hand comes from no table row, so the reference id is left empty rather than
	// taken from the common section.
	for (const auto& [index, size] : rectangularSections)
		build.sections[index] = { static_cast<Int32> (ConnectorShape::Rectangular), size.first, size.second, std::nullopt };
	// Runs after the rectangular sections, so a segment named in both maps ends up circular.
	for (const auto& [index, diameter] : circularSections)
		build.sections[index] = { static_cast<Int32> (ConnectorShape::Circular), diameter, diameter, std::nullopt };
	build.preferenceTable = segment.table;
	build.wallThickness = segment.wallThickness;
	build.mepSystem = mepSystem.ToInt32_Deprecated ();
	// BuildMEPRoute takes plain values, so what is unset is replaced here: a factor of 1.0 for the
	// elbows and the null guid for missing tables.
	build.elbowFactorRadius = node.elbow.factorRadius.value_or (1.0);
	build.elbowTable = node.elbow.table.value_or (APINULLGuid);
	build.transitionTable = node.transition.table.value_or (APINULLGuid);
	build.preferredTransitionPlacement = static_cast<Int32> (node.placement);
	build.floorInd = session.activeStory;
	build.guid = guid.value_or (APINULLGuid);
	// The id comes from what BuildMEPRoute returns, not from build.guid, which is null when the
	// caller asked for no particular guid.
	return UniqueID (BuildMEPRoute (session.project, build), token);
}

// ---- components ----------------------------------------------------------------------------------

struct ComponentDefaults {
	// Common body of the Create functions that take a domain. The settings are constructed first
	// because their kind, which picks the library part, is read from the new object.
	template <typename Default>
	static Result<Default> Create (const char* function, const API_Token& token, Domain domain)
	{
		if (std::optional<Error> refused = ObjectCall (function, DefaultKey (domain)))
			return *refused;
		if (!acstub::objectapi::IsValidToken (token) || !IsKnownDomain (domain))
			return MakeError (APIERR_BADPARS);
		Default created (token, domain);
		created.libraryPart = ToolPart (created.kind, domain);
		return created;
	}

	// The library part the tool places: the first loaded part made for its kind and domain.
	static API_Guid ToolPart (ElementDefault::Kind kind, Domain domain)
	{
		// Indexed by the value of Kind, so the names must stand in the order of that enum. The
		// tables in PlaceComponent rely on the same order; a new kind needs an entry in all of
		// them.
		static const char* const names[] = { "Terminal", "Accessory", "Equipment", "Fitting" };
		Session& session = TheSession ();
		Lock lock (session.mutex);
		return DefaultMEPComponentPart (session.project, names[static_cast<size_t> (kind)], static_cast<Int32> (domain));
	}
};

Result<TerminalDefault> TerminalDefault::Create (const API_Token& token, Domain domain)
{
	return ComponentDefaults::Create<TerminalDefault> ("ACAPI::MEP::TerminalDefault::Create", token, domain);
}

Result<AccessoryDefault> AccessoryDefault::Create (const API_Token& token, Domain domain)
{
	return ComponentDefaults::Create<AccessoryDefault> ("ACAPI::MEP::AccessoryDefault::Create", token, domain);
}

Result<FittingDefault> FittingDefault::Create (const API_Token& token, Domain domain)
{
	return ComponentDefaults::Create<FittingDefault> ("ACAPI::MEP::FittingDefault::Create", token, domain);
}

// Equipment is created without a domain, so it cannot use the shared template. Its library part is
// looked up under Piping.
Result<EquipmentDefault> EquipmentDefault::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::EquipmentDefault::Create"))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	EquipmentDefault created (token);
	created.libraryPart = ComponentDefaults::ToolPart (Kind::Equipment, Domain::Piping);
	return created;
}

void ElementDefault::Modifier::RemoveInsulation ()
{
	ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::RemoveInsulation");
	// Empties the optional, which is different from a thickness of 0.0: that value would stay
	// stored as an insulation.
	pending.insulation.reset ();
}

Result<void> ElementDefault::Modifier::SetInsulationThickness (double thickness)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::SetInsulationThickness", std::to_string (thickness)))
		return *refused;
	// Zero is allowed here, unlike in CheckPositive. NaN needs the isfinite test because NaN < 0.0
	// is false.
	if (!std::isfinite (thickness) || thickness < 0.0)
		return MakeError (APIERR_BADVALUE, "An insulation thickness must not be negative.");
	pending.insulation = thickness;
	return Ok ();
}

Result<void> ElementDefault::Modifier::Apply ()
{
	// Copies the editable fields one by one, unlike the other Apply methods. The target's kind,
	// domain and token are not touched. A new field that a modifier can change must be added here,
	// or its change is lost.
	target.insulation = pending.insulation;
	target.libraryPart = pending.libraryPart;
	target.xSize = pending.xSize;
	target.ySize = pending.ySize;
	target.baseRotation = pending.baseRotation;
	target.reflected = pending.reflected;
	return Ok ();
}

namespace {

API_Coord3D Cross (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

// Returns the fallback for a vector that has no usable direction: one with NaN or infinity, or no
// longer than 1e-9, where dividing by the length would give meaningless numbers. The fallback is
// returned as given, so pass a unit vector.
API_Coord3D Normalized (const API_Coord3D& v, const API_Coord3D& fallback)
{
	const double length = std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
	return std::isfinite (length) && length > 1e-9 ? API_Coord3D { v.x / length, v.y / length, v.z / length } : fallback;
}

// The part's ports in the instance's frame: x along its direction, y along the rotation vector
// (made square to x), z the third axis.
void AddPartPorts (MEPData& data, const API_Guid& element, const LibraryPartData& part, const API_Coord3D& position, const Orientation& orientation)
{
	const API_Coord3D x = Normalized (orientation.direction, { 1.0, 0.0, 0.0 });
	// The share of the rotation vector that lies along x. Subtracting it below leaves the part
	// square to x. Direction (0, 2, 0) with rotation (1, 1, 0) gives x = (0, 1, 0), along = 1, y =
	// (1, 0, 0) and z = (0, 0, -1).
	const double along = orientation.rotation.x * x.x + orientation.rotation.y * x.y + orientation.rotation.z * x.z;
	// Used when the rotation vector is zero or parallel to the direction, so nothing is left after
	// the subtraction. The cross product of up and x gives a horizontal axis, (0, 1, 0) for x =
	// (1, 0, 0). Near the vertical that product shrinks towards zero, so a fixed axis is taken
	// instead.
	const API_Coord3D fallbackY = std::abs (x.z) < 0.9 ? Normalized (Cross ({ 0.0, 0.0, 1.0 }, x), { 0.0, 1.0, 0.0 }) : API_Coord3D { 0.0, 1.0, 0.0 };
	const API_Coord3D y = Normalized ({ orientation.rotation.x - along * x.x, orientation.rotation.y - along * x.y, orientation.rotation.z - along * x.z }, fallbackY);
	const API_Coord3D z = Cross (x, y);
	// Weights the three axes with the local coordinates. It only turns the vector, which is why
	// the instance position is added for port offsets but not for port directions. With x = (0, 1,
	// 0), a local offset of (0.3, 0, 0) becomes (0, 0.3, 0).
	const auto toModel = [&] (const API_Coord3D& v) {
		return API_Coord3D { v.x * x.x + v.y * y.x + v.z * z.x, v.x * x.y + v.y * y.y + v.z * z.y, v.x * x.z + v.y * y.z + v.z * z.z };
	};
	for (const LibraryPartMEPPort& spec : part.mepPorts) {
		MEPPortData port;
		port.guid = NewGuid ();
		port.element = element;
		// The domain comes from the library part, not from the tool settings; the usual ports made
		// in PlaceComponent take the domain of the settings.
		port.domain = part.mepDomain;
		port.name = GS::UniString (spec.name.c_str ());
		const API_Coord3D offset = toModel (spec.offset);
		port.position = { position.x + offset.x, position.y + offset.y, position.z + offset.z };
		// A port whose own direction is unusable faces along the instance instead.
		port.orientation.direction = Normalized (toModel (spec.direction), x);
		port.orientation.rotation = y;
		port.shape = spec.shape;
		port.width = spec.width;
		port.height = spec.height;
		port.flowDirection = spec.flowDirection;
		AddMEPPort (data, std::move (port));
	}
}

}

// A terminal has one port, facing along its direction; the other kinds two, one at each side.
Result<UniqueID> ElementDefault::PlaceComponent (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const
{
	static const MEPKind kinds[] = { MEPKind::Terminal, MEPKind::Accessory, MEPKind::Equipment, MEPKind::Fitting };
	static const char* const functions[] = { "ACAPI::MEP::TerminalDefault::Place", "ACAPI::MEP::AccessoryDefault::Place",
											 "ACAPI::MEP::EquipmentDefault::Place", "ACAPI::MEP::FittingDefault::Place" };
	const size_t which = static_cast<size_t> (kind);
	if (std::optional<Error> refused = ObjectCall (functions[which]))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (std::optional<Error> refused = CheckPlaceable (session))
		return *refused;
	const API_Coord3D& d = orientation.direction;
	const double length = std::sqrt (d.x * d.x + d.y * d.y + d.z * d.z);
	// The direction is divided by its length below, so a zero or non-finite one is refused first.
	// It need not be a unit vector: (0, 0, 5) is accepted and scaled to (0, 0, 1).
	if (!std::isfinite (length) || length < 1e-9 || !std::isfinite (position.x + position.y + position.z))
		return MakeError (APIERR_BADPARS, "The position or direction is not usable.");
	if (guid.has_value () && IsGuidInUse (session.project, *guid))
		return MakeError (APIERR_BADPARS, "The guid is taken.");
	const API_Coord3D unit { d.x / length, d.y / length, d.z / length };

	// The project's MEP data is opened for editing only after the last check, so a refusal above
	// adds nothing.
	MEPData& data = EditMEP (session.project);
	MEPObjectData component;
	component.guid = guid.value_or (NewGuid ());
	component.kind = kinds[which];
	component.domain = static_cast<Int32> (domain);
	component.anchorPoint = position;
	component.orientation = orientation;
	component.libraryPart = libraryPart;
	component.insulationThickness = insulation;
	// Taken before the component is moved into the project, since the moved-from object must not
	// be read afterwards. The ports and the returned id both need it.
	const API_Guid placed = component.guid;
	AddMEPObject (session.project, data, std::move (component), session.activeStory, API_AttributeIndex (1));
	// A part made for the tool brings its own ports; without one, the kind's usual ports.
	if (const LibraryPartData* part = FindMEPComponentPart (session.project, libraryPart); part != nullptr && !part->mepPorts.empty ()) {
		// The part's ports replace the usual ones completely, so the function returns from here
		// and the loop below is skipped.
		AddPartPorts (data, placed, *part, position, orientation);
		return UniqueID (placed, token);
	}
	const size_t portCount = kind == Kind::Terminal ? 1 : 2;
	for (size_t i = 0; i < portCount; ++i) {
		// The first port lies ahead of the position and faces forward, the second lies behind and
		// faces back. At (1, 0, 0) with direction (0, 0, 5), the outlet is at (1, 0, 0.3) facing
		// up and the inlet at (1, 0, -0.3) facing down. A terminal has a reach of 0, so its port
		// sits on the position itself.
		const double side = i == 0 ? 1.0 : -1.0;
		MEPPortData port;
		port.guid = NewGuid ();
		port.element = placed;
		port.domain = static_cast<Int32> (domain);
		port.name = portCount == 1 ? "Port" : (i == 0 ? "Outlet" : "Inlet");
		const double reach = portCount == 1 ? 0.0 : 0.3;
		port.position = { position.x + side * reach * unit.x, position.y + side * reach * unit.y, position.z + side * reach * unit.z };
		port.orientation.direction = { side * unit.x, side * unit.y, side * unit.z };
		port.orientation.rotation = orientation.rotation;
		port.shape = static_cast<Int32> (domain == Domain::Piping ? ConnectorShape::Circular : ConnectorShape::Rectangular);
		port.width = domain == Domain::Piping ? 0.025 : 0.3;
		port.height = domain == Domain::Piping ? 0.025 : 0.2;
		AddMEPPort (data, std::move (port));
	}
	return UniqueID (placed, token);
}

}

namespace acstub::model {

// Walks tableOrder rather than the map of tables, so "first" means first in the project's order.
// Only tables of kind "Circular" count; tables of other kinds are passed over even when the domain
// fits. The null guid means none was found.
API_Guid MEPFirstSegmentTable (const ProjectState& project, Int32 domain)
{
	const MEPData& data = MEPOf (project);
	// Each guid in tableOrder needs its entry in tables: at () throws for a missing one, so the
	// two must be changed together.
	for (const API_Guid& table : data.tableOrder)
		if (const MEPPreferenceTableData& found = *data.tables.at (table); found.domain == domain && found.kind == "Circular")
			return table;
	return APINULLGuid;
}

}
