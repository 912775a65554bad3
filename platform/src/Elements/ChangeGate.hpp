// The checks Archicad makes before an element is changed, deleted or stored, in one place: every
// change path of the stand-in (the record and memo change, info strings, categories, properties,
// classifications, the object interfaces' modifiers, deletion, the user's own actions, merges)
// passes them, so none of them accepts what Archicad refuses. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <optional>
#include <string>

namespace acstub::model {

// How far from the project origin a coordinate may lie on any axis, in meters. Archicad refuses
// coordinates beyond its model's range; the range itself is Archicad's, this is the stand-in's.
constexpr double ModelRange = 1.0e6;
// Finite and within the range.
bool IsWithinModelRange (double coordinate);
// A number as the faults below name it: the shortest text that reads back as it, with a point
// whatever the process's locale.
std::string FaultNumberText (double value);

// Whether Archicad lets the element as it stands be changed or deleted: APIERR_LAYERLOCKED on a
// locked layer; APIERR_NOACCESSRIGHT for an element locked with Edit > Locking, not reserved by the
// signed-in member of a Teamwork project (free or another member's), or placed by a hotlink (the
// instance itself is the project's own); else NoError.
// A marker is as editable as its opening.
GSErrCode CheckElementEditable (const ProjectState& project, const ElementData& element);

// The same for an external element (MEP and analytical elements): its layer, its holder in
// Teamwork and its hotlink decide as they do for any element.
GSErrCode CheckExternalElementEditable (const ProjectState& project, const ExternalElementData& external);

// Whether the element can be stored as it is: APIERR_BADINDEX when an attribute it refers to does
// not exist, APIERR_BADPARS when a coordinate lies outside the model's range, when a number of the
// element (a length, level, offset, angle, radius ...) is not finite or a model length lies beyond
// the model's range, or when a wall's or beam's arc angle is a full turn or more, APIERR_IRREGULARPOLY for holes FindPolygonFault
// refuses; else NoError.
GSErrCode CheckElementContent (const ProjectState& project, const ElementData& element);

// The first thing CheckElementContent refuses, with its code and a text for the model checks.
struct ContentFault {
	GSErrCode   code;
	std::string what;	// "refers to the line type 999, which the project lacks" ...
};
std::optional<ContentFault> FindContentFault (const ProjectState& project, const ElementData& element);
// What of that the element alone decides, so a file or merge can check it before any project
// holds the element: APIERR_IRREGULARPOLY for a slab's, roof's, mesh's, zone's or hatch's hole that
// does not lie inside its outline, or that crosses or holds another hole.
std::optional<ContentFault> FindPolygonFault (const ElementData& element);
// What a project file or an IFC file may not hold of an element: those holes, and coordinates
// outside the model's range, numbers that are not finite or lengths beyond the range
// (APIERR_BADPARS).
std::optional<ContentFault> FindStoredElementFault (const ElementData& element);

// The gate of a change of the stored element into `changed`: the stored one must be editable and
// the changed one storable.
inline GSErrCode CheckElementChange (const ProjectState& project, const ElementData& stored, const ElementData& changed)
{
	if (GSErrCode err = CheckElementEditable (project, stored); err != NoError)
		return err;
	return CheckElementContent (project, changed);
}

}
