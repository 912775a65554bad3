// Opening elements of the Opening tool as the object interface gives them: the opening, its
// modifier, its value objects, and the tool's settings (OpeningDefault) that openings are placed from.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "ACAPI/GDLParameters.hpp"
#include "ACAPI/ModifierBase.hpp"
#include "Geometry/Polygon2D.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace ACAPI::Element {

enum class Constraint : Int32 { ForcedVertical = 0, ForcedHorizontal = 1, Aligned = 2, Free = 3 };
enum class LimitType : Int32 { Infinite = 0, Finite = 1, HalfInfinite = 2 };
enum class LinkedStatus : Int32 { Linked = 0, NotLinked = 1 };
enum class ShapeType : Int32 { Rectangular = 0, Circular = 1, Polygonal = 2 };
enum class OpeningFloorPlanDisplayMode : Int32 { Symbolic = 0, SymbolicCut = 1, SymbolicOverhead = 2, Projected = 3 };
enum class DividedOpeningMode : Int32 { Disconnected = 0, Connected = 1 };
enum class OpeningOpenEdgeStyle : Int32 { Hide = 0, ShowUncut = 1, ShowOverhead = 2 };

// ---- the stand-in's data of an opening (kept with the element, saved and undone with it) -------

struct OpeningExtrusionValues {
	Constraint         constraint = Constraint::Aligned;
	LimitType          limitType = LimitType::Infinite;
	LinkedStatus       linkedStatus = LinkedStatus::NotLinked;
	ShapeType          shapeType = ShapeType::Rectangular;
	double             width = 0.9;		// the diameter of a circular opening
	double             height = 0.9;
	API_AnchorID       anchor = APIAnc_MM;
	double             anchorAltitude = 0.0;
	double             extrusionStartOffset = 0.0;
	double             finiteBodyLength = 1.0;
	bool               extrusionSurfaceOverridden = false;
	API_AttributeIndex extrusionSurface = 1;
	bool               endSurfaceOverridden = false;
	API_AttributeIndex endSurface = 1;
	bool               surfacesLinked = true;
};

struct OpeningSymbolValues {
	API_Guid        libPart {};		// the main guid of the part's unique id; null: no symbol
	GDL::Parameters parameters;
};

struct OpeningFloorPlanValues {
	OpeningFloorPlanDisplayMode displayMode = OpeningFloorPlanDisplayMode::SymbolicCut;
	DividedOpeningMode          dividedMode = DividedOpeningMode::Disconnected;
	OpeningOpenEdgeStyle        openEdgeStyle = OpeningOpenEdgeStyle::ShowUncut;
	bool                        showReferenceAxis = false;
	short                       referenceAxisPen = 1;
	API_AttributeIndex          referenceAxisLineType = 1;
	double                      referenceAxisOverhang = 0.0;
	bool                        cutSurfacesUseLineOfCutElements = true;
	short                       cutSurfacesLinePen = 1;
	API_AttributeIndex          cutSurfacesLineType = 1;
	bool                        outlinesUseLineOfCutElements = true;
	short                       outlinesUncutLinePen = 1;
	API_AttributeIndex          outlinesUncutLineType = 1;
	short                       outlinesOverheadLinePen = 1;
	API_AttributeIndex          outlinesOverheadLineType = 1;
	bool                        useCoverFills = false;
	bool                        coverFillsUseFillsOfCutElements = true;
	API_AttributeIndex          coverFill = 1;
	short                       coverFillPen = 1;
	short                       coverFillBackgroundPen = 0;
	API_HatchOrientationTypeID  coverFillOrientation = API_HatchGlobal;
	// Given unless the orientation is Global; the identity, as a drawn opening holds it.
	API_CoverFillTransformation coverFillTransformation { { 0.0, 0.0 }, { 1.0, 0.0 }, { 0.0, 1.0 } };
	OpeningSymbolValues         cutSymbol;
	OpeningSymbolValues         unCutSymbol;
};

// The frame: the anchor point and three perpendicular unit axes, extrusion = yAxis x xAxis. The
// polygon lies in the plane of the axes, in coordinates from the anchor point.
struct OpeningGeometryValues {
	API_Coord3D                              anchor {};
	API_Coord3D                              xAxis { 1.0, 0.0, 0.0 };
	API_Coord3D                              yAxis { 0.0, 1.0, 0.0 };
	API_Coord3D                              extrusion { 0.0, 0.0, -1.0 };
	std::optional<Geometry::CustomPolygon2D> polygon;
};

struct OpeningState {
	std::optional<API_Guid> parent;
	std::vector<API_Guid>   cutElements;	// the parent first
	OpeningGeometryValues   geometry;
	OpeningExtrusionValues  extrusion;
	OpeningFloorPlanValues  floorPlan;
};

// ---- value objects ----------------------------------------------------------------------------

class OpeningExtrusionParameters {
public:
	explicit OpeningExtrusionParameters (const OpeningExtrusionValues& values) : values (values) {}

	Constraint                  GetConstraint () const { return values.constraint; }
	LimitType                   GetLimitType () const { return values.limitType; }
	// Only a rectangle has linked sizes; a circle has a width (its diameter), a polygon neither.
	std::optional<LinkedStatus> GetLinkedStatus () const;
	ShapeType                   GetShapeType () const { return values.shapeType; }
	std::optional<double>       GetWidth () const;
	std::optional<double>       GetHeight () const;
	API_AnchorID                GetAnchor () const { return values.anchor; }
	std::optional<double>       GetAnchorAltitude () const { return values.anchorAltitude; }
	std::optional<double>       GetExtrusionStartOffset () const { return values.extrusionStartOffset; }
	// Only a finite extrusion has a length.
	std::optional<double>       GetFiniteBodyLength () const;
	bool                        IsExtrusionSurfaceAttributeOverridden () const { return values.extrusionSurfaceOverridden; }
	API_AttributeIndex          GetOverriddenExtrusionSurfaceAttributeIndex () const { return values.extrusionSurface; }
	bool                        IsEndSurfaceAttributeOverridden () const { return values.endSurfaceOverridden; }
	API_AttributeIndex          GetOverriddenEndSurfaceAttributeIndex () const { return values.endSurface; }
	bool                        AreOverriddenSurfaceAttributesLinked () const { return values.surfacesLinked; }

	const OpeningExtrusionValues& GetValues () const { return values; }

protected:
	OpeningExtrusionValues values;
};

// The setters that answer a result refuse sizes of 0 or less; while the sizes are linked, a size
// given sets both, so giving width and height makes a square of the height.
class ModifiableOpeningExtrusionParameters : public OpeningExtrusionParameters {
public:
	using OpeningExtrusionParameters::OpeningExtrusionParameters;

	Result<void> SetConstraint (Constraint value);
	void         SetLimitType (LimitType value);
	Result<void> SetLinkedStatus (LinkedStatus value);
	void         SetShapeType (ShapeType value);
	Result<void> SetWidth (double value);
	Result<void> SetHeight (double value);
	void         SetAnchor (API_AnchorID value);
	Result<void> SetAnchorAltitude (double value);
	Result<void> SetExtrusionStartOffset (double value);
	Result<void> SetFiniteBodyLength (double value);
	void         SetExtrusionSurfaceAttributeOverridden (bool value);
	void         SetOverriddenExtrusionSurfaceAttributeIndex (API_AttributeIndex value);
	void         SetEndSurfaceAttributeOverridden (bool value);
	void         SetOverriddenEndSurfaceAttributeIndex (API_AttributeIndex value);
	void         SetOverriddenSurfaceAttributesLinked (bool value);
};

class OpeningFloorPlanParameters {
public:
	explicit OpeningFloorPlanParameters (const OpeningFloorPlanValues& values) : values (values) {}

	OpeningFloorPlanDisplayMode GetFloorPlanDisplayMode () const { return values.displayMode; }
	DividedOpeningMode          GetDividedOpeningMode () const { return values.dividedMode; }
	OpeningOpenEdgeStyle        GetOpenEdgeStyle () const { return values.openEdgeStyle; }
	bool                        IsShowReferenceAxis () const { return values.showReferenceAxis; }
	short                       GetReferenceAxisPenIndex () const { return values.referenceAxisPen; }
	API_AttributeIndex          GetReferenceAxisLineTypeIndex () const { return values.referenceAxisLineType; }
	double                      GetReferenceAxisOverhang () const { return values.referenceAxisOverhang; }
	bool                        IsCutSurfacesUseLineOfCutElements () const { return values.cutSurfacesUseLineOfCutElements; }
	short                       GetCutSurfacesLinePenIndex () const { return values.cutSurfacesLinePen; }
	API_AttributeIndex          GetCutSurfacesLineIndex () const { return values.cutSurfacesLineType; }
	bool                        IsOutlinesUseLineOfCutElements () const { return values.outlinesUseLineOfCutElements; }
	short                       GetOutlinesUncutLinePenIndex () const { return values.outlinesUncutLinePen; }
	API_AttributeIndex          GetOutlinesUncutLineIndex () const { return values.outlinesUncutLineType; }
	short                       GetOutlinesOverheadLinePenIndex () const { return values.outlinesOverheadLinePen; }
	API_AttributeIndex          GetOutlinesOverheadLineIndex () const { return values.outlinesOverheadLineType; }
	bool                        GetUseCoverFills () const { return values.useCoverFills; }
	bool                        IsCoverFillsUseFillsOfCutElements () const { return values.coverFillsUseFillsOfCutElements; }
	API_AttributeIndex          GetCoverFillsIndex () const { return values.coverFill; }
	short                       GetCoverFillsPenIndex () const { return values.coverFillPen; }
	short                       GetCoverFillsBackgroundPenIndex () const { return values.coverFillBackgroundPen; }
	API_HatchOrientationTypeID  GetCoverFillOrientation () const { return values.coverFillOrientation; }
	std::optional<API_CoverFillTransformation> GetCoverFillTransformation () const;
	bool                        HasCutSymbol () const { return !IsNullGuid (values.cutSymbol.libPart); }
	std::optional<API_Guid>     GetCutSymbolLibpartId () const;
	bool                        HasUnCutSymbol () const { return !IsNullGuid (values.unCutSymbol.libPart); }
	std::optional<API_Guid>     GetUnCutSymbolLibpartId () const;
	std::optional<GDL::Parameters> GetCutSymbolParameters () const;
	std::optional<GDL::Parameters> GetUnCutSymbolParameters () const;

	const OpeningFloorPlanValues& GetValues () const { return values; }

protected:
	OpeningFloorPlanValues values;
};

// A symbol must be a part of the project's library; setting one starts its parameters from the
// part's own. A parameter set given for a symbol must name the symbol's parameters.
class ModifiableOpeningFloorPlanParameters : public OpeningFloorPlanParameters {
public:
	using OpeningFloorPlanParameters::OpeningFloorPlanParameters;

	void SetFloorPlanDisplayMode (OpeningFloorPlanDisplayMode value) { values.displayMode = value; }
	void SetDividedOpeningMode (DividedOpeningMode value) { values.dividedMode = value; }
	void SetOpenEdgeStyle (OpeningOpenEdgeStyle value) { values.openEdgeStyle = value; }
	void ShowReferenceAxisOn () { values.showReferenceAxis = true; }
	void ShowReferenceAxisOff () { values.showReferenceAxis = false; }
	void SetReferenceAxisPenIndex (short value) { values.referenceAxisPen = value; }
	void SetReferenceAxisLineTypeIndex (API_AttributeIndex value) { values.referenceAxisLineType = value; }
	void SetReferenceAxisOverhang (double value) { values.referenceAxisOverhang = value; }
	void UseCutSurfacesLineOfCutElementsOn () { values.cutSurfacesUseLineOfCutElements = true; }
	void UseCutSurfacesLineOfCutElementsOff () { values.cutSurfacesUseLineOfCutElements = false; }
	void SetCutSurfacesLinePenIndex (short value) { values.cutSurfacesLinePen = value; }
	void SetCutSurfacesLineIndex (API_AttributeIndex value) { values.cutSurfacesLineType = value; }
	void UseOutlinesLineOfCutElementsOn () { values.outlinesUseLineOfCutElements = true; }
	void UseOutlinesLineOfCutElementsOff () { values.outlinesUseLineOfCutElements = false; }
	void SetOutlinesUncutLinePenIndex (short value) { values.outlinesUncutLinePen = value; }
	void SetOutlinesUncutLineIndex (API_AttributeIndex value) { values.outlinesUncutLineType = value; }
	void SetOutlinesOverheadLinePenIndex (short value) { values.outlinesOverheadLinePen = value; }
	void SetOutlinesOverheadLineIndex (API_AttributeIndex value) { values.outlinesOverheadLineType = value; }
	void UseCoverFillsOn () { values.useCoverFills = true; }
	void UseCoverFillsOff () { values.useCoverFills = false; }
	void UseCoverFillsOfCutElementsOn () { values.coverFillsUseFillsOfCutElements = true; }
	void UseCoverFillsOfCutElementsOff () { values.coverFillsUseFillsOfCutElements = false; }
	void SetCoverFillsIndex (API_AttributeIndex value) { values.coverFill = value; }
	void SetCoverFillsPenIndex (short value) { values.coverFillPen = value; }
	void SetCoverFillsBackgroundPenIndex (short value) { values.coverFillBackgroundPen = value; }

	Result<void> SetCoverFillOrientation (API_HatchOrientationTypeID value);
	// A singular transformation is refused.
	Result<void> SetCoverFillTransformation (const API_CoverFillTransformation& value);
	Result<void> SetCutSymbol (const API_Guid& libPart);
	Result<void> ClearCutSymbol ();
	Result<void> SetUnCutSymbol (const API_Guid& libPart);
	Result<void> ClearUnCutSymbol ();
	Result<void> SetCutSymbolParameters (const GDL::Parameters& parameters);
	Result<void> SetUnCutSymbolParameters (const GDL::Parameters& parameters);
};

// The tips X, Y and E of the axes and the extrusion direction, each drawn from the anchor point.
class OpeningGeometry {
public:
	explicit OpeningGeometry (const OpeningGeometryValues& values) : values (values) {}

	API_Coord3D GetAnchorPoint () const { return values.anchor; }
	API_Coord3D GetVectorX () const;
	API_Coord3D GetVectorY () const;
	API_Coord3D GetExtrusionDirection () const;
	std::optional<Geometry::CustomPolygon2D> GetPolygon () const { return values.polygon; }

	const OpeningGeometryValues& GetValues () const { return values; }

protected:
	OpeningGeometryValues values;
};

class ModifiableOpeningGeometry : public OpeningGeometry {
public:
	using OpeningGeometry::OpeningGeometry;

	void SetPolygon (const Geometry::CustomPolygon2D& polygon) { values.polygon = polygon; }
	// Moves the anchor point and turns the axes; a singular matrix is refused.
	Result<void> Transform (const API_Tranmat& matrix);
};

// ---- the opening --------------------------------------------------------------------------------

class Opening : public ElementBase {
public:
	class Modifier;

	// An error for an id that names no element, or an element that is not an opening.
	static Result<Opening> Get (const UniqueID& id);
	// The other openings of the same parent whose polygons overlap this one's.
	static Result<std::vector<UniqueID>> GetConnectedOpenings (const UniqueID& id, const API_Token& token);

	bool                       Exists () const;
	GSErrCode                  CheckAlive () const override;
	GSErrCode                  CheckEditable () const override;
	std::optional<UniqueID>    GetParentElement () const;
	std::vector<UniqueID>      GetCutElements () const;
	OpeningGeometry            GetOpeningGeometry () const;
	OpeningExtrusionParameters GetExtrusionParameters () const;
	OpeningFloorPlanParameters GetFloorPlanParameters () const;

private:
	Opening (const UniqueID& id, std::shared_ptr<const OpeningState> state) : ElementBase (id), loaded (std::move (state)) {}

	// The element's state while it exists, else what it was when loaded.
	const OpeningState& Current () const;

	std::shared_ptr<const OpeningState> loaded;
	mutable std::shared_ptr<const OpeningState> current;
};

// Starts from the opening as it is; FinalizeModification writes the result back in one go.
class Opening::Modifier : public ModifierBase {
public:
	explicit Modifier (const Opening& opening);

	// The parent must be an element an opening can cut; it becomes the first cut element.
	Result<void> ChangeParentElement (const UniqueID& parent);
	Result<void> RemoveCutElement (const UniqueID& element);
	Result<void> AddCutElement (const UniqueID& element);
	ModifiableOpeningExtrusionParameters& GetExtrusionParameters () { return extrusion; }
	ModifiableOpeningGeometry&            GetOpeningGeometry () { return geometry; }
	ModifiableOpeningFloorPlanParameters& GetFloorPlanParameters () { return floorPlan; }

protected:
	Result<void> Apply () override;
	std::string  LogKey () const override;

private:
	UniqueID                             id;
	OpeningState                         pending;
	ModifiableOpeningExtrusionParameters extrusion;
	ModifiableOpeningGeometry            geometry;
	ModifiableOpeningFloorPlanParameters floorPlan;
};

// ---- the tool's settings ------------------------------------------------------------------------

class ElementDefault : public ObjectBase {
public:
	virtual API_ElemType GetElemType () const = 0;
	// Makes these settings the tool's.
	virtual Result<void> SetAsArchicadDefault () = 0;
};

class OpeningDefault : public ElementDefault {
public:
	class Modifier;

	// A fresh copy of the Opening tool's settings: changing it changes nothing else.
	static Result<OpeningDefault> Create (const API_Token& token);

	API_ElemType               GetElemType () const override { return API_ElemType (API_OpeningID); }
	Result<void>               SetAsArchicadDefault () override;
	OpeningExtrusionParameters GetExtrusionParameters () const { return OpeningExtrusionParameters (values.extrusion); }
	OpeningFloorPlanParameters GetFloorPlanParameters () const { return OpeningFloorPlanParameters (values.floorPlan); }

	// Places an opening of these settings in the parent at the closest point of its surface, in
	// an undoable step of the caller; PlacePolygonal gives it the polygon instead of the shape.
	Result<UniqueID> Place (const UniqueID& parent, const API_Coord3D& point) const;
	Result<UniqueID> PlacePolygonal (const UniqueID& parent, const API_Coord3D& point, const Geometry::CustomPolygon2D& polygon) const;

	const OpeningState& GetValues () const { return values; }

private:
	OpeningDefault (const API_Token& token, OpeningState values) : token (token), values (std::move (values)) {}

	API_Token    token;
	OpeningState values;	// parent, cut elements and geometry stay empty
};

class OpeningDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (OpeningDefault& target);

	ModifiableOpeningExtrusionParameters& GetExtrusionParameters () { return extrusion; }
	ModifiableOpeningFloorPlanParameters& GetFloorPlanParameters () { return floorPlan; }

protected:
	Result<void> Apply () override;

private:
	OpeningDefault&                      target;
	ModifiableOpeningExtrusionParameters extrusion;
	ModifiableOpeningFloorPlanParameters floorPlan;
};

}
