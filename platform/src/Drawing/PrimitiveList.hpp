// The primitives of one drawing, each with the data its callback's par1 .. par3 point at, and the
// drawings of the element families that build them. Internal to acplatform.
#pragma once

#include "ACAPI/APIDrawingPrimitives.hpp"
#include "Drawing/ElementShapes.hpp"

#include <string>
#include <vector>

namespace acstub::model {

// The drawing scale's denominator of a database (the null guid: the floor plan), 100 unless set
// (TextContentCalls.cpp, Elements).
double DrawingScaleOf (const ProjectState& project, const API_Guid& database);

struct DrawnPrimitive {
	API_PrimElement          element {};
	API_PrimHatchBorder      hatchBorder {};
	std::vector<API_Coord>   coords;		// from index 1
	std::vector<Int32>       contourEnds;	// from index 1; [0] = 0
	std::vector<API_PolyArc> arcs;
	std::string              text;			// UTF-8 with its terminating zero
};

// The fill of a hatch border: what the border's record and its polygon carry.
struct FillStyle {
	Int16              kind;			// APIHatch_CutFill or APIHatch_CoverFill
	API_AttributeIndex fill;
	short              fillPen;
	short              backgroundPen;
	API_AttributeIndex contourLineType;
};

// What a block of text lines shares; loc is the block's anchor point.
struct TextStyle {
	API_Coord    loc;
	API_AnchorID anchor;
	API_JustID   just;
	double       angle;
	double       heightMM;
	double       widthFactor;
	double       charSpaceFactor;
	double       spacing;		// line spacing as a factor of the height; 0 reads as 1
	short        font;
	UInt16       faceBits;
	UInt16       effectBits;
	short        pen;
};

// Every primitive of the list carries the element's layer, draw index and renovation status.
// Sizes given on paper (texts, arrowheads, markers, fill spacings) are drawn at the scale's size in
// the model: a millimetre is scale / 1000 metres.
class PrimitiveList {
public:
	PrimitiveList (const API_Prim_Head& common, double scale) : common (common), modelPerPaperMM (scale / 1000.0) {}

	double ModelPerPaperMM () const { return modelPerPaperMM; }

	void Control (API_PrimTypeID type, short pen);
	void Line (const API_Coord& a, const API_Coord& b, short pen, API_AttributeIndex lineType);
	void Arc (const API_PrimArc& arc, short pen);
	// The edges of a closed contour: lines, and arcs where the contour curves.
	void Edges (const ShapeContour& contour, short pen, API_AttributeIndex lineType);
	void PolyLine (const std::vector<API_Coord>& points, short pen, API_AttributeIndex lineType);
	void Point (const API_Coord& loc, short pen);
	void Picture (const API_Box& box, double angle, short pen);
	// Hatch border begin (with the fill record), the filled polygon of the contours, border end.
	void FillBorder (const std::vector<ShapeContour>& contours, const FillStyle& style);
	// The fill's own lines between Ctrl_HatchLinesBeg and End: parallel lines clipped to the
	// contours for a vectorial fill, none for the others.
	void FillLines (const ProjectState& project, const std::vector<ShapeContour>& contours, const FillStyle& style);
	// Ctrl_TextBeg, one Text per line, Ctrl_TextEnd.
	void TextBlock (const std::vector<std::string>& lines, const TextStyle& style);

	std::vector<DrawnPrimitive> primitives;

private:
	DrawnPrimitive& Add (API_PrimTypeID type, short pen);
	API_PrimHatchBorder HatchRecord (const FillStyle& style) const;

	API_Prim_Head common;
	double        modelPerPaperMM;
};

// Hands each primitive with its data to the callback, in order; a non-zero answer stops it.
GSErrCode DeliverPrimitives (const std::vector<DrawnPrimitive>& primitives, ShapePrimsProc* callback);

// The content's lines, at line feeds and carriage returns, as UTF-8.
std::vector<std::string> TextLinesOf (const GS::UniString& content);

// A level as markers show it, with two decimals ("+3.00" with needPlus, "-0.50", "0.00").
std::string LevelText (double level, bool needPlus);

// Each draws the element when it is of the family's types and answers whether it was.
bool DrawDraftingElement (const ProjectState& project, const ElementData& element, PrimitiveList& list);
bool DrawAnnotationElement (const ProjectState& project, const ElementData& element, PrimitiveList& list);
bool DrawPlacedElement (const ProjectState& project, const ElementData& element, PrimitiveList& list);

}
