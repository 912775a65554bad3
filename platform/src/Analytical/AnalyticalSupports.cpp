// Analytical supports: type-150 elements that hold a member part of the analytical model. Their
// record is filled by ACAPI_Analytical_SetElementFromSupport before creation; their geometry follows
// the member part as the model stands (a vertex a point, an edge its curve, a surface its contour).
#include "Analytical/AnalyticalElements.hpp"

#include "ACAPI/APIErrors.hpp"

#include <stdexcept>

using namespace acstub::model;

namespace {

// These pointers to members let the defaults, the saving and the loading walk the six values in
// one loop. Index i here pairs with index i of SupportValueKeys, so both tables must keep the same
// order; swapping two entries in one of them would store a value under another direction's key.
API_AnalyticalSupportValue API_AnalyticalSupportType::* const SupportValues[6] = {
	&API_AnalyticalSupportType::x, &API_AnalyticalSupportType::y, &API_AnalyticalSupportType::z,
	&API_AnalyticalSupportType::rx, &API_AnalyticalSupportType::ry, &API_AnalyticalSupportType::rz
};
constexpr const char* SupportValueKeys[6] = { "x", "y", "z", "rx", "ry", "rz" };

void SupportDefaults (AnalyticalElementRecord& record)
{
	// The Analytical Support tool: a point support fixed in every direction.
	record.support = {};
	record.support.type = API_AnalyticalSupport_Point;
	// Each of the six directions gets the same pair: rigid, with a value of 0.0.
	for (API_AnalyticalSupportValue API_AnalyticalSupportType::*value : SupportValues)
		(record.support.*value) = { API_AnalyticalRigidity_Rigid, 0.0 };
	record.support.direction = API_AnalyticalCoordSys_Global;
}

// The member part must be in the model, and of the form the support type holds; a type outside the
// known ones is kept as given.
GSErrCode CheckSupport (const ProjectState& project, const API_AnalyticalSupportType& support)
{
	AnalyticalPartPlace place;
	// The place found is not used here; the look-up serves as the test that the part exists, and
	// its error goes back unchanged.
	if (GSErrCode err = PlaceOfMemberPart (GeneratedAnalyticalModelOf (project), support.partRef, place); err != NoError)
		return err;
	const API_AnalyticalMemberPartRefType kind = support.partRef.partRefType;
	// An edge support whose part reference names a vertex gives APIERR_BADPARS, for example, even
	// though that vertex is in the model.
	switch (support.type) {
		case API_AnalyticalSupport_Point: return IsVertexPart (kind) ? NoError : APIERR_BADPARS;
		case API_AnalyticalSupport_Edge: return IsEdgePart (kind) ? NoError : APIERR_BADPARS;
		case API_AnalyticalSupport_Surface: return IsSurfacePart (kind) ? NoError : APIERR_BADPARS;
		default: return NoError;
	}
}

// Adapts CheckSupport to the signature the kind's registration expects, so a registered check and
// ACAPI_Analytical_SetElementFromSupport apply one rule.
GSErrCode CheckSupportRecord (const ProjectState& project, const AnalyticalElementRecord& record)
{
	return CheckSupport (project, record.support);
}

// Writes each value as a pair, rigidity first and number second, under its direction's key.
// LoadSupport reads the pairs by position, so the order is part of the saved form.
Json SaveSupport (const AnalyticalElementRecord& record)
{
	const API_AnalyticalSupportType& s = record.support;
	Json values = Json::object ();
	for (size_t i = 0; i < 6; ++i)
		values[SupportValueKeys[i]] = Json::array ({ static_cast<int> ((s.*SupportValues[i]).rigidity), (s.*SupportValues[i]).value });
	return { { "supportType", static_cast<int> (s.type) }, { "values", std::move (values) }, { "direction", static_cast<int> (s.direction) },
			 { "partRef", AnalyticalPartRefJson (s.partRef) } };
}

// Reads back what SaveSupport writes. The enumerations are cast from 16-bit integers with no test
// against the known names here, which agrees with CheckSupport keeping an unknown type.
void LoadSupport (const Json& json, const std::string& where, AnalyticalElementRecord& record)
{
	API_AnalyticalSupportType& s = record.support;
	s = {};
	s.type = static_cast<API_AnalyticalSupportTypeID> (ReadIntegerValue<Int16> (Member (json, "supportType", where), where + ".supportType"));
	const Json& values = Member (json, "values", where);
	for (size_t i = 0; i < 6; ++i) {
		// The path goes into the error texts: with where as "support", the rigidity of rx is
		// reported at "support.values.rx[0]".
		const std::string at = where + ".values." + SupportValueKeys[i];
		const Json& pair = Member (values, SupportValueKeys[i], where + ".values");
		// The shape is tested before pair[0] and pair[1] are read below.
		if (!pair.is_array () || pair.size () != 2)
			throw std::runtime_error (at + ": expected [rigidity, value]");
		(s.*SupportValues[i]).rigidity = static_cast<API_AnalyticalRigidityType> (ReadIntegerValue<Int16> (pair[0], at + "[0]"));
		(s.*SupportValues[i]).value = ReadNumber (pair[1], at + "[1]");
	}
	s.direction = static_cast<API_AnalyticalCoordSysDirection> (ReadIntegerValue<Int16> (Member (json, "direction", where), where + ".direction"));
	s.partRef = ReadAnalyticalPartRefJson (Member (json, "partRef", where), where + ".partRef");
}

// The constant exists for its initialiser, which registers the kind while the program's static
// objects are set up; no other code here reads it.
const bool SupportKindRegistered = [] {
	AnalyticalElementKind kind;
	kind.classId = API_AnalyticalSupportID;
	kind.name = "support";
	kind.defaults = SupportDefaults;
	kind.check = CheckSupportRecord;
	kind.save = SaveSupport;
	kind.load = LoadSupport;
	RegisterAnalyticalElementKind (kind);
	return true;
}();

}

GSErrCode ACAPI_Analytical_GetSupportFromElement (const API_Token& token, const API_Element& element, API_AnalyticalSupportType& support)
{
	// No model guid is passed, unlike in the geometry call below, and the record is handed out as
	// stored, without looking up its member part.
	return ReadAnalyticalElement ("ACAPI_Analytical_GetSupportFromElement", token, nullptr, element.header.guid, API_AnalyticalSupportID, [&] (const ProjectState&, const AnalyticalElementRecord& record) {
		support = record.support;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetAnalyticalSupportGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
														 API_AnalyticalSupportGeometry& geometry)
{
	return ReadAnalyticalElement ("ACAPI_Analytical_GetAnalyticalSupportGeometry", token, &analyticalModelGuid, elemGuid, API_AnalyticalSupportID,
								  [&] (const ProjectState& project, const AnalyticalElementRecord& record) -> GSErrCode {
		AnalyticalPartPlace place;
		// The part is looked up in the model at each call, so the points follow later changes to
		// it. If the look-up fails, geometry is left as the caller gave it.
		if (GSErrCode err = PlaceOfMemberPart (GeneratedAnalyticalModelOf (project), record.support.partRef, place); err != NoError)
			return err;
		const API_AnalyticalSupportType& s = record.support;
		geometry.points.Clear ();
		for (const API_Coord3D& point : place.points)
			geometry.points.Push (point);
		// The vectors carry the numbers alone, not the rigidities: a default support, rigid in
		// every direction, gives zeros in both.
		geometry.translationStiffnessVector = { s.x.value, s.y.value, s.z.value };
		geometry.rotationStiffnessVector = { s.rx.value, s.ry.value, s.rz.value };
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_SetElementFromSupport (const API_Token& token, const API_AnalyticalSupportType& support, API_Element& element)
{
	if (GSErrCode err = EnterAnalyticalElementCall ("ACAPI_Analytical_SetElementFromSupport", token, GuidText (support.partRef.elemGuid)); err != NoError)
		return err;
	Session& session = TheSession ();
	// The lock spans the check and the edit of the draft, so the project the support was checked
	// against is still the same when the support is stored.
	Lock lock (session.mutex);
	// Checking comes before the draft is opened, so a refused support leaves the element
	// untouched.
	if (GSErrCode err = CheckSupport (session.project, support); err != NoError)
		return err;
	AnalyticalElementRecord* record = nullptr;
	if (GSErrCode err = EditAnalyticalDraft (element, API_AnalyticalSupportID, record); err != NoError)
		return err;
	record->support = support;
	return NoError;
}
