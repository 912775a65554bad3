// The analytical supports, links and loads as type-150 elements: one path for the tool defaults and
// the creation through ACAPI_Element_GetDefaults and ACAPI_Element_Create, the records that the
// SetElementFrom... calls fill before the element exists, their place in the project file, and the
// geometry of the member parts they sit on. Internal to acplatform; callers hold the session's lock
// unless a function says otherwise.
#pragma once

#include "Analytical/AnalyticalModel.hpp"
#include "Analytical/AnalyticalStore.hpp"

#include "Core/FileValues.hpp"

#include <functional>
#include <string>
#include <vector>

namespace acstub::model {

// The frame of every call of these elements: one line of the call log with the token first, open to
// faults (takesEffect, when given, tells whether a change is to be made); the null token and a token
// that is not the calling add-on's are refused. Takes no lock.
GSErrCode EnterAnalyticalElementCall (const char* function, const API_Token& token, const std::string& rest, bool* takesEffect = nullptr);

// The frame of the calls that read one support, link or load: EnterAnalyticalElementCall keyed by
// the element's guid (given a model, by the model's and the element's), a model other than the
// analytical one refused with APIERR_BADID; then, under the session's lock, the element's record of
// the class (APIERR_BADID when it has none) goes to read, whose code the call answers.
GSErrCode ReadAnalyticalElement (const char* function, const API_Token& token, const API_Guid* model, const API_Guid& elem, const API_Guid& classId,
								 const std::function<GSErrCode (const ProjectState& project, const AnalyticalElementRecord& record)>& read);

// What a kind of analytical element adds to the shared path.
struct AnalyticalElementKind {
	API_Guid    classId {};
	const char* name = nullptr;		// its name in the project file ("support")
	// The record of the kind's tool.
	void (*defaults) (AnalyticalElementRecord& record) = nullptr;
	// Whether the record can still be created in the project (its member part is there).
	GSErrCode (*check) (const ProjectState& project, const AnalyticalElementRecord& record) = nullptr;
	// What a new element takes from the memo given to ACAPI_Element_Create; null: nothing.
	GSErrCode (*takeMemo) (const API_ElementMemo* memo, AnalyticalElementRecord& record) = nullptr;
	// The memo ACAPI_Element_GetMemo gives of an element of the kind; null: none.
	GSErrCode (*giveMemo) (const AnalyticalElementRecord& record, API_ElementMemo& memo) = nullptr;
	Json (*save) (const AnalyticalElementRecord& record) = nullptr;
	// Throws std::runtime_error naming the place that does not read.
	void (*load) (const Json& json, const std::string& where, AnalyticalElementRecord& record) = nullptr;
};

// During static initialization, once per kind.
void RegisterAnalyticalElementKind (const AnalyticalElementKind& kind);
const AnalyticalElementKind* FindAnalyticalElementKind (const API_Guid& classId);

// The record of the element that the header names: a created element's, or the draft that the
// SetElementFrom... calls filled for one still to be created. Null when the header names neither, or
// its record is of another class.
const AnalyticalElementRecord* FindAnalyticalElementRecord (const ProjectState& project, const API_Guid& guid, const API_Guid& classId);
// The draft of a new element of the class, to fill: the one the header's guid names, or a fresh one
// from the kind's defaults whose guid is written into the header. APIERR_BADELEMENTTYPE for a header
// of another type or class.
GSErrCode EditAnalyticalDraft (API_Element& element, const API_Guid& classId, AnalyticalElementRecord*& record);

// ---- member parts ---------------------------------------------------------------------------------

bool IsVertexPart (API_AnalyticalMemberPartRefType kind);
bool IsEdgePart (API_AnalyticalMemberPartRefType kind);
bool IsSurfacePart (API_AnalyticalMemberPartRefType kind);

// The place of a member part in the model as it stands: a vertex one point, an edge its curve (with
// the curve's points), a surface its contour. APIERR_BADID when the member is not in the model,
// APIERR_BADPARS when the part is none of the member's.
struct AnalyticalPartPlace {
	std::vector<API_Coord3D>         points;
	std::vector<API_AnalyticalCurve> curves;
};
GSErrCode PlaceOfMemberPart (const GeneratedAnalyticalModel& model, const API_AnalyticalMemberPartRef& ref, AnalyticalPartPlace& place);
// The point of the place nearest to the given one: on its curves, or among its points.
API_Coord3D NearestPointOf (const AnalyticalPartPlace& place, const API_Coord3D& to);

// The project file's forms of what several kinds share.
Json AnalyticalCoordJson (const API_Coord3D& c);
API_Coord3D ReadAnalyticalCoordJson (const Json& json, const std::string& where);
Json AnalyticalPartRefJson (const API_AnalyticalMemberPartRef& ref);
API_AnalyticalMemberPartRef ReadAnalyticalPartRefJson (const Json& json, const std::string& where);

}
