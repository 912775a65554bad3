// The openings domain: the Opening elements' own data and the Opening tool's settings in the
// project file ("openings", "openingDefault"); the elements themselves stay in "elements".
#include "ObjectAPI/ObjectAPIState.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Elements/ElementStore.hpp"
#include "Library/StoredAddParFile.hpp"
#include "StandIn/Project.hpp"

#include <cstring>

namespace acstub::model {

namespace {

using namespace ACAPI::Element;

// Writes the three coordinates by position and without names, so OpeningCoordRead has to take them
// back in the same x, y, z order.
Json OpeningCoordJson (const API_Coord3D& c)
{
	return Json::array ({ c.x, c.y, c.z });
}

// Accepts exactly three entries and rejects a shorter or longer array before any entry is read.
// The index is added to the path, so a bad y in the tool settings' anchor is reported under
// openingDefault.anchor[1].
API_Coord3D OpeningCoordRead (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 3)
		throw std::runtime_error (where + ": expected [x, y, z]");
	return { ReadNumber (json[0], where + "[0]"), ReadNumber (json[1], where + "[1]"), ReadNumber (json[2], where + "[2]") };
}

// Expects a symbol that has a library part. OpeningFloorPlanJson checks for the null guid first
// and writes JSON null in that case, so this object form appears only for a symbol that is set.
Json OpeningSymbolJson (const OpeningSymbolValues& symbol)
{
	Json pars = Json::array ();
	for (const StoredAddPar& par : symbol.parameters.GetData ().pars)
		pars.push_back (LibraryParToJson (par));
	return { { "libPart", GuidText (symbol.libPart) }, { "params", std::move (pars) } };
}

// Counterpart of OpeningSymbolJson. JSON null stands for "no symbol" and yields a
// default-constructed value.
OpeningSymbolValues OpeningSymbolRead (const Json& json, const std::string& where)
{
	OpeningSymbolValues symbol;
	if (json.is_null ())
		return symbol;
	symbol.libPart = ReadGuid (Member (json, "libPart", where), where + ".libPart");
	// Parameters are appended in file order, the order in which OpeningSymbolJson wrote them. The
	// symbol's path is put in front of the item's own, so an error tells the cut symbol's
	// parameters from those of the uncut symbol.
	ForEachListed (json, "params", [&] (const Json& par, const std::string& parWhere) {
		symbol.parameters.GetData ().pars.push_back (LibraryParFromJson (par, where + "." + parWhere));
	});
	return symbol;
}

// Numbers and enumeration values in one flat list per part, in the order of the records' members.
Json OpeningExtrusionJson (const OpeningExtrusionValues& e)
{
	// Enumerations are stored as their plain integer values and surfaces as integer attribute
	// indices. Renumbering an enumeration would therefore change the meaning of projects already
	// saved. The keys must stay identical to those that OpeningExtrusionRead asks for.
	return { { "constraint", static_cast<Int32> (e.constraint) }, { "limitType", static_cast<Int32> (e.limitType) },
			 { "linkedStatus", static_cast<Int32> (e.linkedStatus) }, { "shapeType", static_cast<Int32> (e.shapeType) }, { "width", e.width },
			 { "height", e.height }, { "anchor", static_cast<Int32> (e.anchor) }, { "anchorAltitude", e.anchorAltitude },
			 { "extrusionStartOffset", e.extrusionStartOffset }, { "finiteBodyLength", e.finiteBodyLength },
			 { "extrusionSurfaceOverridden", e.extrusionSurfaceOverridden }, { "extrusionSurface", e.extrusionSurface.ToInt32_Deprecated () },
			 { "endSurfaceOverridden", e.endSurfaceOverridden }, { "endSurface", e.endSurface.ToInt32_Deprecated () }, { "surfacesLinked", e.surfacesLinked } };
}

// Reads an enumeration stored as an integer. The parameter last is the highest value accepted and
// 0 the lowest: with last = 3 the values 0 to 3 pass, while 4 and -1 throw. The check comes before
// the cast, so a value outside the range never reaches the typed field.
template <typename T>
T OpeningEnumRead (const Json& json, const char* name, const std::string& where, Int32 last)
{
	const Int32 value = ReadIntegerValue<Int32> (Member (json, name, where), where + "." + name);
	if (value < 0 || value > last)
		throw std::runtime_error (where + "." + name + ": out of range");
	return static_cast<T> (value);
}

double OpeningNumberRead (const Json& json, const char* name, const std::string& where)
{
	return ReadNumber (Member (json, name, where), where + "." + name);
}

// Takes only a real JSON boolean. The numbers 0 and 1 or the text "true" raise an error instead of
// being converted.
bool OpeningBoolRead (const Json& json, const char* name, const std::string& where)
{
	const Json& value = Member (json, name, where);
	if (!value.is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	return value.get<bool> ();
}

// Pens are read straight into a short, the type requested from ReadIntegerValue, with no further
// range check on the pen number here.
short OpeningPenRead (const Json& json, const char* name, const std::string& where)
{
	return ReadIntegerValue<short> (Member (json, name, where), where + "." + name);
}

// Rebuilds the attribute index from the integer that the writers obtain with ToInt32_Deprecated.
// The number is not looked up among the project's attributes at this point.
API_AttributeIndex OpeningIndexRead (const Json& json, const char* name, const std::string& where)
{
	return API_AttributeIndex (ReadIntegerValue<Int32> (Member (json, name, where), where + "." + name));
}

// Reads each key that OpeningExtrusionJson writes, none of them optional in this code. The literal
// passed to OpeningEnumRead is the highest value of that enumeration, so an enumeration that gains
// a value needs its literal raised too; otherwise a project saved with the new value is refused on
// loading.
OpeningExtrusionValues OpeningExtrusionRead (const Json& j, const std::string& w)
{
	OpeningExtrusionValues e;
	e.constraint = OpeningEnumRead<Constraint> (j, "constraint", w, 3);
	e.limitType = OpeningEnumRead<LimitType> (j, "limitType", w, 2);
	e.linkedStatus = OpeningEnumRead<LinkedStatus> (j, "linkedStatus", w, 1);
	e.shapeType = OpeningEnumRead<ShapeType> (j, "shapeType", w, 2);
	e.width = OpeningNumberRead (j, "width", w);
	e.height = OpeningNumberRead (j, "height", w);
	// A limit of 8 admits nine anchor values, 0 to 8.
	e.anchor = OpeningEnumRead<API_AnchorID> (j, "anchor", w, 8);
	e.anchorAltitude = OpeningNumberRead (j, "anchorAltitude", w);
	e.extrusionStartOffset = OpeningNumberRead (j, "extrusionStartOffset", w);
	e.finiteBodyLength = OpeningNumberRead (j, "finiteBodyLength", w);
	e.extrusionSurfaceOverridden = OpeningBoolRead (j, "extrusionSurfaceOverridden", w);
	e.extrusionSurface = OpeningIndexRead (j, "extrusionSurface", w);
	e.endSurfaceOverridden = OpeningBoolRead (j, "endSurfaceOverridden", w);
	e.endSurface = OpeningIndexRead (j, "endSurface", w);
	e.surfacesLinked = OpeningBoolRead (j, "surfacesLinked", w);
	return e;
}

Json OpeningFloorPlanJson (const OpeningFloorPlanValues& f)
{
	const API_CoverFillTransformation& t = f.coverFillTransformation;
	// The cover fill transformation is flattened to six numbers: origin x and y, then the x axis,
	// then the y axis. Each symbol becomes JSON null when its library part guid is null, the form
	// that OpeningSymbolRead turns back into an empty symbol.
	return { { "displayMode", static_cast<Int32> (f.displayMode) }, { "dividedMode", static_cast<Int32> (f.dividedMode) },
			 { "openEdgeStyle", static_cast<Int32> (f.openEdgeStyle) }, { "showReferenceAxis", f.showReferenceAxis },
			 { "referenceAxisPen", f.referenceAxisPen }, { "referenceAxisLineType", f.referenceAxisLineType.ToInt32_Deprecated () },
			 { "referenceAxisOverhang", f.referenceAxisOverhang }, { "cutSurfacesUseLineOfCutElements", f.cutSurfacesUseLineOfCutElements },
			 { "cutSurfacesLinePen", f.cutSurfacesLinePen }, { "cutSurfacesLineType", f.cutSurfacesLineType.ToInt32_Deprecated () },
			 { "outlinesUseLineOfCutElements", f.outlinesUseLineOfCutElements }, { "outlinesUncutLinePen", f.outlinesUncutLinePen },
			 { "outlinesUncutLineType", f.outlinesUncutLineType.ToInt32_Deprecated () }, { "outlinesOverheadLinePen", f.outlinesOverheadLinePen },
			 { "outlinesOverheadLineType", f.outlinesOverheadLineType.ToInt32_Deprecated () }, { "useCoverFills", f.useCoverFills },
			 { "coverFillsUseFillsOfCutElements", f.coverFillsUseFillsOfCutElements }, { "coverFill", f.coverFill.ToInt32_Deprecated () },
			 { "coverFillPen", f.coverFillPen }, { "coverFillBackgroundPen", f.coverFillBackgroundPen },
			 { "coverFillOrientation", static_cast<Int32> (f.coverFillOrientation) },
			 { "coverFillTransformation", Json::array ({ t.origo.x, t.origo.y, t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y }) },
			 { "cutSymbol", IsNullGuid (f.cutSymbol.libPart) ? Json () : OpeningSymbolJson (f.cutSymbol) },
			 { "unCutSymbol", IsNullGuid (f.unCutSymbol.libPart) ? Json () : OpeningSymbolJson (f.unCutSymbol) } };
}

// Mirrors OpeningFloorPlanJson key by key. A field added to one of the two must be added to the
// other, or it is lost in a save and load cycle. As in OpeningExtrusionRead, the number after an
// enumeration's path is its highest accepted value.
OpeningFloorPlanValues OpeningFloorPlanRead (const Json& j, const std::string& w)
{
	OpeningFloorPlanValues f;
	f.displayMode = OpeningEnumRead<OpeningFloorPlanDisplayMode> (j, "displayMode", w, 3);
	f.dividedMode = OpeningEnumRead<DividedOpeningMode> (j, "dividedMode", w, 1);
	f.openEdgeStyle = OpeningEnumRead<OpeningOpenEdgeStyle> (j, "openEdgeStyle", w, 2);
	f.showReferenceAxis = OpeningBoolRead (j, "showReferenceAxis", w);
	f.referenceAxisPen = OpeningPenRead (j, "referenceAxisPen", w);
	f.referenceAxisLineType = OpeningIndexRead (j, "referenceAxisLineType", w);
	f.referenceAxisOverhang = OpeningNumberRead (j, "referenceAxisOverhang", w);
	f.cutSurfacesUseLineOfCutElements = OpeningBoolRead (j, "cutSurfacesUseLineOfCutElements", w);
	f.cutSurfacesLinePen = OpeningPenRead (j, "cutSurfacesLinePen", w);
	f.cutSurfacesLineType = OpeningIndexRead (j, "cutSurfacesLineType", w);
	f.outlinesUseLineOfCutElements = OpeningBoolRead (j, "outlinesUseLineOfCutElements", w);
	f.outlinesUncutLinePen = OpeningPenRead (j, "outlinesUncutLinePen", w);
	f.outlinesUncutLineType = OpeningIndexRead (j, "outlinesUncutLineType", w);
	f.outlinesOverheadLinePen = OpeningPenRead (j, "outlinesOverheadLinePen", w);
	f.outlinesOverheadLineType = OpeningIndexRead (j, "outlinesOverheadLineType", w);
	f.useCoverFills = OpeningBoolRead (j, "useCoverFills", w);
	f.coverFillsUseFillsOfCutElements = OpeningBoolRead (j, "coverFillsUseFillsOfCutElements", w);
	f.coverFill = OpeningIndexRead (j, "coverFill", w);
	f.coverFillPen = OpeningPenRead (j, "coverFillPen", w);
	f.coverFillBackgroundPen = OpeningPenRead (j, "coverFillBackgroundPen", w);
	f.coverFillOrientation = OpeningEnumRead<API_HatchOrientationTypeID> (j, "coverFillOrientation", w, 3);
	// The length is checked before indexing, because the six numbers carry no names and their
	// position alone tells what they are.
	const Json& t = Member (j, "coverFillTransformation", w);
	if (!t.is_array () || t.size () != 6)
		throw std::runtime_error (w + ".coverFillTransformation: expected 6 numbers");
	// One path serves all six numbers, so an error names the transformation but not the position
	// of the bad entry.
	const std::string tw = w + ".coverFillTransformation";
	// The nested braces rely on the structure declaring its origin, x axis and y axis in that
	// order. For example, [5, 2, 1, 0, 0, 1] becomes origin (5, 2), x axis (1, 0) and y axis (0,
	// 1).
	f.coverFillTransformation = { { ReadNumber (t[0], tw), ReadNumber (t[1], tw) }, { ReadNumber (t[2], tw), ReadNumber (t[3], tw) },
								  { ReadNumber (t[4], tw), ReadNumber (t[5], tw) } };
	// Both keys are looked up even when no symbol is set, which works because the writer stores an
	// explicit null and does not leave the key out.
	f.cutSymbol = OpeningSymbolRead (Member (j, "cutSymbol", w), w + ".cutSymbol");
	f.unCutSymbol = OpeningSymbolRead (Member (j, "unCutSymbol", w), w + ".unCutSymbol");
	return f;
}

}

// Serves both a placed opening and the tool settings, so it writes no guid; SaveOpenings adds that
// for elements. OpeningStateRead is its inverse.
Json OpeningStateJson (const OpeningState& state)
{
	Json cuts = Json::array ();
	for (const API_Guid& guid : state.cutElements)
		cuts.push_back (GuidText (guid));
	// A default-constructed Json is null, and it stays null when the geometry has no polygon. A
	// polygon that exists but has no contours becomes an empty array instead, so the two cases
	// remain distinct in the file.
	Json polygon;
	if (state.geometry.polygon.has_value ()) {
		polygon = Json::array ();
		// Contours are nested arrays of [x, y] pairs in their original order. A single triangle is
		// stored as [[[0, 0], [1, 0], [0, 1]]]: polygon, contour, point.
		for (UIndex c = 0; c < state.geometry.polygon->GetContourCount (); ++c) {
			Json contour = Json::array ();
			for (const Geometry::Point2D& p : state.geometry.polygon->GetContour (c).GetVertices ())
				contour.push_back (Json::array ({ p.x, p.y }));
			polygon.push_back (std::move (contour));
		}
	}
	// A missing parent is passed on as the null guid. The reader takes a null guid as "no parent",
	// so an optional that holds the null guid comes back unset.
	return { { "parent", OptionalGuid (state.parent.value_or (APINULLGuid)) }, { "cutElements", std::move (cuts) },
			 { "anchor", OpeningCoordJson (state.geometry.anchor) }, { "xAxis", OpeningCoordJson (state.geometry.xAxis) },
			 { "yAxis", OpeningCoordJson (state.geometry.yAxis) }, { "extrusion", OpeningCoordJson (state.geometry.extrusion) },
			 { "polygon", std::move (polygon) }, { "extrusionParameters", OpeningExtrusionJson (state.extrusion) },
			 { "floorPlanParameters", OpeningFloorPlanJson (state.floorPlan) } };
}

// Builds a complete state or throws; the caller stores it only after this returns. The path passed
// in as where prefixes the errors, so the same code can report on a listed opening or on
// openingDefault.
OpeningState OpeningStateRead (const Json& json, const std::string& where)
{
	OpeningState state;
	const API_Guid parent = ReadOptionalGuid (json, "parent", where);
	if (!IsNullGuid (parent))
		state.parent = parent;
	// The guids are kept in file order and only parsed here, without a lookup of the elements they
	// name.
	ForEachListed (json, "cutElements", [&] (const Json& item, const std::string& itemWhere) { state.cutElements.push_back (ReadGuid (item, where + "." + itemWhere)); });
	state.geometry.anchor = OpeningCoordRead (Member (json, "anchor", where), where + ".anchor");
	state.geometry.xAxis = OpeningCoordRead (Member (json, "xAxis", where), where + ".xAxis");
	state.geometry.yAxis = OpeningCoordRead (Member (json, "yAxis", where), where + ".yAxis");
	state.geometry.extrusion = OpeningCoordRead (Member (json, "extrusion", where), where + ".extrusion");
	const Json& polygon = Member (json, "polygon", where);
	// Null has to be sorted out before the list is walked, since it means that the opening has no
	// polygon and not that the polygon is empty.
	if (!polygon.is_null ()) {
		Geometry::CustomPolygon2D read;
		ForEachListed (json, "polygon", [&] (const Json& contour, const std::string& contourWhere) {
			std::vector<Geometry::Point2D> vertices;
			for (const Json& p : contour) {
				// Each point is checked for exactly two entries before it is indexed. The error
				// path names the contour, not the single point.
				if (!p.is_array () || p.size () != 2)
					throw std::runtime_error (where + "." + contourWhere + ": expected [x, y] points");
				vertices.push_back ({ ReadNumber (p[0], where + "." + contourWhere), ReadNumber (p[1], where + "." + contourWhere) });
			}
			read.AddContour (Geometry::CustomContour2D (std::move (vertices)));
		});
		// Set outside the loop, so an empty list still produces a polygon without contours,
		// matching what OpeningStateJson wrote.
		state.geometry.polygon = std::move (read);
	}
	state.extrusion = OpeningExtrusionRead (Member (json, "extrusionParameters", where), where + ".extrusionParameters");
	state.floorPlan = OpeningFloorPlanRead (Member (json, "floorPlanParameters", where), where + ".floorPlanParameters");
	return state;
}

namespace {

// Writes one entry for each element that carries an opening state, then the tool settings.
void SaveOpenings (const ProjectState& project, short, Json& file)
{
	Json openings = Json::array ();
	// Walking elementOrder gives the entries the project's own element order. Each guid in it must
	// also be a key of the elements map, because the result of the lookup is dereferenced at once.
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData& element = *project.elements.at (guid);
		// Elements for which no opening state is returned get no entry; the returned pointer
		// itself is the test.
		if (std::shared_ptr<const OpeningState> state = acstub::objectapi::OpeningStateOf (element)) {
			Json json = { { "guid", GuidText (guid) } };
			// The state's keys are merged into the object that already holds the guid. An update
			// overwrites equal keys, so OpeningStateJson must never write a key called "guid".
			json.update (OpeningStateJson (*state));
			openings.push_back (std::move (json));
		}
	}
	// Without openings the key is left out entirely instead of storing an empty list.
	if (!openings.empty ())
		file["openings"] = std::move (openings);
	if (project.openingDefault != nullptr)
		file["openingDefault"] = OpeningStateJson (*project.openingDefault);
}

// Attaches the stored states to elements that are already in the project; it creates no elements
// itself. An entry that cannot be matched or read throws and ends the loading, with the entries
// before it already applied.
void LoadOpenings (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "openings", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		const ElementData* element = FindElement (project, guid);
		// The guid must belong to a known element of the Opening type. A wall's guid, for
		// instance, is refused just like an unknown one.
		if (element == nullptr || element->element.header.type.typeID != API_OpeningID)
			throw std::runtime_error (where + ".guid: no Opening element has this guid");
		// FindElement gives read access only, so the element is copied, the copy receives the new
		// state, and PutElement stores it. If OpeningStateRead throws, the stored element has not
		// been touched.
		ElementData changed = *element;
		changed.opening = std::make_shared<const OpeningState> (OpeningStateRead (json, where));
		PutElement (project, std::move (changed));
	});
	// When the key is absent, the project's present default is left as it is.
	if (file.contains ("openingDefault"))
		project.openingDefault = std::make_shared<const OpeningState> (OpeningStateRead (file["openingDefault"], "openingDefault"));
}

// After the elements and the library parts that openings refer to.
const DomainRegistration OpeningsDomain ({ "openings", 460, nullptr, nullptr, SaveOpenings, LoadOpenings, nullptr });

}

}
