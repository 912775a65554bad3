// The settings a new 3D Document starts with. The project file keeps them under
// "documentFrom3DDefaults"; a change needs an undoable step and goes back with it.
#include "ACAPI/API3DStyles.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <cstring>

namespace acstub::model {

namespace {

// Fills a fixed array and keeps its last unit as the terminating zero: an array of 256 takes up to
// 255 UTF-16 units. A character outside the basic plane counts as two. The error does not name the
// key, so the loader adds it.
template <size_t N>
void DocFrom3DSetText (GS::uchar_t (&target)[N], const std::string& text)
{
	const std::u16string units = GS::UniString (text).ToUtf16 ();
	if (units.size () > N - 1)
		throw std::runtime_error ("longer than " + std::to_string (N - 1) + " characters");
	// Clearing the whole array first supplies the terminator and removes the tail of a longer
	// earlier text. The copy relies on GS::uchar_t being as wide as a UTF-16 unit.
	std::memset (target, 0, sizeof (target));
	std::memcpy (target, units.data (), units.size () * sizeof (GS::uchar_t));
}

// Starts from an all-zero record and sets what differs, so refId stays empty and flags not named
// here stay false. Both the Apply hook and the loading of a file without this section use it.
API_DocumentFrom3DDefaults DocFrom3DNewProjectDefaults ()
{
	API_DocumentFrom3DDefaults defaults {};
	DocFrom3DSetText (defaults.name, "3D Document");
	defaults.intPlanConn = API_DocumentFrom3DOnline;
	defaults.materialFrom3D = true;
	defaults.cMater = 1;
	defaults.boundaryDisplay = API_BoundaryUncutContours;
	defaults.boundaryPen = 1;
	defaults.boundaryLineType = 1;
	API_DocumentFrom3DAttributeOptions& options = defaults.attributeOptions;
	options.uniformLineType = 1;
	options.uniformFillPen = 1;
	options.uniformFillBkgPen = -1;	// transparent
	options.uncutSurfaceBkgPen = -1;
	options.elemPen = 1;
	options.shadFillPen = 1;
	options.shadFill = 1;
	options.shadFillBkgPen = -1;
	options.shadContPen = 1;
	options.hiddenEdgeLineType = 1;
	options.hiddenEdgeLinePen = 1;
	return defaults;
}

// Replaces the whole record, so no setting of the earlier one remains.
void ApplyDocFrom3DDefaults (Session& session)
{
	session.project.documentFrom3DDefaults = DocFrom3DNewProjectDefaults ();
}

// Tests each value between the first and last enumerator, which works as long as no unused value
// lies between them. A new enumerator outside these bounds would be refused until the bounds are
// moved.
bool DocFrom3DHasKnownSettings (const API_DocumentFrom3DDefaults& defaults)
{
	return defaults.intPlanConn >= API_DocumentFrom3DOnline && defaults.intPlanConn <= API_DocumentFrom3DDrawing &&
		   defaults.boundaryDisplay >= API_BoundaryUncutContours && defaults.boundaryDisplay <= API_BoundaryOverrideContours;
}

// ---- the project file -----------------------------------------------------------------------

const FileName<API_DocumentFrom3DConnectionID> DocFrom3DConnectionNames[] = {
	{ API_DocumentFrom3DOnline, "Online" }, { API_DocumentFrom3DOffline, "Offline" }, { API_DocumentFrom3DDrawing, "Drawing" }
};
// These strings are part of the file format and are used in both directions, so renaming one makes
// files that hold the old name unreadable. A new enumerator needs a row here.
const FileName<API_DocumentFrom3DBoundaryID> DocFrom3DBoundaryNames[] = {
	{ API_BoundaryUncutContours, "UncutContours" }, { API_BoundaryNoContours, "NoContours" }, { API_BoundaryOverrideContours, "OverrideContours" }
};

// One table of the record's plain members, so that saving and loading name the same keys.
template <typename Defaults, typename Visitor>
void DocFrom3DForEachMember (Defaults& defaults, Visitor&& visit)
{
	// The visitor must offer Bool, Integer and Index. Defaults is deduced as const when saving and
	// as non-const when loading, which is how one list can serve both. A member added here is
	// written and read back without further code.
	visit.Bool ("vect3DHatching", defaults.vect3DHatching);
	visit.Bool ("vectSunShadow", defaults.vectSunShadow);
	visit.Bool ("mustBeTransparent", defaults.mustBeTransparent);
	visit.Bool ("materialFrom3D", defaults.materialFrom3D);
	visit.Bool ("contureOff", defaults.contureOff);
	visit.Integer ("cMater", defaults.cMater);
	visit.Integer ("boundaryPen", defaults.boundaryPen);
	visit.Integer ("boundaryLineType", defaults.boundaryLineType);
	// The options go into the same flat JSON object as the members above, so a key must be unique
	// across both structures.
	auto& options = defaults.attributeOptions;
	visit.Bool ("shouldUseUniformCutAttributes", options.shouldUseUniformCutAttributes);
	visit.Integer ("uniformLineType", options.uniformLineType);
	visit.Integer ("uniformFillPen", options.uniformFillPen);
	visit.Integer ("uniformFillBkgPen", options.uniformFillBkgPen);
	visit.Bool ("shouldUseUncutSurfaceFill", options.shouldUseUncutSurfaceFill);
	visit.Integer ("uncutSurfaceBkgPen", options.uncutSurfaceBkgPen);
	visit.Bool ("shouldUseElemPen", options.shouldUseElemPen);
	visit.Integer ("elemPen", options.elemPen);
	visit.Integer ("shadFillPen", options.shadFillPen);
	// This member is an API_AttributeIndex, not a plain integer, so it takes the visitor's Index
	// method, which converts it to and from a 32-bit number.
	visit.Index ("shadFill", options.shadFill);
	visit.Integer ("shadFillBkgPen", options.shadFillBkgPen);
	visit.Integer ("shadContPen", options.shadContPen);
	visit.Index ("hiddenEdgeLineType", options.hiddenEdgeLineType);
	visit.Integer ("hiddenEdgeLinePen", options.hiddenEdgeLinePen);
}

// Writes into an object owned by the caller through a reference, so it must not outlive that
// object.
struct DocFrom3DWriter {
	Json& json;
	template <typename T>
	void Integer (const char* key, const T& value) { json[key] = value; }
	void Index (const char* key, const API_AttributeIndex& value) { json[key] = value.ToInt32_Deprecated (); }
	void Bool (const char* key, bool value) { json[key] = value; }
};

// The reading counterpart: the three methods have the same names and take the key and the member
// to fill. Integer reads as the member's own type T, so a short member is read as a short.
struct DocFrom3DReader {
	const Json& json;
	template <typename T>
	void Integer (const char* key, T& value) { value = ReadIntegerValue<T> (Member (json, key, "documentFrom3DDefaults"), Where (key)); }
	void Index (const char* key, API_AttributeIndex& value) { value = ReadIntegerValue<Int32> (Member (json, key, "documentFrom3DDefaults"), Where (key)); }
	void Bool (const char* key, bool& value)
	{
		// The type is tested before the value is taken, so the error names the key at fault.
		const Json& member = Member (json, key, "documentFrom3DDefaults");
		if (!member.is_boolean ())
			throw std::runtime_error (Where (key) + ": expected true or false");
		value = member.get<bool> ();
	}
	// Gives the path used in errors, for example "documentFrom3DDefaults.cMater".
	static std::string Where (const char* key) { return std::string ("documentFrom3DDefaults.") + key; }
};

// The record as the project file keeps it; also the key under which the change is logged.
Json DocFrom3DToJson (const API_DocumentFrom3DDefaults& defaults)
{
	// The two texts and two enumerations are written by hand because the visitor knows only
	// booleans, integers and attribute indices. LoadDocFrom3DDefaults reads the same four by hand,
	// so a change here needs one there.
	Json json = { { "name", Units (defaults.name, std::size (defaults.name)) },
				  { "refId", Units (defaults.refId, std::size (defaults.refId)) },
				  { "intPlanConn", FileNameOf (DocFrom3DConnectionNames, defaults.intPlanConn) },
				  { "boundaryDisplay", FileNameOf (DocFrom3DBoundaryNames, defaults.boundaryDisplay) } };
	DocFrom3DForEachMember (defaults, DocFrom3DWriter { json });
	return json;
}

void SaveDocFrom3DDefaults (const ProjectState& project, short, Json& file)
{
	file["documentFrom3DDefaults"] = DocFrom3DToJson (project.documentFrom3DDefaults);
}

// A file without them (one written before they were kept) opens with a new project's.
void LoadDocFrom3DDefaults (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("documentFrom3DDefaults")) {
		project.documentFrom3DDefaults = DocFrom3DNewProjectDefaults ();
		return;
	}
	const Json& json = file["documentFrom3DDefaults"];
	// The record is built here and assigned to the project at the end, so an error in any key
	// leaves the project's record as it was.
	API_DocumentFrom3DDefaults defaults {};
	// The parameter is a reference to an array of exactly 256 units, so a text member of another
	// length would not compile here.
	const auto readText = [&] (const char* key, GS::uchar_t (&target)[256]) {
		const std::string where = std::string ("documentFrom3DDefaults.") + key;
		try {
			// DocFrom3DSetText reports just the length, so the catch puts the key in front:
			// "documentFrom3DDefaults.name: longer than 255 characters".
			DocFrom3DSetText (target, ReadText (Member (json, key, "documentFrom3DDefaults"), where));
		} catch (const std::runtime_error& e) {
			throw std::runtime_error (where + ": " + e.what ());
		}
	};
	readText ("name", defaults.name);
	readText ("refId", defaults.refId);
	defaults.intPlanConn = FileIdOf (DocFrom3DConnectionNames, Member (json, "intPlanConn", "documentFrom3DDefaults"), "documentFrom3DDefaults.intPlanConn");
	defaults.boundaryDisplay =
		FileIdOf (DocFrom3DBoundaryNames, Member (json, "boundaryDisplay", "documentFrom3DDefaults"), "documentFrom3DDefaults.boundaryDisplay");
	DocFrom3DForEachMember (defaults, DocFrom3DReader { json });
	project.documentFrom3DDefaults = defaults;
}

void CheckDocFrom3DDefaults (const ProjectState& project, std::vector<std::string>& broken)
{
	// A closed project's record is all zero: it holds no defaults, so there is nothing to check.
	const API_DocumentFrom3DDefaults& defaults = project.documentFrom3DDefaults;
	// Both must be zero to skip the check. A record with an empty name but a boundary display set
	// is still checked.
	if (defaults.boundaryDisplay == 0 && defaults.name[0] == 0)
		return;
	if (!DocFrom3DHasKnownSettings (defaults))
		broken.push_back ("documentFrom3DDefaults: a connection or boundary display that is none");
}

}

// Besides saving, loading and checking, this domain passes ApplyDocFrom3DDefaults, because its
// starting record is not all zero.
const DomainRegistration DocumentFrom3DDefaultsDomain ({ "documentFrom3DDefaults", 906, ApplyDocFrom3DDefaults, nullptr, SaveDocFrom3DDefaults,
														 LoadDocFrom3DDefaults, nullptr, nullptr, CheckDocFrom3DDefaults });

}

using namespace acstub::model;

// Copies the whole record under the lock, its name and refId arrays included, so later changes to
// the project do not show in the caller's copy.
GSErrCode ACAPI_View_GetDocumentFrom3DDefaults (API_DocumentFrom3DDefaults* defaults)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_GetDocumentFrom3DDefaults"))
		return err;
	if (defaults == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*defaults = session.project.documentFrom3DDefaults;
	return NoError;
}

// Stores the caller's record as a whole. There is no merging, so a caller who wants to change one
// setting should get the record first and edit that.
GSErrCode ACAPI_View_ChangeDocumentFrom3DDefaults (const API_DocumentFrom3DDefaults* defaults)
{
	bool takesEffect = true;
	// The whole record as JSON text, so two calls that differ in a single pen have different keys.
	// It is built before the null test below, hence the "-" for a null pointer.
	const std::string key = defaults != nullptr ? DocFrom3DToJson (*defaults).dump () : std::string ("-");
	if (GSErrCode err = acstub::Call ("ACAPI_View_ChangeDocumentFrom3DDefaults", key, takesEffect))
		return err;
	if (defaults == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	// Runs whether or not the change takes effect, so an unknown enumeration value gives
	// APIERR_BADPARS either way.
	if (!DocFrom3DHasKnownSettings (*defaults))
		return APIERR_BADPARS;
	if (takesEffect)
		session.project.documentFrom3DDefaults = *defaults;
	return NoError;
}
