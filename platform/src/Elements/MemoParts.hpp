// Between the project's memo parts and the caller's API_ElementMemo handles.
#pragma once

#include "StandIn/Project.hpp"

namespace acstub::model {

struct ElementData;
struct ProjectState;

// Fresh copies of the parts of mask (others null); on failure every copy made is freed again.
GSErrCode GiveMemoParts (const ElementMemoData& data, API_ElementMemo& memo, UInt64 mask);
// Replaces the parts of mask with the memo's (a null part removes it). Vertex ids are renumbered
// when the memo gives coordinates without them.
void TakeMemoParts (const API_ElementMemo& memo, UInt64 mask, ElementMemoData& data);
void DisposeMemoParts (API_ElementMemo& memo);

// The parts that are objects rather than lists (text content, paragraphs, grid mesh, panel grid
// ids, morph body); the three calls above run these for their masks.
GSErrCode GiveObjectMemoParts (const ElementMemoData& data, API_ElementMemo& memo, UInt64 mask);
void      TakeObjectMemoParts (const API_ElementMemo& memo, UInt64 mask, ElementMemoData& data);
void      DisposeObjectMemoParts (API_ElementMemo& memo);

// A text's content and paragraphs as GetMemo hands them out: with the autotext flag on, every
// autotext placeholder reads as its current value and the positions after it move with it.
GS::UniString              ShownTextContent (const ElementMemoData& data);
std::vector<ParagraphData> ShownParagraphs (const ElementMemoData& data);
// A content written while the autotext flag is off holds autotexts as references: each known
// placeholder outside an autotext run becomes a protected run of its own. With the flag on, a
// written content is taken as plain characters.
void KeepWrittenAutoTexts (ElementMemoData& data);
// While it lives, the contents handed out on this thread read their autotexts for the given
// element: <STORYNAME> as the name of the element's story (as stored when it has none). Every
// reader of an element's text (GetMemo, the drawing) resolves it through this one scope.
class AutoTextStoryScope {
public:
	AutoTextStoryScope (const ProjectState& project, const ElementData& element);
	~AutoTextStoryScope ();
	AutoTextStoryScope (const AutoTextStoryScope&) = delete;
	AutoTextStoryScope& operator= (const AutoTextStoryScope&) = delete;

private:
	GS::UniString        name;
	const GS::UniString* previous;
};

// The element's content as it shows: ShownTextContent within the element's AutoTextStoryScope.
GS::UniString ShownTextContentOf (const ProjectState& project, const ElementData& element);

// Whether the memo's polygon parts make valid contours for the type: contour ends from 0 up to the
// last coordinate, each contour closed with at least 3 corners (polylines: open, 2 or more), and
// arcs on one edge of one contour. Answers APIERR_IRREGULARPOLY otherwise. Where the holes lie is
// the change gate's to check (PolygonHolesLieApart), so every path that stores an element checks it.
GSErrCode CheckPolygon (API_ElemTypeID type, const ElementMemoData& data);

// The element types whose holes Archicad keeps within the outline and apart from each other:
// slabs, roofs, meshes, zones and hatches.
bool HolesMustLieApart (API_ElemTypeID type);
// Whether the holes (every contour after the first) lie within the outline, on it counting, and
// neither cross nor hold one another. A contour table that does not describe whole contours is
// passed: CheckPolygon refuses it, and nothing here reads past it.
bool PolygonHolesLieApart (const ElementMemoData& data);
// The same over plain contours, the outline first; each contour without its closing point.
bool ContoursLieApart (const std::vector<std::vector<API_Coord>>& contours);

}
